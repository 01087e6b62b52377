// diagnostics.cpp: gathering the findings of one game file and writing them in line order,
// in the form of the compilers (with the source line and a caret), one line each, or as JSON.
#include "check/diagnostics.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "check/source.h"
#include "check/suggest.h"

namespace check {

namespace {

std::vector<finding> findings;  // in the order they were made

// `where` with a whole-line span resolved to the first word of the line, which is what the
// line is (its keyword, command or header).
span resolved(const span& where)
{
    return where.column == 0 ? word_span(where.line, 0) : where;
}

// A column of reader line `line` as an editor counts it, in the line of the file that holds
// this piece of it.
long physical_column(long line, int column)
{
    long before = line >= 1 && line < static_cast<long>(lines.size()) ? lines[line].piece_start : 0;
    return before + column;
}

const char* severity_name(severity kind)
{
    return kind == severity::error ? "error" : "warning";
}

// "FILE:LINE:COLUMN: LABEL: TEXT", then the line with a caret under the span.
void write_place(const char* file_name, const span& where, const char* label,
                 const std::string& text)
{
    std::printf("%s:%ld:%ld: %s: %s\n", file_name, physical_line(where.line),
                physical_column(where.line, where.column), label, text.c_str());
    std::string source = text_of(where.line);
    if (where.end <= where.column || source.empty()) return;
    // Under the line, a blank for every character before the span (a tab for a tab, so that
    // the caret lines up however wide tabs are shown), "^" under its first character and "~"
    // under the rest; the continuation bytes of a UTF-8 character take no place.
    std::string marks;
    for (int index = 0; index < where.end - 1 && index < static_cast<int>(source.size()); index++) {
        char c = source[static_cast<std::size_t>(index)];
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;
        if (index < where.column - 1) marks += c == '\t' ? '\t' : ' ';
        else marks += index == where.column - 1 ? '^' : '~';
    }
    std::printf("%5ld | %s\n      | %s\n", physical_line(where.line), source.c_str(),
                marks.c_str());
}

void write_full(const char* file_name, const finding& found)
{
    write_place(file_name, found.where, severity_name(found.kind),
                found.text + " [" + found.code + "]");
    for (const note& other : found.notes) write_place(file_name, other.where, "note", other.text);
    if (found.fix.empty()) return;
    // The fix without the indentation of its first line; each line below it lines up with it.
    std::size_t indent = found.fix.find_first_not_of(" \t");
    std::string shown;
    std::size_t start = 0;
    while (start <= found.fix.size()) {
        std::size_t stop = found.fix.find('\n', start);
        if (stop == std::string::npos) stop = found.fix.size();
        std::string line = found.fix.substr(start, stop - start);
        line.erase(0, std::min(indent, line.find_first_not_of(" \t")));
        shown += (start == 0 ? "help: " : "\n      ") + line;
        start = stop + 1;
    }
    std::printf("%s\n", shown.c_str());
}

nlohmann::ordered_json place_json(const span& where)
{
    return {{"line", physical_line(where.line)},
            {"column", physical_column(where.line, where.column)},
            {"end", physical_column(where.line, where.end)}};
}

void write_json(const char* file_name, const finding& found)
{
    nlohmann::ordered_json object = {{"file", file_name}};
    object.update(place_json(found.where));
    object["severity"] = severity_name(found.kind);
    object["code"] = found.code;
    object["message"] = found.text;
    object["notes"] = nlohmann::ordered_json::array();
    for (const note& other : found.notes) {
        nlohmann::ordered_json entry = place_json(other.where);
        entry["message"] = other.text;
        object["notes"].push_back(entry);
    }
    object["fix"] =
        found.fix.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(found.fix);
    // A game's texts need not be UTF-8: a byte that is not becomes U+FFFD.
    std::printf(
        "%s\n",
        object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace).c_str());
}

}  // namespace

void report(finding found)
{
    findings.push_back(std::move(found));
}

void error(const span& where, const char* code, const std::string& text,
           const std::vector<note>& notes, const std::string& fix)
{
    report(finding{where, severity::error, code, text, notes, fix});
}

void warning(const span& where, const char* code, const std::string& text,
             const std::vector<note>& notes, const std::string& fix)
{
    report(finding{where, severity::warning, code, text, notes, fix});
}

void error(long line, const char* code, const std::string& text)
{
    error(span{line, 0, 0}, code, text);
}

void warning(long line, const char* code, const std::string& text)
{
    warning(span{line, 0, 0}, code, text);
}

void report_misspelling(const span& where, severity kind, const char* code, const std::string& text,
                        const std::string& typed, const word_list& candidates)
{
    std::string near = nearest(typed, candidates);
    std::string fix = near.empty() || where.column == 0 ? "" : replaced(where, near);
    report(finding{where, kind, code, text + did_you_mean_text(near), {}, fix});
}

std::vector<finding> take_findings()
{
    std::vector<finding> taken;
    for (finding& found : findings) {
        if (allowed_at(found.where.line, found.code)) continue;
        found.where = resolved(found.where);
        for (note& other : found.notes) other.where = resolved(other.where);
        taken.push_back(std::move(found));
    }
    findings.clear();
    std::stable_sort(taken.begin(), taken.end(), [](const finding& a, const finding& b) {
        return a.where.line < b.where.line;
    });
    return taken;
}

totals write_findings(const char* file_name, output_form form)
{
    totals counted;
    for (const finding& found : take_findings()) {
        if (form == output_form::full) write_full(file_name, found);
        else if (form == output_form::json) write_json(file_name, found);
        else
            std::printf("%s:%ld: %s: %s [%s]\n", file_name, physical_line(found.where.line),
                        severity_name(found.kind), found.text.c_str(), found.code.c_str());
        if (found.kind == severity::error) counted.errors++;
        else counted.warnings++;
    }
    return counted;
}

}  // namespace check
