// coverage.cpp: the functions and body lines of a game set against the lines its tests
// reached, read with narv-check's own reading of the game file.
#include "test/coverage.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "check/load.h"
#include "check/names.h"
#include "check/source.h"
#include "html/escape.h"
#include "interpreter/engine.h"
#include "loader/game_file.h"
#include "test/walkthrough.h"
#include "world/world.h"

namespace coverage {

namespace {

// The block words only move the levels of a body ("endif", "else", "endall"): they are no
// line the engine performs, so none to reach.
bool is_block_word(const std::string& word)
{
    // Only entries flagged on_every_line count here. A block word without that flag is not
    // skipped, so line_marks still marks its line as reached or missed.
    for (const interpreter::block_word_type& entry : interpreter::block_word_list())
        if (entry.on_every_line && word == entry.name) return true;
    return false;
}

// A line marked none stays out of the totals and out of the list of missed lines, and its page row
// gets the plain class "code".
enum class mark { none, reached, missed };

// A mark for every line, indexed by reader line as check::lines is.
struct line_mark_table : std::vector<mark> {
    using base = std::vector<mark>;
    using base::base;
    // Reader lines are numbered with long, so these two overloads hide the base's and keep the
    // casts in one place. Neither checks the range: the caller must pass a line below
    // check::lines.size().
    mark& operator[](long line) { return base::operator[](static_cast<std::size_t>(line)); }
    mark operator[](long line) const { return base::operator[](static_cast<std::size_t>(line)); }
};

// The mark of every reader line: a header of a function that ran or not, a body line
// reached or not, or none for every other line.
line_mark_table line_marks(const unsigned char* reached)
{
    line_mark_table marks(check::lines.size(), mark::none);
    for (const check::function_span& span : check::spans) {
        // `reached` is indexed by file position, not by line: the byte for a line is the one at
        // its end_offset. For a header, that byte tells whether the function was entered.
        bool ran = reached[check::lines[span.header].end_offset] != 0;
        marks[span.header] = ran ? mark::reached : mark::missed;
        for (long number = span.header + 1; number <= span.last; number++) {
            const check::source_line& line = check::lines[number];
            // The order of these tests matters: a line without words must be dropped before
            // words[0] is read. Lines skipped here keep mark::none, so blank lines and closing
            // braces do not lower the percentage.
            if (line.words.empty() || line.text[0] == '}' || is_block_word(line.words[0])) continue;
            marks[number] = reached[line.end_offset] ? mark::reached : mark::missed;
        }
    }
    return marks;
}

std::string trimmed_text(const std::string& text)
{
    // Line ends are stripped only at the back. For "  go north \r\n", first is 2 and last is 9, so
    // 8 characters remain: "go north". A text of nothing but blanks gives first == npos and so an
    // empty string.
    std::size_t first = text.find_first_not_of(" \t");
    std::size_t last = text.find_last_not_of(" \t\r\n");
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

bool write_page(const std::string& directory, const std::string& shown, const line_mark_table& marks,
                const std::string& summary, std::string& problem)
{
    // The result is ignored because the directory may well exist already. If it could not be made,
    // opening the page fails and the check after the last write reports it. Only the last part of
    // the path is created, not its parents.
    mkdir(directory.c_str(), 0777);
    std::string path = directory + "/" + walkthrough::base_name(shown) + ".html";
    std::ofstream page(path, std::ios::binary);
    page << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         << "<title>Coverage of " << html::escape(shown) << "</title>\n<style>\n"
         << "body { font-family: sans-serif; margin: 1em; }\n"
         << "pre { font-size: 0.9em; line-height: 1.3; overflow-x: auto; }\n"
         << "pre > span { display: block; white-space: pre; }\n"
         << ".reached { background: #dff3df; }\n"
         << ".missed { background: #f8d7d7; }\n"
         << ".number { color: #777; user-select: none; }\n"
         << "</style>\n</head>\n<body>\n<h1>Coverage of " << html::escape(shown) << "</h1>\n<p>"
         << html::escape(summary) << ". Green lines were reached; red lines, and functions with a "
         << "red header, no test reached.</p>\n<pre>\n";
    for (long number = 1; number < static_cast<long>(check::lines.size()); number++) {
        const check::source_line& line = check::lines[number];
        // These names are the CSS classes defined in the style block above, so the two must change
        // together.
        const char* kind = marks[number] == mark::reached ? "reached" : marks[number] == mark::missed ? "missed" : "code";
        // The number shown is the physical line of the file, not the reader line that indexes
        // check::lines and marks. It is padded to five places, so 42 becomes "   42 ".
        char number_text[16];
        std::snprintf(number_text, sizeof number_text, "%5ld ", line.physical);
        // Each outer span is displayed as a block, which already breaks the line. A line feed
        // after it would show up inside the pre element as an extra blank row. The id lets a link
        // jump to a line, as in "#line42".
        page << "<span id=\"line" << line.physical << "\" class=\"" << kind << "\"><span class=\"number\">"
             << number_text << "</span>" << html::escape(check::text_of(number)) << "</span>";
    }
    page << "</pre>\n</body>\n</html>\n";
    // A stream that failed to open or to write stays failed, so this one test after the flush
    // covers every earlier step too.
    if (!page.flush()) {
        problem = path + ": cannot write the page";
        return false;
    }
    std::printf("coverage page: %s\n", path.c_str());
    return true;
}

}  // namespace

unsigned char* shared_marks(long size)
{
    // MAP_SHARED makes the bytes a forked child sets visible in this process; a private mapping
    // would give each child its own copy. The extra byte makes position `size` valid, which is the
    // one after a last line that ends the file, and keeps the length above zero, as mmap requires.
    void* region = mmap(nullptr, static_cast<std::size_t>(size) + 1, PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    return region == MAP_FAILED ? nullptr : static_cast<unsigned char*>(region);
}

bool write_report(const std::string& game, const std::string& shown, const unsigned char* reached,
                  const std::string& directory, std::string& problem)
{
    if (!loader::open_game_file(game.c_str())) {
        problem = shown + ": cannot read the game file";
        return false;
    }
    // The game must be loaded and its source read before line_marks, which walks check::lines and
    // check::spans, and before the loop over world::function_table.
    check::load_game();
    check::read_source();

    check::index_names();
    line_mark_table marks = line_marks(reached);

    // The places no test reached, by line: functions that never ran, and the lines of the
    // functions that ran that were never performed.
    std::vector<std::pair<long, std::string>> missed;
    std::size_t functions = 0, run = 0, body_lines = 0, lines_reached = 0;
    for (const world::function_type* function = world::function_table; function; function = function->next) {
        functions++;
        // Functions are counted from the world's own list, by the byte at function->offset, while
        // body lines are counted below from the spans of the source.
        if (reached[function->offset]) run++;
        else missed.emplace_back(check::header_line_of(function), "function \"" + std::string(function->name) + "\" never ran");
    }
    for (const check::function_span& span : check::spans) {
        // The lines of a function that never ran count in body_lines but are not listed one by
        // one. Ten such lines add 10 to the total and leave just the "never ran" message.
        bool ran = marks[span.header] == mark::reached;
        for (long number = span.header + 1; number <= span.last; number++) {
            if (marks[number] == mark::none) continue;
            body_lines++;
            if (marks[number] == mark::reached) lines_reached++;
            else if (ran) missed.emplace_back(number, "never reached: " + trimmed_text(check::lines[number].text));
        }
    }
    // The two loops above filled the list separately, functions first, so it has to be merged into
    // line order. The sort is stable, so entries for the same line keep the order in which they
    // were added.
    std::stable_sort(missed.begin(), missed.end(),
                     [](const auto& one, const auto& other) { return one.first < other.first; });
    for (const auto& [line, text] : missed)
        std::printf("%s:%ld: %s\n", shown.c_str(), check::physical_line(line), text.c_str());
    char summary[256];
    // A game without body lines counts as 100 %, which also avoids dividing by zero. The
    // percentage is rounded: 299 of 300 lines prints as 100 %, so only the counts show that
    // everything was reached.
    std::snprintf(summary, sizeof summary, "%zu of %zu functions run, %zu of %zu body lines reached (%.0f %%)",
                  run, functions, lines_reached, body_lines,
                  body_lines ? 100.0 * static_cast<double>(lines_reached) / static_cast<double>(body_lines) : 100.0);
    std::printf("coverage of %s: %s\n", shown.c_str(), summary);
    // Without a directory the report ends here with success, and `problem` is left as it was.
    return directory.empty() || write_page(directory, shown, marks, summary, problem);
}

}  // namespace coverage
