// load.cpp: the interpreter's loader run with its messages caught and given their lines.
#include "check/load.h"

#include <cstring>
#include <string>
#include <vector>

#include "check/diagnostics.h"
#include "check/names.h"
#include "check/source.h"
#include "check/suggest.h"
#include "loader/reader.h"
#include "parser/tokenizer.h"
#include "text/messages.h"
#include "world/lookup.h"
#include "world/world.h"

namespace check {

namespace {

struct load_message {
    long line;
    std::string text;     // as the loader formatted it
    std::string keyword;  // the first word of the line being read
};

std::vector<load_message> messages;

void collect(const char* message)
{
    messages.push_back({loader::current_line(), message, parser::word[0] ? parser::word[0] : ""});
}

// The word a message is about: the text from the double quote that follows `opening` up to
// `closing` (a word may itself hold double quotes, so the closing one is looked for from the end).
std::string quoted(const std::string& text, const char* opening, const char* closing = "\"")
{
    std::size_t start = text.find(opening);
    if (start == std::string::npos) return "";
    start += std::strlen(opening);
    std::size_t end = text.rfind(closing);
    if (end == std::string::npos || end < start) return "";
    return text.substr(start, end - start);
}

// The message without its markup and its "ERROR: In line N, " opening.
std::string plain(std::string text)
{
    while (!text.empty() && text.front() == '^') text.erase(0, 1);
    while (!text.empty() && text.back() == '^') text.pop_back();
    if (text.rfind("ERROR: ", 0) == 0) text.erase(0, 7);
    if (text.rfind("In line ", 0) == 0) {
        std::size_t comma = text.find(", ");
        if (comma != std::string::npos) text.erase(0, comma + 2);
    }
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

std::vector<std::string> keyword_candidates()
{
    std::vector<std::string> found = keyword_names();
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

std::string unknown_keyword(const load_message& message, const std::string& word)
{
    if (word != message.keyword)
        return "unknown attribute \"" + word + "\"" + did_you_mean(word, attribute_names());
    if (word[0] == '}')
        return "\"" + word + "\" outside any function body: no header opens a body here";
    return "unknown keyword \"" + word + "\"" + did_you_mean(word, keyword_candidates());
}

// The finding for one load-time message.
std::string finding_for(const load_message& message)
{
    const std::string& text = message.text;
    std::string word;
    for (const char* opening : {"keyword \"", "item \"", "container \""})
        if (word.empty()) word = quoted(text, opening);
    if (word.empty()) word = quoted(text, "\"", "\" keyword with");
    if (text.find("unknown keyword") != std::string::npos) return unknown_keyword(message, word);
    if (text.find("keyword with insufficient parameters") != std::string::npos &&
        (word == "object" || word == "location"))
        return "\"" + word +
               "\" needs a label and at least one name; the interpreter stops here (status 46)";
    if (text.find("insufficient parameters") != std::string::npos)
        return "\"" + word + "\" keyword with too few words";
    if (text.find("reference to undefined item") != std::string::npos)
        return "exit to \"" + word + "\", which no record is labelled" + did_you_mean(word, label_names());
    if (text.find("Maximum number of objects") != std::string::npos)
        return "more than 499 objects and locations; the interpreter stops here (status 47)";
    if (text.find("reference to undefined container") != std::string::npos)
        return "value \"" + word + "\" names nothing; the element is set to 0 and the interpreter "
               "shows an error at every start" + did_you_mean(word, value_word_names());
    return plain(text);
}

}  // namespace

void load_game()
{
    messages.clear();
    text::error_listener = collect;
    loader::keep_going = true;
    loader::read_gamefile();
    loader::keep_going = false;
    text::error_listener = nullptr;
}

void report_load_messages()
{
    // The indented headers first: their would-be bodies are read as declarations, and what
    // the loader says about those lines follows from the one mistake.
    std::vector<std::pair<long, long>> swallowed;
    for (long line = 1; line < static_cast<long>(lines.size()); line++) {
        if (lines[line].in_body || !indented_header(line)) continue;
        long end = end_of_indented_body(line);
        error(line, "function header after a blank: \"{\" must be the first character of the "
                    "line, so this line and its body (to line " +
                        std::to_string(physical_line(end)) + ") are read as declarations");
        swallowed.emplace_back(line, end);
        line = end;
    }
    for (const load_message& message : messages) {
        bool explained = false;
        for (auto [first, last] : swallowed)
            if (message.line >= first && message.line <= last) explained = true;
        if (explained) continue;
        // A piece of a line cut at the line capacity is read as a line of its own.
        long line = message.line;
        bool piece = line > 1 && line < static_cast<long>(lines.size()) && lines[line - 1].text.back() != '\n';
        error(line, finding_for(message) + (piece ? " (in the part past the line capacity)" : ""));
    }
    messages.clear();
}

}  // namespace check
