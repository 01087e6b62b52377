// lints.cpp: the texts of a game: what "write" really shows, "noun2" where it is always 0,
// double quotes inside words, record texts that are cut, and a last text that the prompt drops.
#include "check/lints.h"

#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "check/bodies.h"
#include "check/names.h"
#include "check/source.h"
#include "parser/grammar.h"
#include "parser/tokenizer.h"
#include "values/value.h"
#include "world/lookup.h"
#include "world/fields.h"
#include "world/world.h"

namespace check {

namespace {

// The function records named on the header of `span`.
const std::vector<world::function_type*>& functions_of(const function_span& body)
{
    static const std::vector<world::function_type*> none;
    auto found = functions_at.find(lines[body.header].end_offset);
    return found == functions_at.end() ? none : found->second;
}

// The last line of a body before its "}" (the last line of the file for a body never closed).
long last_body_line(const function_span& body)
{
    return body.closed ? body.last - 1 : body.last;
}

// A word that "write" shows as an object's label: an object reference (a label, a noun cell,
// "player", "here", "self") that names no variable or constant, which "write" tries first.
bool is_bare_reference(const std::string& word)
{
    const world::word_meaning* meaning = world::meaning_of(word.c_str());
    if (meaning == nullptr || meaning->variable || meaning->constant || word == "$text") return false;
    return meaning->object != world::object_word::none || meaning->label != 0;
}

// The line with bytes [start, end) of its text replaced by `replacement`.
std::string replaced(long line, std::size_t start, std::size_t end, const std::string& replacement)
{
    return replaced(span{line, column_of(start), column_of(end)}, replacement);
}

// A "{" item: the blank between a reference and its macro makes both plain words.
void check_brace_item(long line, std::size_t index, const std::vector<word_place>& places)
{
    const auto& words = lines[line].words;
    span where = word_span(line, index);
    if (index >= 2 && !places[index - 1].quoted && !places[index].quoted && is_bare_reference(words[index - 1]))
        error(where, "write-brace-item",
              "\"" + words[index] + "\" is written as it stands and \"" + words[index - 1] +
                  "\" as a label: a text macro follows its reference with no blank (\"" +
                  words[index - 1] + words[index] + "\")",
              {}, replaced(line, places[index - 1].end, places[index].start, ""));
    else
        error(where, "write-brace-item",
              "\"" + words[index] + "\" is written as it stands: a text macro follows its "
              "reference with no blank between them");
}

// True when the item at `index` stands inside a sentence of the text around it: after a
// text of several words that ends with a blank, and before one that goes on with a
// punctuation mark ("You take " noun1 ".^"). A label written on purpose, as a game's own
// tracing does, stands otherwise.
bool in_sentence(long line, std::size_t index, const std::vector<word_place>& places)
{
    const auto& words = lines[line].words;
    if (index < 2 || index + 1 >= words.size() || !places[index - 1].quoted || !places[index + 1].quoted) return false;
    const std::string& before = words[index - 1];
    const std::string& after = words[index + 1];
    if (before.empty() || before.back() != ' ' || after.empty() || !std::strchr(".,;:!?", after[0])) return false;
    int words_of_letters = 0;
    bool in_word = false;
    for (char c : before) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter && !in_word) words_of_letters++;
        if (letter) in_word = true;
        else if (c == ' ') in_word = false;
    }
    return words_of_letters >= 2;
}

void check_write_items(long line)
{
    const auto& words = lines[line].words;
    const std::vector<word_place>& places = word_places(line);
    for (std::size_t index = 1; index < words.size() && index < places.size(); index++) {
        const std::string& item = words[index];
        if (item.empty()) continue;
        if (item[0] == '{' && !places[index].quoted) {
            check_brace_item(line, index, places);
        } else if (item == "$integer") {
            error(word_span(line, index), "write-integer",
                  "\"write\" shows \"$integer\" as the word itself, not the number the player "
                  "typed: set a variable to it (\"set NAME = $integer\") and write the variable");
        } else if (!places[index].quoted && is_bare_reference(item) && in_sentence(line, index, places)) {
            warning(word_span(line, index), "write-bare-reference",
                    "\"" + item + "\" is written as the label of the object it names, not as its "
                    "name: write \"" + item + "{the}\" for the name with its article",
                    {}, replaced(line, places[index].start, places[index].end, item + "{the}"));
        }
    }
}

// The reference part of `word` is "noun2": "noun2" alone, or before a macro, an element,
// or a function name.
bool names_noun2(const std::string& word)
{
    if (word.compare(0, 5, "noun2") != 0) return false;
    return word.size() == 5 || std::strchr("{}().", word[5]) != nullptr;
}

// "noun2" in a body whose functions all belong to actions with at most one object position.
void check_noun2(const function_span& body)
{
    const auto& functions = functions_of(body);
    if (functions.empty() || values::variable_resolve("noun2")) return;  // a variable of that name comes first
    std::string action;
    for (const world::function_type* function : functions) {
        action = action_of_function(function->name);
        if (action.empty() || shape_of(action).positions > 1 || called_names.count(function->name)) return;
    }
    for (long line = body.header + 1; line <= last_body_line(body); line++) {
        const auto& words = lines[line].words;
        for (std::size_t index = 0; index < words.size(); index++) {
            if (!names_noun2(words[index])) continue;
            warning(word_span(line, index), "noun2-in-one-object-action",
                    "\"noun2\" is always 0 here: no statement of the action \"" + action +
                        "\" has a second object position, so only noun1 is set");
            break;
        }
    }
}

// A double quote inside a text: it ends the text there and begins another word, so the
// line's words are not the texts it seems to hold. The span runs over the quotes between the
// line's first and last one; the fix turns those into "~", the text writer's double quote.
void check_quotes(long line)
{
    const auto& words = lines[line].words;
    std::size_t index = 0;
    while (index < words.size() && words[index].find('"') == std::string::npos) index++;
    if (index == words.size()) return;
    std::string text = text_of(line);
    std::size_t first = text.find('"'), last = text.rfind('"');
    std::size_t inner_first = text.find('"', first + 1);
    span where = word_span(line, index);
    std::string fix;
    if (inner_first < last) {
        std::size_t inner_last = text.rfind('"', last - 1);
        where.column = static_cast<int>(inner_first) + 1;
        where.end = static_cast<int>(inner_last) + 2;
        for (std::size_t at = inner_first; at <= inner_last; at++)
            if (text[at] == '"') text[at] = '~';
        fix = text;
    }
    warning(where, "quote-in-word",
            "a double quote inside a text ends the text there and begins another word, so "
            "the line holds other words than it seems; write \"~\" for a double quote in a text",
            {}, fix);
}

// A text of a record cut at its capacity: name what is lost.
void check_capacity(long line, std::size_t index, int capacity, const std::string& what, const std::string& code)
{
    const std::string& text = lines[line].words[index];
    if (static_cast<int>(text.size()) <= capacity) return;
    span where = word_span(line, index);
    const std::vector<word_place>& places = word_places(line);
    if (where.column != 0) {
        where.column = static_cast<int>(places[index].start) + (places[index].quoted ? 1 : 0) + capacity + 1;
        where.end = where.column + static_cast<int>(text.size()) - capacity;
    }
    std::string lost = text.substr(static_cast<std::size_t>(capacity));
    if (lost.size() > 40) lost = lost.substr(0, 36) + " ...";
    warning(where, code.c_str(),
            what + " has " + std::to_string(text.size()) + " characters and only the first " +
                std::to_string(capacity) + " are kept: \"" + lost + "\" is cut");
}

// A "long" or "short" text of several words written without double quotes: only one is kept.
void check_unquoted_text(long line, std::size_t kept)
{
    const auto& words = lines[line].words;
    if (words.size() <= kept + 1) return;
    const std::vector<word_place>& places = word_places(line);
    for (std::size_t index = kept; index < places.size(); index++)
        if (places[index].quoted) return;
    std::string text = text_of(line);
    warning(word_span(line, kept + 1, words.size() - 1), "unquoted-text",
            "\"" + words[0] + "\" keeps only the word \"" + words[kept] +
                "\"; the words after it are ignored: put the whole text in double quotes",
            {},
            text.substr(0, places[kept].start) + "\"" +
                text.substr(places[kept].start, places.back().end - places[kept].start) + "\"" +
                text.substr(places.back().end));
}

void check_record_texts(long line)
{
    const auto& words = lines[line].words;
    if (words[0] == "long" && words.size() >= 2) {
        check_capacity(line, 1, world::described_capacity, "the \"long\" text", "text-over-capacity");
        check_unquoted_text(line, 1);
    } else if (words[0] == "short" && words.size() >= 3) {
        check_capacity(line, 1, world::article_capacity, "the article", "name-over-capacity");
        check_capacity(line, 2, world::inventory_capacity, "the short name", "name-over-capacity");
        check_unquoted_text(line, 2);
    }
}

}  // namespace

bool may_write(const std::vector<std::string>& words)
{
    // The block and loop words and the commands that only change the world write nothing;
    // every other command (a new one too) is taken to write, which keeps the lints quiet.
    static const std::unordered_set<std::string> silent = {
        "if", "ifstring", "else", "endif", "endall", "repeat", "until", "loop", "endloop",
        "set", "ensure", "move", "clear", "terminate"};
    const std::string& command = words[0];
    if (command == "break") return words.size() > 1 && words[1] != "true" && words[1] != "false";
    return silent.count(command) == 0;
}

namespace {

// An item of "write" without the blanks and hidden tags at its end, which show nothing.
std::string shown_tail(std::string item)
{
    for (;;) {
        while (!item.empty() && item.back() == ' ') item.pop_back();
        std::size_t open = item.rfind('<');
        if (item.empty() || item.back() != '>' || open == std::string::npos) return item;
        item.erase(open);
    }
}

// How a body ends after a line that wrote text.
enum class ending { writes_more, end, break_false, terminate };

// How the body goes on after line `from`: `writes_more` when some way on writes text or may
// repeat the line; otherwise how the first way out that every path meets ends it.
ending ending_after(const function_span& body, long from)
{
    int depth = 0;
    long last = last_body_line(body);
    for (long line = from + 1; line <= last; line++) {
        const auto& words = lines[line].words;
        if (words.empty()) continue;
        const std::string& command = words[0];
        if (command == "if" || command == "ifstring") {
            depth++;
        } else if (command == "endif") {
            if (depth > 0) depth--;
        } else if (command == "endall") {
            depth = 0;
        } else if (command == "else" && depth == 0) {
            // The rest of this block is the other branch: go on after its "endif".
            int nested = 0;
            for (line++; line <= last; line++) {
                const auto& skipped = words_of(line);
                if (skipped.empty()) continue;
                if (skipped[0] == "if" || skipped[0] == "ifstring") nested++;
                else if (skipped[0] == "endall") break;
                else if (skipped[0] == "endif" && nested-- == 0) break;
            }
        } else if (command == "endloop" || command == "until" || may_write(words)) {
            return ending::writes_more;
        } else if (depth == 0 && command == "terminate") {
            return ending::terminate;
        } else if (depth == 0 && command == "break") {
            return words.size() > 1 && words[1] == "false" ? ending::break_false : ending::end;
        }
    }
    return ending::end;
}

// True when text still waiting at `how` is dropped: nothing that runs after function `name`
// of `action` before the prompt writes a line end. A before function that declines hands the
// command on; a specific or general function is followed by the after function (and one that
// declines by the general function, or the error that the general one failed).
bool text_dropped(const std::string& name, const std::string& action, ending how)
{
    const std::string after = parser::action_function_name(parser::action_function::after, action);
    if (how == ending::terminate) return true;
    if (name == after) return true;
    if (how == ending::break_false) return false;
    if (name == parser::action_function_name(parser::action_function::before, action)) return true;
    return !function_exists(after);
}

// Text written without a closing "^" and nothing after it before the prompt, which drops it.
void check_last_text(const function_span& body)
{
    const auto& functions = functions_of(body);
    if (functions.empty()) return;
    std::vector<std::pair<std::string, std::string>> names;  // each function with its action
    for (const world::function_type* function : functions) {
        std::string name = function->name;
        std::string action = action_of_function(name);
        if (action.empty() || called_names.count(name) ||
            name == parser::action_function_name(parser::action_function::fallback, action) ||
            name.find(parser::override_joint) != std::string::npos)
            return;
        names.emplace_back(name, action);
    }
    for (long line = body.header + 1; line <= last_body_line(body); line++) {
        const auto& words = lines[line].words;
        if (words.size() < 2 || (words[0] != "write" && words[0] != "print")) continue;
        std::size_t index = words.size() - 1;
        while (index > 1 && shown_tail(words[index]).empty()) index--;
        std::string tail = shown_tail(words[index]);
        if (!tail.empty() && tail.back() == '^') continue;
        ending how = ending_after(body, line);
        if (how == ending::writes_more) continue;
        bool dropped = true;
        for (const auto& [name, action] : names) dropped = dropped && text_dropped(name, action, how);
        if (!dropped) continue;
        const std::vector<word_place>& places = word_places(line);
        std::string fix;
        if (index < places.size()) {
            const word_place& place = places[index];
            fix = place.quoted ? replaced(line, place.end - 1, place.end - 1, "^")
                               : replaced(line, place.end, place.end, " \"^\"");
        }
        warning(word_span(line, index), "last-text-no-caret",
                "this text does not end with \"^\" and nothing is written after it, so it "
                "waits for a line end that never comes and the prompt drops it",
                {}, fix);
    }
}

}  // namespace

namespace {

std::unordered_map<std::string, action_shape> shapes;  // by action

}  // namespace

void index_action_shapes()
{
    shapes.clear();
    for (long line = 1; line < static_cast<long>(lines.size()); line++) {
        const auto& words = lines[line].words;
        if (lines[line].in_body || words.size() < 2 || words[0] != "grammar" || words.back()[0] != '>') continue;
        action_shape& shape = shapes[words.back().substr(1)];
        int count = 0;
        for (const std::string& word : words) {
            count += word[0] == '*';
            shape.anywhere = shape.anywhere || word == "*anywhere";
        }
        if (count > shape.positions) shape.positions = count;
    }
}

action_shape shape_of(const std::string& action)
{
    auto found = shapes.find(action);
    return found == shapes.end() ? action_shape{} : found->second;
}

std::string action_of_function(const std::string& name)
{
    // The longest prefix first: the general function's "+" begins the others.
    std::size_t longest = 0;
    for (const parser::action_function_type& function : parser::action_function_list()) {
        std::size_t length = std::strlen(function.prefix);
        if (length > longest && name.compare(0, length, function.prefix) == 0 && actions.count(name.substr(length)))
            longest = length;
    }
    if (longest > 0) return name.substr(longest);
    if (name[0] == '+') return "";
    for (std::size_t position = name.find('_'); position != std::string::npos; position = name.find('_', position + 1))
        if (actions.count(name.substr(0, position))) return name.substr(0, position);
    return "";
}

void check_text_lints()
{
    index_action_shapes();
    for (long line = 1; line < static_cast<long>(lines.size()); line++) {
        const auto& words = lines[line].words;
        if (words.empty()) continue;
        // A piece of a line past the line capacity is reported with the line.
        if (line > 1 && lines[line - 1].text.back() != '\n') continue;
        check_quotes(line);
        if (lines[line].in_body) {
            if (words[0] == "write" || words[0] == "print") check_write_items(line);
        } else if (lines[line].text[0] != '{') {
            check_record_texts(line);
        }
    }
    for (const function_span& body : spans) {
        check_noun2(body);
        check_last_text(body);
    }
}

}  // namespace check
