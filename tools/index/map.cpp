// map.cpp: the map of the locations, written in Graphviz's DOT language and laid out by
// Graphviz's `dot`, which the index calls as a program of its own.
#include "index/map.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

// POSIX leaves it to the program to declare this variable. It is handed to posix_spawnp so that
// dot runs with the tool's own environment.
extern char** environ;

namespace index_page {

namespace {

// A DOT string: in double quotes, with its backslashes and quotes escaped, and "&" written
// "&amp;", since dot reads character references in every string.
std::string dot_string(const std::string& text)
{
    // A name such as A "B" & C comes out as "A \"B\" &amp; C". Without the backslashes a quote in
    // a game's text would end the DOT string early.
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '\n') continue;
        if (c == '&') {
            quoted += "&amp;";
            continue;
        }
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// A file that cannot be opened gives an empty string, not an error; draw_map then finds no "<svg"
// in it and reports that.
std::string read_file(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

// A record's label is its node's identifier, written through dot_string both here and in the
// arrows, so that an arrow meets the box of the same record.
std::string map_source(const world_index& gathered)
{
    std::string dot = "digraph map {\n"
                      "  graph [rankdir=TB, nodesep=0.4, ranksep=0.5, bgcolor=\"transparent\", fontname=\"Helvetica\"];\n"
                      "  node [shape=box, style=\"rounded,filled\", fillcolor=\"#fdf8e4\", fontname=\"Helvetica\"];\n"
                      "  edge [fontname=\"Helvetica\", fontsize=10];\n";
    for (const record_type& record : gathered.records) {
        // Slot 0 of the records stands for no record, and records that are not locations get no
        // box.
        if (record.number == 0 || !record.location) continue;
        std::string name = short_name(record.number);
        std::string label = world::object[record.number]->label;
        std::string shown = dot_string(name.empty() ? label : name);
        // A second line under the name of a location the player cannot reach ("\n" in DOT).
        if (record.unreachable) shown.insert(shown.size() - 1, "\\n(unreachable)");
        // The SVG is placed inside the page, so a node's id must differ from the id of the list
        // entry it links to: record 7 has the id "map-record-7" here and links to "#record-7".
        dot += "  " + dot_string(label) + " [id=" + dot_string("map-record-" + std::to_string(record.number)) +
               ", class=" + dot_string(record.unreachable ? "location unreachable" : "location") +
               ", URL=" + dot_string("#record-" + std::to_string(record.number)) + ", tooltip=" + dot_string(label) +
               ", label=" + shown;
        // Set on the node itself, this overrides the fill colour that the graph's "node" line
        // gives to the others.
        if (record.unreachable) dot += ", fillcolor=\"#d9d9d9\", fontcolor=\"#555555\"";
        dot += "];\n";
    }
    // Declared and run-time exits come in one list. dot makes a plain box, with the label as its
    // text, for an end that got none above.
    for (const exit_type& exit : gathered.exits) {
        dot += "  " + dot_string(world::object[exit.from]->label) + " -> " + dot_string(world::object[exit.to]->label) +
               " [label=" + dot_string(direction_name(exit.direction)) +
               (exit.at_run_time ? ", style=dashed, class=\"exit run-time\"" : ", class=\"exit declared\"") + "];\n";
    }
    return dot + "}\n";
}

bool draw_map(const std::string& dot_file, std::string& svg, std::string& problem)
{
    // The drawing lands beside its source: "out/map.dot" gives "out/map.svg". The file name must
    // have an extension for the cut to fall in the right place.
    std::string svg_file = dot_file.substr(0, dot_file.rfind('.')) + ".svg";
    // Option and file name form one argument, and no shell reads it, so a path with spaces needs
    // no quoting.
    std::string output_option = "-o" + svg_file;
    // The argument list takes pointers to writable characters, which string literals do not give,
    // hence these local arrays.
    char program[] = "dot";
    char format[] = "-Tsvg";
    std::string input = dot_file;
    char* arguments[] = {program, format, output_option.data(), input.data(), nullptr};
    pid_t child = 0;
    // Looks for dot along PATH. The error number is the return value, not errno, so the message is
    // made from `started`.
    int started = posix_spawnp(&child, "dot", nullptr, nullptr, arguments, environ);
    if (started != 0) {
        problem = std::string("cannot run dot: ") + std::strerror(started);
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait. Without another try `status` would keep its 0 and read as
    // success while dot was still drawing.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // Status 127 is how a child reports that its program could not be executed, on systems where
    // posix_spawnp itself has already returned 0.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        problem = WIFEXITED(status) && WEXITSTATUS(status) == 127 ? "dot is not installed" : "dot failed";
        return false;
    }
    svg = read_file(svg_file);
    // dot writes an XML declaration and a document type before the "<svg" element. They have no
    // place in the body of an HTML page, so everything before the element is cut.
    std::size_t start = svg.find("<svg");
    if (start == std::string::npos) {
        problem = "dot wrote no SVG";
        return false;
    }
    svg.erase(0, start);
    return true;
}

}  // namespace index_page
