// bodies.cpp: the function bodies, line by line: commands, their words, conditions, values,
// names of functions and text macros, and how the block and loop words pair up.
#include "check/bodies.h"

#include <cstring>
#include <string>
#include <vector>

#include "check/diagnostics.h"
#include "check/names.h"
#include "check/source.h"
#include "check/suggest.h"
#include "interpreter/commands.h"
#include "interpreter/conditions.h"
#include "interpreter/engine.h"
#include "loader/reader.h"
#include "parser/grammar.h"
#include "values/value.h"
#include "world/lookup.h"
#include "world/vocabulary.h"
#include "world/world.h"

namespace check {

// Full names of the functions that bodies run, entered whether or not a declaration exists. The
// set is complete once check_bodies has gone through all spans.
std::unordered_set<std::string> called_names;
// Beginnings such as "open_", noted when a body runs a function of an object that is chosen in
// play. Any function with that beginning may then be the one that runs.
std::unordered_set<std::string> called_prefixes;
bool sets_player = false;

namespace {

using words_type = std::vector<std::string>;

// The words that begin a body line and the fewest words a line of each must have: the block
// and loop words, which the engine performs itself, then the interpreter's own commands.
struct command_form {
    const char* name;
    // The count includes the command itself: "if" has 4 because it needs one triple after it, as
    // in "if a = b".
    std::size_t fewest;
};

const std::vector<command_form>& command_forms()
{
    static const std::vector<command_form> forms = [] {
        std::vector<command_form> all;
        for (const interpreter::block_word_type& word : interpreter::block_word_list())
            all.push_back({word.name, static_cast<std::size_t>(word.fewest_words)});
        for (const interpreter::command_type& command : interpreter::command_list())
            all.push_back({command.name, static_cast<std::size_t>(command.fewest_words)});
        return all;
    }();
    return forms;
}

const word_list numeric_operators = names_of(interpreter::numeric_operator_list());
const word_list string_operators = names_of(interpreter::string_operator_list());

// A keyword that opens or fills declarations: a body line that starts with one of them is
// usually a declaration that a body with no "}" swallowed.
// Declarations that stand on their own line, with what they declare: one of them in a body
// that goes on as a body is a declaration written inside a function.
const std::vector<std::string> standalone_declarations = {"variable", "constant", "synonym",
                                                          "filter", "grammar"};

std::string declared_outside(const std::string& keyword)
{
    if (keyword == "filter") return "filtered words";
    if (keyword == "grammar") return "grammar statements";
    return keyword + "s";
}

// The first line from `first` to `last` that opens a function or a record (a body that
// reaches it has swallowed declarations), or one past `last`.
long opening_line(long first, long last)
{
    for (long line = first; line <= last; line++) {
        const source_line& source = lines[line];
        if (source.words.empty()) continue;
        const std::string& keyword = source.words[0];
        if (source.text[0] == '{' ||
            ((keyword == "object" || keyword == "location") && source.text[0] == keyword[0]))
            return line;
    }
    return last + 1;
}

bool is_declaration_word(const std::string& word)
{
    const loader::keyword_type* keyword = loader::find_keyword(word.c_str());
    return keyword && keyword->role != loader::keyword_role::ignored;
}

const word_list& command_names()
{
    static const word_list names = names_of(std::span<const command_form>(command_forms()));
    return names;
}

// One of the noun cells noun1..noun4, as the interpreter's word index knows them.
bool is_noun_cell(const std::string& word)
{
    const world::word_meaning* meaning = world::meaning_of(word.c_str());
    return meaning && meaning->object >= world::object_word::noun1 && meaning->object <= world::object_word::noun4;
}

// The function being checked.
struct body_context {
    // Points at the span that check_span was given, and is valid while that call runs.
    const function_span* span = nullptr;
    std::string name;                         // the first name on its header, for messages
    bool has_self = false;                    // some name on the header belongs to a record
    // An index into lines, as are the line numbers kept in pairing. Messages that quote such a
    // number in their text convert it with physical_line first.
    long line = 0;
    long proxy_line = 0;                      // the last "proxy" line so far
    std::string action;                       // the action whose function this is, or empty
};

// The check functions share this one record instead of passing it along. check_span resets it for
// each function and moves its line forward before any command is checked.
body_context body;

// The span of `word` on the line being checked (of `part` inside it when given); the whole
// line for no word.
span body_span(const std::string& word = "", const std::string& part = "")
{
    return word.empty() ? span{body.line, 0, 0} : find_word(body.line, word, part);
}

void body_error(const char* code, const std::string& text, const std::string& word = "",
                const std::string& part = "")
{
    error(body_span(word, part), code, text);
}

// A misspelt `typed`, which is `word` on the line or a part of it.
void body_misspelling(severity kind, const char* code, const std::string& text,
                      const std::string& word, const std::string& typed,
                      const word_list& candidates)
{
    report_misspelling(body_span(word, typed == word ? "" : typed), kind, code, text, typed,
                       candidates);
}

// What an object reference names without play: a record, a noun cell or the player, or
// nothing. "self" in a function that belongs to no record is reported.
enum class reference { none, known, self_in_global };

// The words with a fixed meaning are tried before the labels. A label number of 0 means that no
// object has that label.
reference object_reference(const std::string& word)
{
    if (is_noun_cell(word) || word == "player" || word == "here") return reference::known;
    if (word == "self") return body.has_self ? reference::known : reference::self_in_global;
    return label_number(word) != 0 ? reference::known : reference::none;
}

// "self" in `word` (self, self(mass), self.examine, self{the}) of a function of no record.
void report_self_in_global(const std::string& word)
{
    body_error("self-in-global",
               "\"self\" in the global function \"" + body.name + "\" names no object", word,
               "self");
}

// Declared ahead because the two functions call each other: an element reference has an index that
// is itself a value.
bool check_value(const std::string& word);

// An element reference such as lamp(mass): true when `word` has that form (whatever its
// parts name); its parts are checked and reported here.
bool check_element_reference(const std::string& word)
{
    std::string part, index;
    if (word.find(' ') != std::string::npos || !split_element(word, part, index)) return false;
    reference object = object_reference(part);
    if (object == reference::self_in_global) {
        report_self_in_global(word);
        return true;
    }
    if (object == reference::none && values::variable_resolve(part.c_str()) == nullptr) {
        body_misspelling(severity::error, "unknown-object",
                         "\"" + word + "\": \"" + part + "\" names no object or variable", word,
                         part, label_names());
        return true;
    }
    if (!check_value(index)) return true;
    int element = world::element_resolve(index.c_str());
    world::constant_type* constant = values::constant_resolve(index.c_str());
    if (element == -1 && constant == nullptr && values::validate(index.c_str())) {
        std::int32_t number = values::read_integer(index.c_str());
        if (number < 0 || number >= world::element_count)
            body_error("element-range",
                       "element index " + index + " in \"" + word + "\" is out of range (0 to " +
                           std::to_string(world::element_count - 1) + ")",
                       word, index);
    } else if (constant && (constant->value < 0 || constant->value >= world::element_count)) {
        body_error("element-range",
                   "element index \"" + index + "\" in \"" + word + "\" is out of range (" +
                       std::to_string(constant->value) + ")",
                   word, index);
    }
    return true;
}

// Check a value word as value resolution would take it; false (after a report) when it
// names nothing.
bool check_value(const std::string& word)
{
    const char* text = word.c_str();
    if (is_one_of(fixed_value_words(), word)) return true;
    if (values::constant_resolve(text) || values::variable_resolve(text)) return true;
    if (word.find_first_of("()") != std::string::npos && check_element_reference(word)) return true;
    if (world::attribute_resolve(text) != 0) return true;
    reference object = object_reference(word);
    if (object == reference::known) return true;
    if (object == reference::self_in_global) {
        report_self_in_global(word);
        return false;
    }
    if (world::element_resolve(text) != -1 || world::direction_resolve(text) != -1) return true;
    if (values::validate(text)) return true;
    std::string cut = word.substr(0, world::name_capacity);
    if (word.size() > cut.size() &&
        (values::variable_resolve(cut.c_str()) || values::constant_resolve(cut.c_str()) || label_number(cut)))
        body_error("cut-name",
                   "\"" + word + "\" names nothing: the name was declared longer than " +
                       std::to_string(world::name_capacity) + " characters and kept as \"" + cut +
                       "\"",
                   word);
    else
        body_misspelling(severity::error, "unknown-value",
                         "\"" + word +
                             "\" names nothing: no variable, constant, object, attribute, "
                             "element or direction",
                         word, word, value_word_names());
    return false;
}

// A function name run by "execute" or "break": report one that no declaration provides,
// and note it for the reachability check.
void check_function_name(const std::string& name)
{
    std::string copy = name.substr(0, world::function_name_capacity);
    std::size_t dot = copy.find('.');
    if (dot != std::string::npos) {
        std::string part = copy.substr(0, dot), function = copy.substr(dot + 1);
        int number = 0;
        if (part == "self") {
            if (!body.has_self) {
                report_self_in_global(name);
                return;
            }
            number = body.span->self;
        } else {
            number = label_number(part);
        }
        if (number != 0) {
            std::string full = function + "_" + world::object[number]->label;
            called_names.insert(full);
            if (!function_exists(full))
                body_error("unknown-function",
                           "\"" + name + "\" runs \"" + full + "\", which is not declared" +
                               did_you_mean(full, function_names()),
                           name);
            return;
        }
        if (is_noun_cell(part) || part == "here" || part == "player" ||
            values::variable_resolve(part.c_str())) {
            // Which object it is, only play decides: some object must have the function.
            called_prefixes.insert(function + "_");
            if (!function_with_prefix(function + "_"))
                body_error("unknown-function",
                           "no object has a function \"" + function + "\", so \"" + name +
                               "\" runs nothing",
                           name);
            return;
        }
        // A part that names nothing leaves the name to be searched as it stands.
    }
    called_names.insert(copy);
    if (!function_exists(copy))
        body_misspelling(severity::error, "unknown-function",
                         "no function \"" + copy + "\" is declared", name, copy, function_names());
}

// A word where a triple should begin that reads as a joiner of triples: "and" or "or",
// unless the game declares it as a name.
bool is_joiner(const std::string& word)
{
    return (word == "and" || word == "or") && !values::variable_resolve(word.c_str()) &&
           !values::constant_resolve(word.c_str()) && label_number(word) == 0;
}

// "and" or "or" at word `index` of a condition: a line holds triples one after the other,
// either of which makes it true. The fix writes "or" away and "and" as two nested "if"s.
void report_joiner(const words_type& words, std::size_t index)
{
    const std::string& joiner = words[index];
    finding found{word_span(body.line, index), severity::error, "", "", {}, ""};
    std::string text = text_of(body.line);
    std::size_t before = static_cast<std::size_t>(found.where.column - 1);
    std::size_t after = static_cast<std::size_t>(found.where.end - 1);
    std::string head = text.substr(0, before);
    head.erase(head.find_last_not_of(" \t,:") + 1);
    std::string tail = text.substr(after);
    tail.erase(0, tail.find_first_not_of(" \t,:"));
    if (joiner == "or") {
        found.code = "condition-or";
        found.text = "\"or\" is no word of a condition: triples written one after the other "
                     "already make it true when either holds";
        found.fix = head + " " + tail;
    } else {
        found.code = "condition-and";
        found.text = "\"and\" is no word of a condition: the triples of a line are joined only by "
                     "\"or\", written one after the other; for both to hold, nest a second \"" +
                     words[0] + "\" inside the first, each with its own \"endif\"";
        if (words[0] != "until") {
            std::string indent = text.substr(0, text.find_first_not_of(" \t"));
            found.fix = head + "\n" + indent + words[0] + " " + tail;
        }
    }
    report(std::move(found));
}

void check_condition(const words_type& words, bool string_condition)
{
    std::size_t index = 1;
    for (; index + 2 < words.size(); index += 3) {
        if (index > 1 && is_joiner(words[index])) {
            report_joiner(words, index);
            index++;
            if (index + 2 >= words.size()) break;
        }
        const std::string& left = words[index];
        const std::string& op = words[index + 1];
        const std::string& right = words[index + 2];
        const auto& operators = string_condition ? string_operators : numeric_operators;
        if (!is_one_of(operators, op))
            report_misspelling(word_span(body.line, index + 1), severity::error, "unknown-operator",
                               "unknown condition operator \"" + op + "\"", op, operators);
        if (string_condition) {
            for (std::size_t operand : {index, index + 2})
                if (is_noun_cell(words[operand]) || words[operand] == "self" ||
                    words[operand] == "here" || words[operand] == "player")
                    warning(word_span(body.line, operand), "ifstring-word",
                            "\"ifstring\" compares the word \"" + words[operand] +
                                "\" itself, not what it names");
            continue;
        }
        bool known = check_value(left);
        known = check_value(right) && known;
        if ((op == "is" || op == "isnt") && known && !is_one_of(scope_words(), right))
            report_misspelling(word_span(body.line, index + 2), severity::warning, "unknown-scope",
                               "\"" + right + "\" is no scope word, so \"" + op +
                                   "\" tests \"*present\"",
                               right, scope_words());
        if ((op == "grandof" || op == "!grandof") &&
            (left == "here" || (label_number(left) && world::has_attribute(label_number(left), world::LOCATION))))
            warning(word_span(body.line, index, index + 1),
                    "grandof-location",
                    "\"" + left + " " + op +
                        "\" tests a location, whose VISITED and "
                        "OUTDOORS bits are CLOSED and CONCEALING: test \"X(parent) = " +
                        left + "\" instead (guide section 14)");
    }
    std::size_t left_over = index < words.size() ? words.size() - index : 0;
    if (left_over > 0)
        warning(word_span(body.line, index, words.size() - 1),
                "condition-leftover",
                left_over == 1
                    ? "the last word of the condition makes no triple and is ignored"
                    : "the last two words of the condition make no triple and are ignored");
}

void check_macro(const std::string& word)
{
    std::size_t brace = word.find_first_of("{}");
    if (brace == std::string::npos || brace == 0) return;
    std::string part = word.substr(0, brace);
    std::size_t end = word.find_first_of("{}", brace + 1);
    std::string macro = word.substr(brace + 1, end == std::string::npos ? std::string::npos : end - brace - 1);
    reference object = object_reference(part);
    if (object == reference::self_in_global) {
        report_self_in_global(word);
        return;
    }
    if (object == reference::none && values::variable_resolve(part.c_str()) == nullptr) {
        body_misspelling(severity::error, "unknown-object",
                         "text macro \"" + word + "\": \"" + part +
                             "\" names no object, so the word is written as it stands",
                         word, part, label_names());
        return;
    }
    if (!is_one_of(macro_names(), macro))
        body_misspelling(severity::error, "unknown-macro",
                         "unknown text macro \"" + macro + "\" in \"" + word +
                             "\", which is written as it stands",
                         word, macro, macro_names());
}

void check_set(const words_type& words)
{
    const std::string& container = words[1];
    const char* text = container.c_str();
    if (container == "player") sets_player = true;
    bool assignable = values::variable_resolve(text) || is_noun_cell(container) ||
                      container == "player" || container == "here";
    if (!assignable && container.find_first_of("()") != std::string::npos)
        assignable = check_element_reference(container);
    if (!assignable) {
        if (values::constant_resolve(text))
            body_error("unassignable",
                       "\"set\" of the constant \"" + container + "\": constants cannot be set",
                       container);
        else if (label_number(container))
            body_error("unassignable",
                       "\"set\" of the label \"" + container + "\": labels cannot be set",
                       container);
        else
            body_misspelling(severity::error, "unassignable",
                             "\"set\" of \"" + container +
                                 "\", which is no variable, element or noun cell",
                             container, container, variable_and_constant_names());
    }
    const std::string& op = words[2];
    if (op.empty() || std::strchr("+-*/=", op[0]) == nullptr)
        error(word_span(body.line, 2), "set-operator",
              "illegal operator \"" + op + "\" (the first character must be + - * / or =)");
    check_value(words[3]);
    if (op[0] == '/' && values::validate(words[3].c_str()) && values::read_integer(words[3].c_str()) == 0)
        error(word_span(body.line, 3), "division-by-zero", "division by zero");
}

void check_ensure(const words_type& words)
{
    if (world::attribute_resolve(words[3].c_str()) == 0)
        report_misspelling(word_span(body.line, 3), severity::error, "unknown-attribute",
                           "unknown attribute \"" + words[3] + "\"", words[3], attribute_names());
    reference object = object_reference(words[1]);
    if (object == reference::self_in_global) report_self_in_global(words[1]);
    else if (object == reference::none && values::variable_resolve(words[1].c_str()) == nullptr)
        report_misspelling(word_span(body.line, 1), severity::error, "unknown-object",
                           "\"ensure\" of \"" + words[1] + "\", which names no object", words[1],
                           label_names());
    if (words[2] != "has" && words[2] != "hasnt")
        report_misspelling(word_span(body.line, 2), severity::error, "ensure-operator",
                           "\"ensure\" needs \"has\" or \"hasnt\", not \"" + words[2] +
                               "\"; the line does nothing",
                           words[2], {"has", "hasnt"});
}

void check_move(const words_type& words)
{
    for (std::size_t index : {std::size_t{1}, std::size_t{3}}) {
        const std::string& target = words[index];
        if (!check_value(target)) continue;
        bool zero = target == "nowhere" || target == "null" || target == "false" ||
                    (values::validate(target.c_str()) && values::read_integer(target.c_str()) == 0);
        if (zero)
            error(word_span(body.line, index), "move-nowhere",
                  "\"move\" with \"" + target + "\", which is 0: the move is refused");
    }
}

// "break 0" or "break flase": a result meant, a function named. True when reported.
bool check_break_value(const std::string& word)
{
    if (function_exists(word)) return false;
    std::string meant = nearest(word, {"true", "false"});
    if (!word.empty() && values::validate(word.c_str()))
        meant = values::read_integer(word.c_str()) == 0 ? "false" : "true";
    if (meant.empty()) return false;
    span where = word_span(body.line, 1);
    error(where, "break-value",
          "\"break " + word + "\" runs a function named \"" + word +
              "\", which is not declared, and the body goes on: a function ends with "
              "\"break false\" (result 0) or \"break true\" (result 1)",
          {}, replaced(where, meant));
    return true;
}

// One performed-or-skipped line of a body: its command and its words.
void check_command(const words_type& words)
{
    const std::string& command = words[0];
    const command_form* form = nullptr;
    for (const command_form& candidate : command_forms())
        if (command == candidate.name) form = &candidate;
    if (form == nullptr) {
        if (command[0] == '}')
            body_error("indented-close",
                       "\"}\" after a blank does not end the body: it must be the first character "
                       "of the line",
                       command);
        else
            body_misspelling(severity::error, "unknown-command",
                             "unknown command \"" + command + "\"", command, command,
                             command_names());
        return;
    }
    if (words.size() < form->fewest) {
        body_error("missing-words", "\"" + command + "\" needs at least " +
                                        std::to_string(form->fewest - 1) +
                                        (form->fewest == 2 ? " word" : " words") + " after it");
        return;
    }
    if (command == "if" || command == "until") check_condition(words, false);
    else if (command == "ifstring") check_condition(words, true);
    else if (command == "set") check_set(words);
    else if (command == "ensure") check_ensure(words);
    else if (command == "move") check_move(words);
    else if (command == "travel") {
        if (world::direction_resolve(words[1].c_str()) == -1)
            report_misspelling(word_span(body.line, 1), severity::error, "unknown-direction",
                               "\"" + words[1] + "\" is no direction", words[1], direction_names());
    } else if (command == "execute" || (command == "break" && words.size() > 1 &&
                                        words[1] != "true" && words[1] != "false")) {
        if (command == "break" && check_break_value(words[1])) return;
        check_function_name(words[1]);
        if (words.size() > 2) check_value(words[2]);
    } else if (command == "points") {
        const std::string& number = words[1];
        std::size_t digit = number[0] == '-' || number[0] == '+' ? 1 : 0;
        if (digit >= number.size() || number[digit] < '0' || number[digit] > '9')
            warning(word_span(body.line, 1), "points-number",
                    "\"points " + number +
                        "\": points takes a number written out, so the score grows by 0");
    } else if (command == "write" || command == "print") {
        for (std::size_t index = 1; index < words.size(); index++) check_macro(words[index]);
    } else if (command == "proxy") {
        body.proxy_line = body.line;
        // The proxied command builds the function names again, the after function among
        // them, so the after function that ends this action's command is the proxied one's.
        const std::string after = parser::action_function_name(parser::action_function::after, body.action);
        if (!body.action.empty() && function_exists(after))
            warning(word_span(body.line, 0), "proxy-after",
                    "\"proxy\" in a function of the action \"" + body.action +
                        "\": the command then ends with the after function of the proxied command, "
                        "not \"" + after + "\" (guide section 8, proxy)");
    } else if (command == "override" && body.proxy_line != 0) {
        warning(span{body.line, 0, 0}, "override-after-proxy",
                "\"override\" after the \"proxy\" on line " +
                    std::to_string(physical_line(body.proxy_line)) +
                    " runs the override or default function of the proxied command",
                {{word_span(body.proxy_line, 0), "the \"proxy\" is here"}});
    }
}

// How the block and loop words of one body pair up. The "if"s are paired twice: as the engine
// pairs them, each "endif" with the innermost open "if", which says whether some lack their
// "endif"; and as their indentation pairs them, which says which ones.
struct aligned_if {
    long line;
    std::size_t indent;  // blanks and tabs before its word
};
struct inner_if {
    long line;     // an "if" without its own "endif"
    long closing;  // the "else" or "endif" that it takes
    long outer;    // the "if" that the word lines up with
};
struct pairing {
    std::vector<long> open_ifs;               // the "if"s not yet closed, the innermost last
    std::vector<aligned_if> aligned_ifs;      // the same, paired by their indentation
    std::vector<inner_if> inner_ifs;          // found by the indentation since the last "endall"
    // Stays set after "until", so a second "until" is accepted for the same "repeat". Whether one
    // is still open is kept apart, in repeat_closed.
    long repeat_line = 0;                     // last "repeat" (0 for none)
    bool repeat_closed = true;
    long loop_line = 0;                       // the "loop" still open (0 for none)
};

std::size_t indent_of(long line)
{
    std::size_t indent = lines[line].text.find_first_not_of(" \t");
    return indent == std::string::npos ? 0 : indent;
}

// An "else" or "endif" on `line` that lines up with an outer open "if" rather than the
// innermost one: the "if"s inside that outer one have no "endif" of their own. They are noted
// and taken off the indentation's pairing, so that the word pairs with the outer one.
void close_inner_ifs(pairing& blocks, long line)
{
    auto& open = blocks.aligned_ifs;
    std::size_t indent = indent_of(line);
    if (open.empty() || open.back().indent == indent) return;
    std::size_t outer = open.size() - 1;
    while (outer > 0 && open[outer - 1].indent != indent) outer--;
    if (outer == 0) return;
    outer--;
    for (std::size_t inner = outer + 1; inner < open.size(); inner++)
        blocks.inner_ifs.push_back({open[inner].line, line, open[outer].line});
    open.resize(outer + 1);
}

void pair_block_word(pairing& blocks, const std::string& command)
{
    long line = body.line;
    if (command == "if" || command == "ifstring") {
        blocks.open_ifs.push_back(line);
        blocks.aligned_ifs.push_back({line, indent_of(line)});
    } else if (command == "endif") {
        close_inner_ifs(blocks, line);
        if (!blocks.aligned_ifs.empty()) blocks.aligned_ifs.pop_back();
        if (blocks.open_ifs.empty())
            warning(word_span(line, 0), "unopened-block", "\"endif\" without an open \"if\"");
        else blocks.open_ifs.pop_back();
    } else if (command == "else") {
        close_inner_ifs(blocks, line);
        if (blocks.open_ifs.empty())
            error(word_span(line, 0), "unopened-block",
                  "\"else\" without an open \"if\": the lines after it are skipped");
    } else if (command == "endall") {
        blocks.open_ifs.clear();
        blocks.aligned_ifs.clear();
        blocks.inner_ifs.clear();
    } else if (command == "repeat") {
        blocks.repeat_line = line;
        blocks.repeat_closed = false;
    } else if (command == "until") {
        if (blocks.repeat_line == 0)
            error(word_span(line, 0), "unopened-block", "\"until\" without a \"repeat\" before it");
        blocks.repeat_closed = true;
    } else if (command == "loop") {
        if (blocks.loop_line != 0)
            error(word_span(line, 0), "nested-loop",
                  "\"loop\" inside the \"loop\" of line " +
                      std::to_string(physical_line(blocks.loop_line)) +
                      ": the outer \"endloop\" will find no loop",
                  {{word_span(blocks.loop_line, 0), "the outer \"loop\""}});
        blocks.loop_line = line;
    } else if (command == "endloop") {
        if (blocks.loop_line == 0)
            error(word_span(line, 0), "unopened-block", "\"endloop\" without a \"loop\" before it");
        blocks.loop_line = 0;
    }
}

// The "if"s left without "endif" at the end of a body. When the indentation accounts for as
// many as the engine leaves open, it names them: an inner "if" whose "endif" lines up with an
// outer one is reported by its own line rather than the outer one's.
void report_unclosed_ifs(const pairing& blocks)
{
    if (blocks.open_ifs.empty()) return;
    if (blocks.inner_ifs.size() + blocks.aligned_ifs.size() != blocks.open_ifs.size()) {
        for (long line : blocks.open_ifs)
            warning(word_span(line, 0), "unclosed-block",
                    "\"" + words_of(line)[0] + "\" without \"endif\"");
        return;
    }
    for (const inner_if& inner : blocks.inner_ifs) {
        const std::string& closing = words_of(inner.closing)[0];
        warning(word_span(inner.line, 0), "unclosed-block",
                "\"" + words_of(inner.line)[0] + "\" without \"endif\": the \"" + closing +
                    "\" of line " + std::to_string(physical_line(inner.closing)) +
                    " lines up with the \"" + words_of(inner.outer)[0] + "\" of line " +
                    std::to_string(physical_line(inner.outer)) +
                    (closing == "endif" ? " but closes this one" : " but belongs to this one"),
                {{word_span(inner.closing, 0), "the \"" + closing + "\" that this \"if\" takes"},
                 {word_span(inner.outer, 0), "the outer \"if\", left open"}});
    }
    for (const aligned_if& open : blocks.aligned_ifs)
        warning(word_span(open.line, 0), "unclosed-block",
                "\"" + words_of(open.line)[0] + "\" without \"endif\"");
}

void finish_pairing(const pairing& blocks)
{
    report_unclosed_ifs(blocks);
    if (!blocks.repeat_closed)
        warning(word_span(blocks.repeat_line, 0), "unclosed-block", "\"repeat\" without \"until\"");
    if (blocks.loop_line != 0)
        warning(word_span(blocks.loop_line, 0), "unclosed-block", "\"loop\" without \"endloop\"");
}

// The action that function `name` belongs to: A for "+before_A", "+A" and a specific
// function "A_..." of an action A of the grammar; empty for any other function.
std::string action_of(const std::string& name)
{
    const std::string before = parser::action_function_name(parser::action_function::before, "");
    const std::string general = parser::action_function_name(parser::action_function::general, "");
    if (name.rfind(before, 0) == 0 && actions.count(name.substr(before.size()))) return name.substr(before.size());
    if (name.rfind(general, 0) == 0)
        return actions.count(name.substr(general.size())) ? name.substr(general.size()) : "";
    for (std::size_t position = name.find('_'); position != std::string::npos;
         position = name.find('_', position + 1))
        if (actions.count(name.substr(0, position))) return name.substr(0, position);
    return "";
}

// functions_at is keyed by the offset at which the header line ends, and one header can declare
// several functions; the first gives the name. Without an entry, the first word of the header
// serves, with its "{" still on it.
std::string header_name(const function_span& span)
{
    auto found = functions_at.find(lines[span.header].end_offset);
    if (found != functions_at.end() && !found->second.empty()) return found->second.front()->name;
    return words_of(span.header)[0];
}

void check_span(const function_span& span)
{
    body = body_context{};
    body.span = &span;
    body.name = header_name(span);
    auto found = functions_at.find(lines[span.header].end_offset);
    if (found != functions_at.end())
        for (const world::function_type* function : found->second) {
            if (function->self != 0) body.has_self = true;
            if (body.action.empty()) body.action = action_of(function->name);
        }

    const auto& header = words_of(span.header);
    for (std::size_t index = 0; index < header.size(); index++) {
        std::string name = index == 0 ? header[0].substr(1) : header[index];
        std::size_t room = name[0] == '+' ? world::function_name_capacity : loader::function_part_capacity;
        if (name.size() > room)
            warning(word_span(span.header, index), "long-name",
                    "the function name \"" + name + "\" is longer than " + std::to_string(room) +
                        " characters and is cut");
    }
    if (header[0] == "{")
        warning(word_span(span.header, 0), "blank-after-brace",
                "blank after \"{\": the header also names the function \"_" +
                    std::string(span.self ? world::object[span.self]->label : "") +
                    "\" of an empty name");

    pairing blocks;
    bool swallow_reported = false;
    long end = span.closed ? span.last - 1 : span.last;
    bool swallows = opening_line(span.header + 1, end) <= end;
    for (long line = span.header + 1; line <= end; line++) {
        const source_line& source = lines[line];
        if (source.words.empty()) continue;
        body.line = line;
        const std::string& command = source.words[0];
        bool header_inside = source.text[0] == '{';
        bool declaration = is_declaration_word(command) && source.text[0] == command[0];
        bool standalone = is_one_of(standalone_declarations, command);
        if ((header_inside || declaration) && (!standalone || swallows)) {
            if (!swallow_reported)
                error(word_span(span.header, 0), "unclosed-body",
                      "the body of \"" + body.name + "\" has no \"}\" before line " +
                          std::to_string(source.physical) + " (\"" + command +
                          "\"), which it swallows with what follows up to line " +
                          std::to_string(physical_line(span.last)),
                      {{word_span(line, 0), "read as a line of the body, not as a declaration"}});
            swallow_reported = true;
            continue;
        }
        if (standalone) {
            error(word_span(line, 0), "declaration-in-body",
                  "\"" + command + "\" inside the body of \"" + body.name +
                      "\" declares nothing: " + declared_outside(command) +
                      " are declared outside functions, and when the function runs the line is an "
                      "unknown command",
                  {{word_span(span.header, 0),
                    "the function begins here; declare it above this line"}});
            continue;
        }
        pair_block_word(blocks, command);
        check_command(source.words);
    }
    finish_pairing(blocks);
    if (!span.closed && !swallow_reported && unread_last_line.empty())
        warning(word_span(span.header, 0), "unclosed-body",
                "the body of \"" + body.name +
                    "\" is never closed; it ends at the end of the file");
}

}  // namespace

// The results of an earlier run are cleared first. The two sets and sets_player describe the whole
// program once the loop has ended, so what reads them has to run afterwards.
void check_bodies()
{
    called_names.clear();
    called_prefixes.clear();
    sets_player = false;
    for (const function_span& span : spans) check_span(span);
}

bool split_element(const std::string& word, std::string& part, std::string& index)
{
    std::size_t open = word.find_first_of("()");
    if (open == std::string::npos) return false;
    std::size_t close = word.find_first_of("()", open + 1);
    part = word.substr(0, open);
    index =
        word.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    return true;
}

}  // namespace check
