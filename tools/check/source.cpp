// source.cpp: reading a game file line by line with the interpreter's own line reader and
// tokenizer, so that the checker sees exactly the lines and words the interpreter sees.
#include "check/source.h"

#include <cstring>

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

bool is_declaration(const char* word)
{
    const loader::keyword_type* keyword = loader::find_keyword(word);
    return keyword && loader::opens_record(*keyword);
}

// The first word past the word limit of a line that `encapsulate` has just cut: the words the
// tokenizer ignored are those of the rest of the line after its last recorded word.
std::string first_dropped_word(const std::string& original)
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
    return word[0] ? word[0] : "";
}

}  // namespace

void read_source()
{
    lines.assign(1, source_line{});
    spans.clear();
    unread_last_line.clear();
    loader::game_seek(0);
    long physical = 1;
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
        if (!line.text.empty() && line.text.back() == '\n') physical++;
        world::copy_field(world::text_buffer, buffer);
        parser::encapsulate();
        for (int index = 0; parser::word[index]; index++) line.words.emplace_back(parser::word[index]);
        line.dropped = first_dropped_word(line.text);
        lines.push_back(std::move(line));
    }

    // Bodies as the reader skips them: from a line whose first character is "{" to the next
    // line whose first character is "}", or to the end of the file.
    int records = 0;
    for (long number = 1; number < static_cast<long>(lines.size()); number++) {
        source_line& line = lines[number];
        if (line.words.empty()) continue;
        if (line.text[0] != '{') {
            if (is_declaration(line.words[0].c_str())) records++;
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

}  // namespace check
