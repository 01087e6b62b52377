// load.cpp: the interpreter's loader run with its messages caught as records.
#include "check/load.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "check/diagnostics.h"
#include "check/names.h"
#include "check/source.h"
#include "check/suggest.h"
#include "loader/program.h"
#include "loader/reader.h"
#include "text/messages.h"
#include "world/world.h"

namespace check {

namespace {

// A load-time message as the loader reported it, its texts copied.
struct load_message {
    text::message_kind kind;
    span where;
    std::string word;
    std::int32_t number;
};

std::vector<load_message> messages;

void collect(const text::diagnostic& reported)
{
    messages.push_back({reported.kind, {reported.line, reported.column, reported.end}, reported.word,
                        reported.number});
}

// The words a line may begin with: the keywords, the directions, the elements and the
// constants of the game.
word_list keyword_candidates()
{
    std::vector<std::string> found = keyword_names().words();
    found.insert(found.end(), direction_names().begin(), direction_names().end());
    found.insert(found.end(), element_names().begin(), element_names().end());
    for (world::constant_type* constant = world::constant_table; constant; constant = constant->next)
        found.emplace_back(constant->name);
    return found;
}

// An indented function header: its first word begins with "{" but a blank comes before it,
// so the reader takes it for a declaration and reads its body as declarations too.
bool indented_header(long line)
{
    const auto& words = words_of(line);
    return !words.empty() && words[0][0] == '{' && lines[line].text[0] != '{';
}

// The last line of the would-be body of an indented header: the next line whose first word
// begins with "}".
long end_of_indented_body(long header)
{
    for (long line = header + 1; line < static_cast<long>(lines.size()); line++) {
        if (lines[line].in_body) return line - 1;
        const auto& words = words_of(line);
        if (!words.empty() && words[0][0] == '}') return line;
    }
    return static_cast<long>(lines.size()) - 1;
}

// The finding's text for one load-time message; `keywords` are the keyword candidates.
std::string text_for(const load_message& message, const word_list& keywords)
{
    const std::string& word = message.word;
    switch (message.kind) {
    case text::message_kind::unknown_keyword:
        if (word[0] == '}') return "\"" + word + "\" outside any function body: no header opens a body here";
        return "unknown keyword \"" + word + "\"" + did_you_mean(word, keywords);
    case text::message_kind::unknown_attribute:
        return "unknown attribute \"" + word + "\"" + did_you_mean(word, attribute_names());
    case text::message_kind::unnamed_record:
        return "\"" + word + "\" needs a label and at least one name; the interpreter stops here (status " +
               std::to_string(loader::exit_unnamed_object) + ")";
    case text::message_kind::too_few_words:
        return "\"" + word + "\" keyword with too few words";
    case text::message_kind::unknown_exit_target:
        return "exit to \"" + word + "\", which no record is labelled" + did_you_mean(word, label_names());
    case text::message_kind::too_many_objects:
        return "more than " + std::to_string(message.number) +
               " objects and locations; the interpreter stops here (status " +
               std::to_string(loader::exit_too_many_objects) + ")";
    case text::message_kind::unknown_value:
        return "value \"" + word + "\" names nothing; the element is set to 0 and the interpreter "
               "shows an error at every start" + did_you_mean(word, value_word_names());
    case text::message_kind::function_before_record:
        return "non-global function before object or location";
    case text::message_kind::property_before_record:
        return "\"" + word + "\" property before any object or location";
    case text::message_kind::no_such_element:
        return "constant \"" + word + "\" names no element (" + std::to_string(message.number) + ")";
    case text::message_kind::element_out_of_range:
        return "element index \"" + word + "\" is " + std::to_string(message.number) +
               ", out of the range 0 to " + std::to_string(world::element_count - 1);
    case text::message_kind::run_time_error:
        break;
    }
    return "the interpreter reports an error while it reads this line";
}

}  // namespace

void load_game()
{
    messages.clear();
    text::diagnostic_listener = collect;
    loader::keep_going = true;
    loader::read_gamefile();
    loader::keep_going = false;
    text::diagnostic_listener = nullptr;
}

void report_load_messages()
{
    // The indented headers first: their would-be bodies are read as declarations, and what
    // the loader says about those lines follows from the one mistake.
    std::vector<std::pair<long, long>> swallowed;
    for (long line = 1; line < static_cast<long>(lines.size()); line++) {
        if (lines[line].in_body || !indented_header(line)) continue;
        long end = end_of_indented_body(line);
        finding found;
        const int column = static_cast<int>(lines[line].text.find('{')) + 1;
        found.where = {line, column, column + static_cast<int>(words_of(line)[0].size())};
        found.code = "indented-header";
        found.text = "function header after a blank: \"{\" must be the first character of the "
                     "line, so this line and its body (to line " + std::to_string(physical_line(end)) +
                     ") are read as declarations";
        report(std::move(found));
        swallowed.emplace_back(line, end);
        line = end;
    }
    const word_list keywords = keyword_candidates();
    for (const load_message& message : messages) {
        bool explained = false;
        for (auto [first, last] : swallowed)
            if (message.where.line >= first && message.where.line <= last) explained = true;
        if (explained) continue;
        // A piece of a line cut at the line capacity is read as a line of its own.
        long line = message.where.line;
        bool piece = line > 1 && line < static_cast<long>(lines.size()) && lines[line - 1].text.back() != '\n';
        finding found;
        found.where = message.where;
        found.code = text::code_of(message.kind);
        found.text = text_for(message, keywords) + (piece ? " (in the part past the line capacity)" : "");
        report(std::move(found));
    }
    messages.clear();
}

}  // namespace check
