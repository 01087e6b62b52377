// game.cpp: checks over the whole game: lines, declarations, grammar, and functions that
// nothing runs.
#include "check/game.h"

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "check/bodies.h"
#include "check/diagnostics.h"
#include "check/names.h"
#include "check/source.h"
#include "check/suggest.h"
#include "control/meta.h"
#include "interpreter/engine.h"
#include "loader/reader.h"
#include "parser/grammar.h"
#include "parser/tokenizer.h"
#include "world/lookup.h"
#include "world/vocabulary.h"
#include "world/world.h"

namespace check {

namespace {

using parser::action_function;
using parser::action_function_name;

// Reader line of each record's declaration, by record number.
std::vector<long> record_lines()
{
    std::vector<long> found(1, 0);
    for (long line = 1; line < static_cast<long>(lines.size()); line++)
        if (declares_record(lines[line])) found.push_back(line);
    return found;
}

// Looks at the range A to Z alone, so the bytes of an accented UTF-8 letter do not count as
// capitals; an empty word gives false.
bool has_capital(const std::string& word)
{
    for (char c : word)
        if (c >= 'A' && c <= 'Z') return true;
    return false;
}

// A statement whose first word one of the interpreter's own commands takes first: those
// are tested before the grammar, on the first eight letters like every player word.
void check_meta_word(long line, const std::string& first)
{
    // The first command that takes the word ends the search, so a statement gets at most one of
    // these warnings even if several commands would match.
    for (const control::meta_command_type& meta : control::meta_command_list()) {
        const std::string command = meta.name;
        if (!parser::words_match(first.c_str(), meta.name)) continue;
        warning(word_span(line, 1), "meta-command",
                "the interpreter's own command \"" + command + "\" takes the word \"" + first +
                    "\" before the grammar, so this statement never matches");
        return;
    }
    // Searching backwards from position 0 can only match at the very start, so this is a "begins
    // with" test. It is reached only when no listed command took the word.
    if (first.rfind(control::version_prefix, 0) == 0)
        warning(word_span(line, 1), "meta-command",
                std::string("the interpreter shows its version for every word that begins with \"") +
                    control::version_prefix + "\", so this statement never matches");
}

// Reads words[1] straight away, so the caller must pass a statement of at least two words;
// check_grammar skips shorter ones. The loop judges each word by its first character, while the
// questions about the whole statement (object positions, an action) wait until after it.
void check_statement_words(long line, const std::vector<std::string>& words)
{
    check_meta_word(line, words[1]);
    int objects_positions = 0;
    for (std::size_t index = 1; index < words.size(); index++) {
        const std::string& word = words[index];
        bool last = index + 1 == words.size();
        // An action word leaves the loop body here, so the length, scope and capital tests below
        // never see it. In "grammar get >take now" the action is word 2 of 0 to 3, and the error
        // spans word 3, the part after it.
        if (word[0] == '>') {
            if (!last)
                error(word_span(line, index + 1, words.size() - 1),
                      "words-after-action",
                      "words after the action \"" + word + "\" can never be matched");
            continue;
        }
        // Stands before the choice by first character and does not end the round, so an overlong
        // word can get this warning and one of those below. The length is in bytes.
        if (static_cast<int>(word.size()) > world::name_capacity)
            warning(word_span(line, index), "long-name",
                    "grammar word \"" + word + "\" is longer than " +
                        std::to_string(world::name_capacity) + " characters and is cut");
        // The order of these branches decides the message: a scope or dollar word with a capital
        // is reported as a misspelling with a suggestion, and only plain words get to the test for
        // capitals.
        if (word[0] == '*') {
            // Counted before the word is looked up, because an unknown scope word still takes an
            // object position, as "*present".
            objects_positions++;
            if (!is_one_of(scope_words(), word))
                report_misspelling(word_span(line, index), severity::warning, "unknown-scope",
                                   "\"" + word + "\" is no scope word; it is taken as \"*present\"",
                                   word, scope_words());
        } else if (word[0] == '$') {
            if (word != "$text" && word != "$integer")
                report_misspelling(word_span(line, index), severity::warning, "unknown-dollar-word",
                                   "\"" + word +
                                       "\" is neither \"$text\" nor \"$integer\", so the player "
                                       "must type it as it stands",
                                   word, {"$text", "$integer"});
        } else if (has_capital(word)) {
            error(word_span(line, index), "capital-letters",
                  "grammar word \"" + word +
                      "\" has capital letters and can never match: the player's commands are "
                      "lower-cased");
        }
    }
    if (objects_positions > world::noun_cells)
        warning(line, "too-many-positions",
                "more than four object positions: the fifth object is looked for but not kept");
    bool has_action = false;
    // Accepts an action at whatever place it stands, not just the last, so "grammar get >take now"
    // gets the error about the words after the action and not a second one that the action is
    // missing.
    for (std::size_t index = 1; index < words.size(); index++) has_action = has_action || words[index][0] == '>';
    if (!has_action)
        error(line, "missing-action",
              "grammar statement without an action (a last word beginning with \">\")");
}

// A statement that an earlier "$text" at one of its places hides: the matcher takes the
// first alternative that accepts a word, and "$text" accepts every word.
void check_shadowing(long line, const std::vector<std::string>& words)
{
    // Walks the grammar tree in step with the statement: siblings are the alternatives for one
    // place, tried in order, and the children of the matching node are the alternatives for the
    // next place.
    world::grammar_type* node = world::grammar_table;
    for (std::size_t index = 1; index < words.size() && node; index++) {
        const std::string& word = words[index];
        // Coming to the action means that no place before it was hidden, so there is nothing to
        // report.
        if (word[0] == '>') return;
        for (; node; node = node->next_sibling) {
            // The word is cut to the name capacity before comparing, since the table holds grammar
            // words cut that way; a full comparison would miss the node of a long word. This test
            // comes before the one for "$text" so that a statement which itself has "$text" here
            // finds its own node and is not called hidden. For "say hello >greet", a "$text" node
            // before "hello" under "say" gives the warning, and one after it is never looked at.
            if (word.compare(0, world::name_capacity, node->text()) == 0) break;
            if (std::string(node->text()) == "$text") {
                warning(word_span(line, index), "grammar-hidden",
                        "this statement never matches: an earlier \"$text\" at its place takes "
                        "every word (guide section 7, Matching)");
                return;
            }
        }
        // When the siblings run out without a match, node is null and the outer loop ends with no
        // warning.
        if (node) node = node->first_child;
    }
}

// `action` comes without its ">". The line must be the statement that ends with it, because both
// messages point at the last word of the line.
void check_action(long line, const std::string& action)
{
    const std::string general = action_function_name(action_function::general, action);
    // The warning needs a function whose name begins with the action and "_", as well as the equal
    // name. That same condition makes the test below return, so an action warned about here is not
    // also reported as unhandled.
    for (const interpreter::record_function_type& record : interpreter::record_function_list())
        if (action == record.part && function_with_prefix(action + "_"))
            warning(word_span(line, words_of(line).size() - 1), "record-function-action",
                    "an action named \"" + action + "\" runs the \"" + action +
                        "\" function of the player's location directly, instead of \"" + general +
                        "\" (guide section 7, The functions of an action)");
    // One of the four kinds is enough: general, before, fallback, or a function named after the
    // action and a label. An after function by itself does not count as handling the action.
    if (function_exists(general) || function_exists(action_function_name(action_function::before, action)) ||
        function_exists(action_function_name(action_function::fallback, action)) || function_with_prefix(action + "_"))
        return;
    error(word_span(line, words_of(line).size() - 1), "unhandled-action",
          "no function handles the action \"" + action + "\": declare \"" + general + "\"");
}

}  // namespace

void check_lines()
{
    // Reader lines are numbered from 1, so element 0 is passed over here and in the other loops
    // over `lines`.
    for (long line = 1; line < static_cast<long>(lines.size()); line++) {
        const source_line& source = lines[line];
        bool cut = source.text.back() != '\n';
        if (cut && (line == 1 || lines[line - 1].text.back() == '\n'))
            warning(line, "long-line",
                    "line longer than " + std::to_string(world::line_capacity - 1) +
                        " characters: the interpreter reads it in pieces, as several lines");
        // dropped_start is an offset from 0 and columns count from 1, hence the added 1: three
        // dropped bytes at offset 10 give column 11 and end 14.
        if (!source.dropped.empty())
            warning(span{line, source.dropped_start + 1,
                         source.dropped_start + 1 + static_cast<int>(source.dropped.size())},
                    "too-many-words",
                    "more than " + std::to_string(parser::max_words) + " words: the words from \"" +
                        source.dropped + "\" on are dropped");
    }
    // The unread line is not in `lines`, so it is given the number after the last one that is.
    if (!unread_last_line.empty())
        warning(static_cast<long>(lines.size()), "no-final-line-feed",
                "the last line has no line feed, so the interpreter never reads it");
}

void check_declarations()
{
    std::vector<long> declared = record_lines();
    if (world::objects < 2)
        error(span{1, 1, 1}, "too-few-records",
              "a game needs at least one object for the player and one location; the interpreter "
              "stops at start-up (status 43)");

    std::unordered_map<std::string, std::size_t> first_of_label;
    const auto records = static_cast<std::size_t>(world::objects);
    // Bounded by both counts, because the records come from the loaded world and their lines from
    // a separate pass over the source; neither may be indexed past its end.
    for (std::size_t number = 1; number <= records && number < declared.size(); number++) {
        std::string label = world::object[number]->label;
        // emplace leaves an existing entry alone, so the map keeps the first record with a label.
        // If records 2, 5 and 7 share one, the warnings on 5 and 7 both point to 2.
        auto [found, fresh] = first_of_label.emplace(label, number);
        if (!fresh)
            warning(word_span(declared[number], 1), "duplicate-label",
                    "label \"" + label + "\" is already used on line " +
                        std::to_string(physical_line(declared[found->second])) +
                        "; references by label reach that record",
                    {{word_span(declared[found->second], 1), "the record that the label names"}});
    }

    std::unordered_map<std::string, const world::function_type*> first_of_name;
    for (const world::function_type* function = world::function_table; function; function = function->next) {
        auto [found, fresh] = first_of_name.emplace(function->name, function);
        // Two entries with the same offset share one body, as when a header gives a name twice;
        // only a second body under the same name is reported.
        if (!fresh && found->second->offset != function->offset)
            report(
                finding{span{header_line_of(function), 0, 0},
                        severity::warning,
                        "duplicate-function",
                        "function \"" + std::string(function->name) +
                            "\" is declared again; the one on line " +
                            std::to_string(physical_line(header_line_of(found->second))) +
                            " runs, this one never",
                        {{span{header_line_of(found->second), 0, 0}, "the declaration that runs"}},
                        ""});
    }

    bool player_line = false;
    // The number of the record that the current line belongs to, kept by counting declarations; it
    // is 0 until the first one.
    int record = 0;
    for (long line = 1; line < static_cast<long>(lines.size()); line++) {
        const auto& words = lines[line].words;
        if (lines[line].in_body || words.empty()) continue;
        // Counted before the tests below, so that a declaring line already belongs to its own
        // record.
        if (declares_record(lines[line])) record++;
        if (words[0] == "player") player_line = true;
        const loader::keyword_type* keyword = loader::find_keyword(words[0].c_str());
        if (words.size() >= 2 && keyword && keyword->names_entry &&
            static_cast<int>(words[1].size()) > world::name_capacity) {
            const std::string capacity = std::to_string(world::name_capacity);
            warning(word_span(line, 1), "long-name",
                    "the name \"" + words[1] + "\" is longer than " + capacity +
                        " characters; only its first " + capacity +
                        " are kept, so a reference that spells it out names nothing");
        }
        if (words[0] == "long" && words.size() >= 2 && world::object_at(record)) {
            std::string label = world::object[record]->label;
            // Cut to the capacity of the description first, so that the name looked up is the one
            // the record can hold. In record "lamp", "long glow" is reported when there is no
            // function "glow" but there is a "glow_lamp".
            std::string text = words[1].substr(0, world::described_capacity);
            if (!function_exists(text) && function_exists(text + "_" + label))
                warning(word_span(line, 1), "description-function",
                        "\"long " + text + "\" names no function: the function \"" + text +
                            "\" declared after this record is \"" + text + "_" + label + "\"");
        }
        if (world::direction_resolve(words[0].c_str()) == -1 || words.size() < 2) continue;
        if (!world::has_attribute(record, world::LOCATION)) continue;
        // An unknown label gives 0 and is passed over here; only a target that exists and is no
        // location gets this warning.
        int target = label_number(words[1]);
        if (target != 0 && !world::has_attribute(target, world::LOCATION))
            warning(word_span(line, 1), "exit-to-object",
                    "exit \"" + words[0] + "\" leads into \"" + words[1] +
                        "\", which is an object, not a location");
    }
    if (!player_line && !sets_player)
        error(span{1, 1, 1}, "no-player",
              "no \"player\" line and no \"set player\": the interpreter stops at start-up (status "
              "44)");
}

void check_grammar()
{
    std::unordered_set<std::string> checked_actions;
    for (long line = 1; line < static_cast<long>(lines.size()); line++) {
        const auto& words = lines[line].words;
        // Guarantees the two words that check_statement_words relies on.
        if (lines[line].in_body || words.size() < 2 || words[0] != "grammar") continue;
        check_statement_words(line, words);
        check_shadowing(line, words);
        const std::string& last = words.back();
        // The insertion succeeds only the first time, so an action shared by several statements is
        // checked once, at the first that ends with it. A statement whose last word is no action
        // is not checked here; check_statement_words has reported it.
        if (last[0] == '>' && checked_actions.insert(last.substr(1)).second)
            check_action(line, last.substr(1));
    }
}

namespace {

// The numbers of object positions in the statements of each action.
std::unordered_map<std::string, std::unordered_set<int>> positions_of_actions()
{
    std::unordered_map<std::string, std::unordered_set<int>> found;
    for (long line = 1; line < static_cast<long>(lines.size()); line++) {
        const auto& words = lines[line].words;
        if (lines[line].in_body || words.size() < 2 || words[0] != "grammar" || words.back()[0] != '>') continue;
        int count = 0;
        for (const std::string& word : words) count += word[0] == '*';
        // Capped at 2 because action_form only tells fewer than two objects from two. An action
        // with the statements "look >look" and "look *present >look" gets the set {0, 1}.
        found[words.back().substr(1)].insert(count > 2 ? 2 : count);
    }
    return found;
}

bool is_label(const std::string& text)
{
    return label_number(text) != 0;
}

// True when `text` is a label, or the override joint without its first "_" and a label.
bool label_or_override(const std::string& text)
{
    static const std::string override_words = parser::override_joint + 1;
    // The plain label is tried first, so a label that itself begins with the override words is
    // accepted as it stands.
    return is_label(text) || (text.rfind(override_words, 0) == 0 && is_label(text.substr(override_words.size())));
}

// True when `rest`, the part of a function name after "A_", is a name that the matcher
// builds for the action A with `count` objects: a label or "override_" and a label for no
// object or one; two labels joined by "_" or by "_override_" for two.
bool action_form(const std::string& rest, int count)
{
    if (count < 2) return label_or_override(rest);
    // Labels may contain "_", so each "_" is tried as the joint: "old_key_box" is split into "old"
    // and "key_box", then into "old_key" and "box". The override form needs no case of its own:
    // "box_override_key" splits at its first "_" into "box" and "override_key", which
    // label_or_override accepts.
    for (std::size_t position = rest.find('_'); position != std::string::npos; position = rest.find('_', position + 1))
        if (is_label(rest.substr(0, position)) && label_or_override(rest.substr(position + 1))) return true;
    return false;
}

}  // namespace

// Works in three steps: collect the full names that something runs, build the lists for
// suggestions from them, then go through the function table and report what neither a collected
// name nor a name built from a prefix explains.
void check_reachability()
{
    const auto positions = positions_of_actions();
    std::unordered_set<std::string> reached;
    for (const interpreter::hook_type& hook : interpreter::hook_list()) reached.insert(hook.name);
    for (int number = 1; number <= world::objects; number++) {
        const char* label = world::object[number]->label;
        for (const interpreter::record_function_type& record : interpreter::record_function_list())
            reached.insert(interpreter::record_function_name(record.which, label));
        // Inserted whether it names a function or is ordinary text: the set is only asked about
        // names of functions, so a text that matches none marks nothing as reached.
        reached.insert(world::object[number]->described);
    }
    // Pairs every action with every prefix, whether or not such a function exists: with the
    // general prefix "+", the action "take" gives "+take". The pairs without a function become
    // suggestions below.
    for (const std::string& action : actions)
        for (const parser::action_function_type& function : parser::action_function_list())
            reached.insert(function.prefix + action);
    reached.insert(called_names.begin(), called_names.end());

    // Suggestions: names something runs that no function has.
    std::vector<std::string> runnable;
    for (const std::string& name : reached)
        if (!function_exists(name)) runnable.push_back(name);
    for (const std::string& action : actions) runnable.push_back(action);
    // What an object's function may have been meant to be named: an action or a record's own.
    std::vector<std::string> record_names(actions.begin(), actions.end());
    for (const interpreter::record_function_type& record : interpreter::record_function_list())
        record_names.emplace_back(record.part);
    // The vectors are moved from and must not be used after this. The lists are built once, before
    // the loop, since each unused function may consult them.
    const word_list global_candidates(std::move(runnable)), record_candidates(std::move(record_names));
    for (const world::function_type* function = world::function_table; function; function = function->next) {
        std::string name = function->name;
        if (reached.count(name)) continue;
        if (name[0] == '_') continue;  // an empty name after "{ ": reported with its header
        bool by_prefix = false;
        std::string form_hint;
        // Both an action and a called prefix may contain "_", so each "_" is tried as the end of
        // the first part. For "take_lamp" the prefix is "take_", the action "take" and the rest
        // "lamp", which counts as reached if "lamp" is a label and some statement of "take" has
        // fewer than two objects.
        for (std::size_t position = name.find('_'); position != std::string::npos && !by_prefix;
             position = name.find('_', position + 1)) {
            std::string prefix = name.substr(0, position + 1);
            if (called_prefixes.count(prefix)) by_prefix = true;
            auto action = positions.find(prefix.substr(0, position));
            if (action == positions.end()) continue;
            for (int count : action->second)
                if (action_form(name.substr(position + 1), count)) by_prefix = true;
            // The hint is given only when the action has no statement with fewer than two objects;
            // with the set {1, 2} a name with one label would be valid, so the advice would
            // mislead. A longer prefix tried later may still show the function to be reached, and
            // then the hint goes unused.
            if (!by_prefix && action->second.size() == 1 && action->second.count(2))
                form_hint = "; the action \"" + prefix.substr(0, position) +
                            "\" takes two objects, so its functions are named after both labels, "
                            "the second object's first (guide section 7)";
        }
        if (by_prefix) continue;
        // The name as the header wrote it: an object's function without its "_label".
        std::string written = name;
        if (function->self != 0) {
            std::string ending = std::string("_") + world::object[function->self]->label;
            // The ending must be shorter than the name, so something is always left to compare.
            // For the record "lamp", "tkae_lamp" becomes "tkae", which can be held against the
            // plain action names.
            if (written.size() > ending.size() && written.compare(written.size() - ending.size(), ending.size(), ending) == 0)
                written.erase(written.size() - ending.size());
        }
        // An object's function is compared with actions and record function names without a label,
        // matching the shortened name; other functions are compared with full names that something
        // would run, and with the actions.
        const word_list& candidates = function->self != 0 ? record_candidates : global_candidates;
        // The hint about two objects takes the place of a spelling suggestion, since there the
        // order or number of labels is the likelier mistake.
        warning(header_line_of(function), "unused-function",
                "function \"" + name +
                    "\" is never run: no action, call or interpreter hook reaches it" +
                    (form_hint.empty() ? did_you_mean(written, candidates) : form_hint));
    }
}

}  // namespace check
