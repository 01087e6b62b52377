// source.cpp: reading a game file line by line with the interpreter's own line reader and
// tokenizer, so that the checker sees exactly the lines and words the interpreter sees.
#include "check/source.h"

#include <cstring>

#include "check/suggest.h"
#include "loader/game_file.h"
#include "loader/reader.h"
#include "parser/tokenizer.h"
#include "world/fields.h"
#include "world/world.h"

namespace check {

line_table lines;
std::string unread_last_line;
std::vector<function_span> spans;

namespace {

// The first word past the word limit of a line that `encapsulate` has just cut, and where it
// begins in `original`: the words the tokenizer ignored are those of the rest of the line
// after its last recorded word.
std::string first_dropped_word(const std::string& original, int& start)
{
    using parser::word;
    if (parser::word_count() < parser::max_words) return "";
    const char* last = word[parser::max_words - 1];
    std::size_t end = static_cast<std::size_t>(last - world::text_buffer) + std::strlen(last);
    if (end + 1 >= original.size()) return "";
    char ending = original[end];
    if (ending == '#' || ending == ';') return "";
    std::string rest = original.substr(end + 1);
    world::copy_field(world::text_buffer, rest.c_str());
    parser::encapsulate();
    if (!word[0]) return "";
    start = static_cast<int>(end + 1) + static_cast<int>(word[0] - world::text_buffer);
    return word[0];
}

// Where each word of the line just cut stands in `original`: the words point into the
// tokenizer's buffer, which holds the line at the same offsets. A word that follows a quoted
// one with no blank between them comes after its closing quote and is no quoted word.
std::vector<word_place> places_in(const std::string& original)
{
    std::vector<word_place> places;
    for (int index = 0; parser::word[index]; index++) {
        const char* text = parser::word[index];
        word_place place;
        place.start = static_cast<std::size_t>(text - world::text_buffer);
        place.end = place.start + std::strlen(text);
        bool after_closing = !places.empty() && places.back().quoted && places.back().end == place.start;
        if (place.start > 0 && original[place.start - 1] == '"' && !after_closing) {
            place.quoted = true;
            place.start--;
            if (place.end < original.size() && original[place.end] == '"') place.end++;
        }
        places.push_back(place);
    }
    return places;
}

// The codes that a comment "narv-check: allow CODE..." on the line names: the comment begins
// at the first "#" or ";" that no word holds, and its words are cut like any line's.
std::vector<std::string> allowed_codes(const std::string& original,
                                       const std::vector<word_place>& places)
{
    std::size_t comment = 0;
    for (;; comment++) {
        comment = original.find_first_of("#;", comment);
        if (comment == std::string::npos) return {};
        bool inside = false;
        for (const word_place& place : places)
            if (comment >= place.start && comment < place.end)
                inside = true;
        if (!inside) break;
    }
    world::copy_field(world::text_buffer, original.substr(comment + 1).c_str());
    parser::encapsulate();
    std::vector<std::string> codes;
    if (!parser::word[0] || !parser::word[1] || std::strcmp(parser::word[0], "narv-check") != 0 ||
        std::strcmp(parser::word[1], "allow") != 0)
        return codes;
    for (int index = 2; parser::word[index]; index++) codes.emplace_back(parser::word[index]);
    return codes;
}

}  // namespace

bool declares_record(const source_line& line)
{
    if (line.in_body || line.words.empty() || line.text[0] == '{') return false;
    const loader::keyword_type* keyword = loader::find_keyword(line.words[0].c_str());
    return keyword && loader::opens_record(*keyword);
}

void read_source()
{
    lines.assign(1, source_line{});
    spans.clear();
    unread_last_line.clear();
    loader::game_seek(0);
    long physical = 1;
    long piece_start = 0;
    char buffer[world::line_capacity + 1];
    for (;;) {
        bool complete = loader::read_game_line(buffer, sizeof buffer);
        if (!complete) {
            unread_last_line = buffer;
            break;
        }
        source_line line;
        line.text = buffer;
        line.physical = physical;
        line.end_offset = loader::game_tell();
        line.piece_start = piece_start;
        if (!line.text.empty() && line.text.back() == '\n') {
            physical++;
            piece_start = 0;
        } else {
            piece_start += static_cast<long>(line.text.size());
        }
        world::copy_field(world::text_buffer, buffer);
        parser::encapsulate();
        for (int index = 0; parser::word[index]; index++) line.words.emplace_back(parser::word[index]);
        line.places = places_in(line.text);
        line.dropped = first_dropped_word(line.text, line.dropped_start);
        line.allowed = allowed_codes(line.text, line.places);
        lines.push_back(std::move(line));
    }

    // Bodies as the reader skips them: from a line whose first character is "{" to the next
    // line whose first character is "}", or to the end of the file.
    int records = 0;
    for (long number = 1; number < static_cast<long>(lines.size()); number++) {
        source_line& line = lines[number];
        if (line.words.empty()) continue;
        if (line.text[0] != '{') {
            if (declares_record(line)) records++;
            continue;
        }
        function_span span;
        span.header = number;
        span.self = records < world::objects ? records : world::objects;
        span.last = number;
        while (span.last + 1 < static_cast<long>(lines.size())) {
            span.last++;
            lines[span.last].in_body = true;
            if (lines[span.last].text[0] == '}') {
                span.closed = true;
                break;
            }
        }
        spans.push_back(span);
        number = span.last;
    }
}

long physical_line(long line)
{
    if (line >= 1 && line < static_cast<long>(lines.size())) return lines[line].physical;
    if (line < 1) return 1;
    return lines.empty() ? 1 : lines.back().physical + 1;
}

const std::vector<std::string>& words_of(long line)
{
    static const std::vector<std::string> none;
    if (line >= 1 && line < static_cast<long>(lines.size())) return lines[line].words;
    return none;
}

std::string text_of(long line)
{
    std::string text;
    if (line >= 1 && line < static_cast<long>(lines.size())) text = lines[line].text;
    else if (line == static_cast<long>(lines.size())) text = unread_last_line;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

span line_span(long line)
{
    span where{line, 1, 1};
    if (line == static_cast<long>(lines.size()) && !unread_last_line.empty())
        where.end = static_cast<int>(unread_last_line.size()) + 1;
    if (line < 1 || line >= static_cast<long>(lines.size()) || lines[line].places.empty())
        return where;
    const auto& places = lines[line].places;
    where.column = column_of(places.front().start);
    where.end = column_of(places.back().end);
    return where;
}

span word_span(long line, std::size_t index)
{
    if (line < 1 || line >= static_cast<long>(lines.size()) || index >= lines[line].places.size())
        return line_span(line);
    const word_place& place = lines[line].places[index];
    return span{line, column_of(place.start), column_of(place.end)};
}

const std::vector<word_place>& word_places(long line)
{
    static const std::vector<word_place> none;
    if (line < 1 || line >= static_cast<long>(lines.size())) return none;
    return lines[line].places;
}

span word_span(long line, std::size_t first, std::size_t last)
{
    const std::vector<word_place>& places = word_places(line);
    span where;
    where.line = line;
    if (first > last || last >= places.size()) return where;
    where.column = column_of(places[first].start);
    where.end = column_of(places[last].end);
    return where;
}

span find_word(long line, const std::string& word, const std::string& part)
{
    const auto& words = words_of(line);
    for (std::size_t index = 0; index < words.size(); index++) {
        if (words[index] != word) continue;
        span where = word_span(line, index);
        std::size_t inside = part.empty() ? std::string::npos : word.find(part);
        if (inside != std::string::npos) {
            // A quoted word's text begins after its opening quote.
            const word_place& place = lines[line].places[index];
            std::size_t text_start = place.start + (place.quoted ? 1 : 0);
            where.column = column_of(text_start + inside);
            where.end = where.column + static_cast<int>(part.size());
        }
        return where;
    }
    return line_span(line);
}

std::string replaced(const span& where, const std::string& replacement)
{
    std::string text = text_of(where.line);
    if (where.column < 1 || where.end < where.column ||
        static_cast<std::size_t>(where.end - 1) > text.size())
        return text;
    return text.replace(static_cast<std::size_t>(where.column - 1),
                        static_cast<std::size_t>(where.end - where.column), replacement);
}

bool allowed_at(long line, const std::string& code)
{
    if (line < 1 || line >= static_cast<long>(lines.size())) return false;
    if (is_one_of(lines[line].allowed, code)) return true;
    // The comment lines just above count too; a line with words or a blank line ends them.
    for (long above = line - 1; above >= 1 && lines[above].words.empty() &&
                                lines[above].text.find_first_not_of(" \t\n") != std::string::npos;
         above--)
        if (is_one_of(lines[above].allowed, code)) return true;
    return false;
}

}  // namespace check
