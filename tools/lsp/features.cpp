// features.cpp: diagnostics, definitions, references, hover, completion, the outline and the
// fixes of one document, all read from the analysis of its text.
#include "lsp/features.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "check/suggest.h"
#include "interpreter/commands.h"
#include "interpreter/engine.h"
#include "loader/reader.h"
#include "lsp/guide.h"
#include "world/vocabulary.h"

namespace lsp {

namespace {

using nlohmann::json;

// The protocol's kinds of symbols and of completion items that the server uses.
namespace symbol_kind {
// Answers the editor's requests about one document by combining its current text with the tables
// index_occurrences built from its analysis. A position becomes a line and byte column, then the
// occurrence covering it, whose key leads to symbols, other occurrences or an action's functions;
// results go back through range_of, which restores the protocol's counting. Hover and completion
// also draw on the interpreter's own vocabulary, so they can give something without a finished
// analysis. Lines and columns of the analysis count from 1 and those of the protocol from 0, and
// most of the arithmetic here moves between the two. The numbers below are fixed by the protocol.
constexpr int ns = 3, function = 12, variable = 13, constant = 14, object = 19, event = 24;
}
namespace item_kind {
// Fixed by the protocol too, in a numbering separate from that of the symbols: a function is 3
// here and 12 above.
constexpr int text = 1, function = 3, variable = 6, module = 9, property = 10, keyword = 14, constant = 21,
              member = 20, object = 7;
}

// The separators of the words of a line, as the tokenizer cuts them.
bool separates(char c)
{
    // A brace does not separate, so a header's first word keeps its "{" and a macro stays one word
    // with the text before it; hover and completion both count on that.
    return c == ' ' || c == '\t' || c == ',' || c == ':' || c == '"';
}

// Both `line` and `byte` count from 0 here, unlike the arguments of range_of.
json position_at(const document_type& document, long line, long byte)
{
    return {{"line", line}, {"character", utf16_column(line_text(document, line), byte)}};
}

// The range of a span of the analysis: `line` from 1, `column` and `end` bytes from 1,
// column 0 for the whole line.
json range_of(const document_type& document, long line, long column, long end)
{
    // A line of 0 is shown on the first line of the document.
    long row = std::max(0L, line - 1);
    std::string_view text = line_text(document, row);
    // A whole-line span starts at the first character that is not blank: for "  has DARK" it
    // covers bytes 2 to 10, while column 3 with end 6 covers bytes 2 to 5, the word "has".
    long first = column > 0 ? column - 1 : static_cast<long>(text.find_first_not_of(" \t"));
    // On a blank line the search finds nothing and the cast yields -1.
    if (column == 0 && first < 0) first = 0;
    // The maximum keeps the end from falling before the start when `end` is not past `column`.
    long last = column > 0 ? std::max(first, end - 1) : static_cast<long>(text.size());
    return {{"start", position_at(document, row, first)}, {"end", position_at(document, row, last)}};
}

json location_of(const document_type& document, long line, long column, long end)
{
    return {{"uri", document.uri}, {"range", range_of(document, line, column, end)}};
}

// Must hold before place_of is called, which reads both members without checking that they exist.
bool has_position(const json& position)
{
    return position.is_object() && position.contains("line") && position["line"].is_number_integer() &&
           position.contains("character") && position["character"].is_number_integer();
}

// The line (from 1) and byte column (from 1) of a protocol position.
std::pair<long, long> place_of(const document_type& document, const json& position)
{
    long row = position["line"].get<long>();
    // byte_column stops at the end of the line, so the column is at most one past the last byte.
    return {row + 1, byte_column(line_text(document, row), position["character"].get<long>()) + 1};
}

// The entry of the occurrences that covers a position, or null.
const json* occurrence_at(const document_type& document, const json& position)
{
    if (!document.analysis.finished || !has_position(position)) return nullptr;
    auto [line, column] = place_of(document, position);
    auto found = document.occurrences_on.find(line);
    if (found == document.occurrences_on.end()) return nullptr;
    const json& occurrences = document.analysis.data["occurrences"];
    for (std::size_t index : found->second) {
        const json& entry = occurrences[index];
        // The end counts as inside, so a cursor standing just behind a word still finds it: a word
        // with column 3 and end 6 matches columns 3 to 6.
        if (entry[1].get<long>() <= column && column <= entry[2].get<long>()) return &entry;
    }
    return nullptr;
}

// Gives null for a key no symbol declares. The pointer leads into the document's analysis and
// holds only as long as that is not replaced.
const json* symbol_of(const document_type& document, const std::string& key)
{
    auto found = document.symbol_at.find(key);
    return found == document.symbol_at.end() ? nullptr : &document.analysis.data["symbols"][found->second];
}

// The name a key stands for: what follows its kind ("take" of "action:take").
std::string name_of_key(const std::string& key)
{
    // Without a colon, npos + 1 wraps to 0 and the whole key comes back.
    return key.substr(key.find(':') + 1);
}

// The keys whose declarations a key leads to: itself, or an action's functions.
std::vector<std::string> targets_of(const document_type& document, const std::string& key)
{
    if (key.starts_with("action:")) {
        const json& actions = document.analysis.data["actions"];
        std::string action = name_of_key(key);
        std::vector<std::string> keys;
        if (actions.contains(action))
            for (const json& function : actions[action]) keys.push_back(function.get<std::string>());
        // Empty when the analysis lists no function for the action; callers must allow for that.
        return keys;
    }
    return {key};
}

// The word of the line around a byte column (from 1), and where it starts.
std::pair<std::string, long> word_at(std::string_view text, long column)
{
    // The index sits between two bytes and grows both ways, so a cursor behind a word still takes
    // it: "has DARK" at column 9 gives "DARK" and start 4, counted from 0. Between two separators
    // the word is empty.
    long index = std::min(column - 1, static_cast<long>(text.size()));
    long start = index, end = index;
    while (start > 0 && !separates(text[static_cast<std::size_t>(start - 1)])) start--;
    while (end < static_cast<long>(text.size()) && !separates(text[static_cast<std::size_t>(end)])) end++;
    return {std::string(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start))), start};
}

// The hover text of a word of the language itself (not declared by the game), or "".
std::string vocabulary_hover(const std::string& word)
{
    // The order decides for a word that belongs to several groups: attribute, direction, element,
    // then the guide. An attribute that does not resolve gives 0, the other two a negative number,
    // because 0 is a valid direction or element.
    if (const std::int32_t bit = world::attribute_resolve(word.c_str()); bit != 0)
        return "**attribute** `" + word + "`, bit " + std::to_string(bit);
    if (const int direction = world::direction_resolve(word.c_str()); direction >= 0)
        return "**direction** `" + word + "`, exit element " + std::to_string(direction);
    if (const int element = world::element_resolve(word.c_str()); element >= 0)
        return "**element** `" + word + "`, number " + std::to_string(element);
    std::string_view line = guide_line(word);
    return line.empty() ? "" : std::string(line);
}

std::string key_hover(const document_type& document, const std::string& key)
{
    // A declared symbol shows its own detail. An empty result, for a key of another kind or a
    // symbol without detail, makes hover fall back on the word under the cursor.
    if (const json* symbol = symbol_of(document, key)) return symbol->value("detail", "");
    if (key.starts_with("attribute:")) return vocabulary_hover(name_of_key(key));
    if (key.starts_with("action:")) {
        // An action "take" run by one function "take_it" reads "**action** `take`, runs
        // `take_it`".
        std::string text = "**action** `" + name_of_key(key) + "`, runs";
        std::vector<std::string> keys = targets_of(document, key);
        if (keys.empty()) text += " no function of the game";
        for (const std::string& target : keys) text += " `" + name_of_key(target) + "`";
        return text;
    }
    return "";
}

/* Completion. */

struct completion_list {
    json items = json::array();
    std::set<std::string> seen;
    // Must be set before the first add, because each item gets its own copy.
    json range;                               // the part of the word already typed

    void add(const std::string& label, int kind, const std::string& detail = "")
    {
        // The first entry with a label wins, so the order of the calls decides which kind and
        // detail a name shows when it is in several lists.
        if (!seen.insert(label).second) return;
        // The explicit range makes the editor replace exactly what was typed, whatever it takes
        // for a word itself; labels such as "$text" or ">take" depend on it.
        json item = {{"label", label}, {"kind", kind}, {"textEdit", {{"range", range}, {"newText", label}}}};
        if (!detail.empty()) item["detail"] = detail;
        items.push_back(std::move(item));
    }

    void add_all(std::span<const world::named_value> list, int kind, const char* detail)
    {
        for (const world::named_value& entry : list) add(entry.name, kind, detail);
    }

    void add_symbols(const document_type& document, std::initializer_list<const char*> kinds)
    {
        // Without a finished analysis the game's own names are missing, but the lists of the
        // interpreter are still offered.
        if (!document.analysis.finished) return;
        for (const json& symbol : document.analysis.data["symbols"]) {
            std::string kind = symbol["kind"];
            if (std::find_if(kinds.begin(), kinds.end(), [&](const char* k) { return kind == k; }) == kinds.end())
                continue;
            // What is none of the kinds named here, such as "constant", is shown as a constant.
            int shown = kind == "location" ? item_kind::module
                        : kind == "object"   ? item_kind::object
                        : kind == "function" ? item_kind::function
                        : kind == "variable" || kind == "builtin" ? item_kind::variable
                                             : item_kind::constant;
            add(symbol["name"], shown, kind);
        }
    }
};

// True when line `line` (from 1) is in a function body, its header excluded.
bool in_body(const document_type& document, long line)
{
    if (!document.analysis.finished) return false;
    for (const json& body : document.analysis.data["bodies"])
        if (body[0].get<long>() < line && line <= body[1].get<long>()) return true;
    return false;
}

void complete_values(completion_list& list, const document_type& document)
{
    // The game's names go in first, so one that equals a word of the language keeps the kind the
    // game gave it.
    list.add_symbols(document, {"location", "object", "variable", "builtin", "constant"});
    list.add_all(world::attribute_list(), item_kind::property, "attribute");
    list.add_all(world::direction_list(), item_kind::member, "direction");
    list.add_all(world::element_list(), item_kind::member, "element");
    for (const std::string& word : check::reference_words()) list.add(word, item_kind::keyword, "reference");
    for (const std::string& word : check::fixed_value_words()) list.add(word, item_kind::keyword, "value");
}

}  // namespace

// The analysis is an argument of its own, apart from the one stored in the document, which
// supplies only text and URI here. That lets a caller turn findings into diagnostics before
// storing them.
json diagnostics_of(const document_type& document, const analysis_type& analysis)
{
    json found = json::array();
    if (!analysis.finished) {
        // One error over the first line stands in for the findings, with a source of its own to
        // tell it from what the checker reports.
        found.push_back({{"range", range_of(document, 1, 0, 0)}, {"severity", 1}, {"source", "narv-lsp"},
                         {"message", "no diagnostics for this text: " + analysis.failure}});
        return found;
    }
    for (const json& finding : analysis.data.at("findings")) {
        // Each finding gives exactly one diagnostic, in the same order; code_actions pairs the two
        // by index, so none may be skipped or moved here. Any severity other than "error" becomes
        // 2, a warning.
        json diagnostic = {{"range", range_of(document, finding["line"], finding["column"], finding["end"])},
                           {"severity", finding["severity"] == "error" ? 1 : 2},
                           {"source", "narv-check"},
                           {"message", finding["text"]}};
        if (!finding["code"].get_ref<const std::string&>().empty()) diagnostic["code"] = finding["code"];
        json related = json::array();
        for (const json& note : finding["notes"])
            related.push_back({{"location", location_of(document, note["line"], note["column"], note["end"])},
                               {"message", note["text"]}});
        if (!related.empty()) diagnostic["relatedInformation"] = related;
        found.push_back(std::move(diagnostic));
    }
    return found;
}

json definition(const document_type& document, const json& position)
{
    const json* entry = occurrence_at(document, position);
    // Null says that no known word is at the position; an empty array below says that the word is
    // known but declared nowhere in the text.
    if (!entry) return nullptr;
    json found = json::array();
    for (const std::string& key : targets_of(document, (*entry)[3]))
        if (const json* symbol = symbol_of(document, key); symbol && (*symbol)["line"] != 0)
            found.push_back(location_of(document, (*symbol)["line"], (*symbol)["column"], (*symbol)["end"]));
    return found;
}

json references(const document_type& document, const json& position, bool declarations)
{
    const json* entry = occurrence_at(document, position);
    if (!entry) return nullptr;
    std::string key = (*entry)[3];
    const json* symbol = symbol_of(document, key);
    json found = json::array();
    const json& occurrences = document.analysis.data["occurrences"];
    // at() finds the key because index_occurrences enters each occurrence in both tables, and this
    // key came from one of them.
    for (std::size_t index : document.occurrences_of.at(key)) {
        const json& use = occurrences[index];
        // The occurrence that starts where the symbol is declared is the declaration itself. A key
        // without a symbol has none, so all its uses are listed.
        bool declaration = symbol && (*symbol)["line"] == use[0] && (*symbol)["column"] == use[1];
        if (declaration && !declarations) continue;
        found.push_back(location_of(document, use[0], use[1], use[2]));
    }
    return found;
}

json hover(const document_type& document, const json& position)
{
    if (!has_position(position)) return nullptr;
    std::string text;
    json range;
    if (const json* entry = occurrence_at(document, position)) {
        text = key_hover(document, (*entry)[3]);
        range = range_of(document, (*entry)[0], (*entry)[1], (*entry)[2]);
    }
    // Reached when no occurrence covers the position or its key has no hover text; the word is
    // then looked up in the language, which works without an analysis.
    if (text.empty()) {
        auto [line, column] = place_of(document, position);
        auto [word, start] = word_at(line_text(document, line - 1), column);
        // The brace that opens a header is no part of its word. With "{cloak" the word becomes
        // "cloak" and the start 1, so the range covers bytes 1 to 6 and leaves the brace out.
        if (!word.empty() && word[0] == '{' && line_text(document, line - 1)[0] == '{') word.erase(0, 1), start++;
        text = vocabulary_hover(word);
        if (text.empty()) return nullptr;
        range = range_of(document, line, start + 1, start + 1 + static_cast<long>(word.size()));
    }
    return {{"contents", {{"kind", "markdown"}, {"value", text}}}, {"range", range}};
}

json completion(const document_type& document, const json& position)
{
    if (!has_position(position)) return json::array();
    auto [line, column] = place_of(document, position);
    std::string_view text = line_text(document, line - 1);
    std::string before(text.substr(0, static_cast<std::size_t>(column - 1)));
    // The column one past the end makes word_at take the piece that touches the cursor, empty
    // after a separator. For "has DARK, LI" that is "LI" with start 10.
    const auto [typed, start] = word_at(before, static_cast<long>(before.size()) + 1);
    // The complete words before the typed one, here "has" and "DARK". The first of them decides
    // what may follow on the line.
    std::vector<std::string> earlier;
    for (std::size_t index = 0; index < static_cast<std::size_t>(start);) {
        while (index < static_cast<std::size_t>(start) && separates(before[index])) index++;
        std::size_t end = index;
        while (end < static_cast<std::size_t>(start) && !separates(before[end])) end++;
        // Separators just before the typed word leave an empty piece at the end, which is not a
        // word.
        if (end > index) earlier.push_back(before.substr(index, end - index));
        index = end;
    }

    completion_list list;
    // Ends at the cursor, so whatever stands to its right is kept.
    list.range = {{"start", position_at(document, line - 1, start)}, {"end", position_at(document, line - 1, column - 1)}};
    std::size_t brace = typed.find('{');
    if (!before.empty() && before[0] == '{') {
        return json::array();                 // the names of a header are the author's own
    } else if (brace != std::string::npos) {
        // A macro: the word up to the brace stays as it is.
        std::string head = typed.substr(0, brace + 1);
        // The range covers the whole typed word, so the part before the brace has to be repeated
        // in the label: after "say{" each label is "say{", the macro's name and "}".
        for (const std::string& macro : check::macro_names()) list.add(head + macro + "}", item_kind::text, "macro");
    } else if (in_body(document, line)) {
        // The first word of a line in a body is a command or a block word; a name in both lists is
        // shown as a command.
        if (earlier.empty()) {
            for (const interpreter::command_type& command : interpreter::command_list())
                list.add(command.name, item_kind::keyword, "command");
            for (const interpreter::block_word_type& word : interpreter::block_word_list())
                list.add(word.name, item_kind::keyword, "block word");
        } else if ((earlier[0] == "execute" || earlier[0] == "break") && earlier.size() == 1) {
            // Only the first argument is a function; from the second on, these two lines take
            // values like any other command.
            list.add_symbols(document, {"function"});
        } else {
            complete_values(list, document);
        }
    } else if (earlier.empty()) {
        // A line outside a body can begin with a keyword, an exit, an element or a constant of the
        // game; the branches below then read that first word back to choose what follows it.
        for (const loader::keyword_type& keyword : loader::keyword_list()) list.add(keyword.name, item_kind::keyword, "keyword");
        list.add_all(world::direction_list(), item_kind::member, "exit");
        list.add_all(world::element_list(), item_kind::member, "element");
        list.add_symbols(document, {"constant"});
    } else if (earlier[0] == "has") {
        list.add_all(world::attribute_list(), item_kind::property, "attribute");
    } else if (earlier[0] == "grammar") {
        for (const std::string& scope : check::scope_words()) list.add(scope, item_kind::keyword, "object position");
        list.add("$text", item_kind::keyword, "any one word");
        list.add("$integer", item_kind::keyword, "a number");
        // Actions are known only from the analysis, while the scope words and the two "$" words
        // are offered without one.
        if (document.analysis.finished)
            for (const auto& [action, functions] : document.analysis.data["actions"].items())
                list.add(">" + action, item_kind::function, "action");
    } else if (world::direction_resolve(earlier[0].c_str()) >= 0) {
        // Directions are tested before elements, so a first word that is both is completed as an
        // exit.
        list.add_symbols(document, {"location"});
        list.add("nowhere", item_kind::keyword, "no exit");
    } else if (world::element_resolve(earlier[0].c_str()) >= 0 || symbol_of(document, "constant:" + earlier[0])) {
        // A constant of the game is accepted in the element's place too. After any other first
        // word the list stays empty.
        complete_values(list, document);      // an element's value
    }
    return list.items;
}

json document_symbols(const document_type& document)
{
    json found = json::array();
    if (!document.analysis.finished) return found;
    // Holds indexes and not pointers, because `found` may move its entries as it grows.
    std::map<std::string, std::size_t> record_at;   // label -> index in `found`
    const json& symbols = document.analysis.data["symbols"];
    // Two passes put the locations and objects ahead of the rest, so a function finds its
    // container in `record_at` even when it stands earlier in the file.
    std::vector<const json*> in_order;              // the records first, to hold their functions
    for (const json& symbol : symbols)
        if (symbol["kind"] == "location" || symbol["kind"] == "object") in_order.push_back(&symbol);
    for (const json& symbol : symbols)
        if (symbol["kind"] != "location" && symbol["kind"] != "object") in_order.push_back(&symbol);
    for (const json* listed : in_order) {
        const json& symbol = *listed;
        std::string kind = symbol["kind"];
        if (kind == "builtin") continue;      // the interpreter's, on no line of the game
        int shown = kind == "location" ? symbol_kind::ns
                    : kind == "object"   ? symbol_kind::object
                    : kind == "function" ? symbol_kind::function
                    : kind == "variable" ? symbol_kind::variable
                    : kind == "constant" ? symbol_kind::constant
                                         : symbol_kind::event;
        json selection = range_of(document, symbol["line"], symbol["column"], symbol["end"]);
        long last = symbol["last"].get<long>() - 1;
        // The protocol wants the selection inside the whole range, which therefore runs from the
        // start of the declaring line to the end of the last line the symbol spans.
        json whole = {{"start", position_at(document, symbol["line"].get<long>() - 1, 0)},
                      {"end", position_at(document, last, static_cast<long>(line_text(document, last).size()))}};
        json entry = {{"name", symbol["name"]}, {"detail", kind}, {"kind", shown},
                      {"range", whole}, {"selectionRange", selection}, {"children", json::array()}};
        const std::string& container = symbol["container"].get_ref<const std::string&>();
        auto owner = record_at.find(container);
        // A container that is not at the top level of the outline is not found here, and its entry
        // is listed at the top itself. A location or object placed inside another is not recorded
        // as a container either.
        if (!container.empty() && owner != record_at.end()) {
            found[owner->second]["children"].push_back(std::move(entry));
            continue;
        }
        // Taken before the push, the size is the index the entry is about to get.
        if (kind == "location" || kind == "object") record_at[symbol["name"]] = found.size();
        found.push_back(std::move(entry));
    }
    // The outline shows the file's order.
    std::vector<json> ordered(found.begin(), found.end());
    // Sorting has to wait until the children are in place, since it makes the indexes in
    // `record_at` useless. It orders the top level only; entries starting on the same line keep
    // their order, as do the children.
    std::stable_sort(ordered.begin(), ordered.end(), [](const json& a, const json& b) {
        return a["range"]["start"]["line"].get<long>() < b["range"]["start"]["line"].get<long>();
    });
    return json(ordered);
}

json code_actions(const document_type& document, const json& range)
{
    json found = json::array();
    // Both ends are checked before their lines are read; a missing one becomes null and gives an
    // empty list.
    if (!document.analysis.finished || !range.is_object() || !has_position(range.value("start", json())) ||
        !has_position(range.value("end", json())))
        return found;
    long first = range["start"]["line"].get<long>() + 1;
    long last = range["end"]["line"].get<long>() + 1;
    // Built from the same analysis as `findings` below, so the same index means the same finding
    // in both.
    json diagnostics = diagnostics_of(document, document.analysis);
    const json& findings = document.analysis.data["findings"];
    for (std::size_t index = 0; index < findings.size(); index++) {
        const json& finding = findings[index];
        long line = finding["line"];
        std::string fix = finding["fix"];
        // The replaced range stops before the line ending; a line feed kept in the fix would leave
        // an extra empty line.
        if (!fix.empty() && fix.back() == '\n') fix.pop_back();   // the line, not its ending
        if (fix.empty() || line < first || line > last) continue;
        // Starts at byte 0, indentation included, so the fix has to bring its own.
        json whole = {{"start", position_at(document, line - 1, 0)},
                      {"end", position_at(document, line - 1, static_cast<long>(line_text(document, line - 1).size()))}};
        // The title drops the indentation the edit keeps: "  has DARK" is offered as "Change the
        // line to: has DARK". For a fix of nothing but blanks the minimum turns npos into the
        // length, and the rest is empty.
        std::string shown = fix.substr(std::min(fix.size(), fix.find_first_not_of(" \t")));
        // A fix of several lines shows only its first in the title, while `newText` carries all of
        // them.
        found.push_back({{"title", "Change the line to: " + shown.substr(0, shown.find('\n'))},
                         {"kind", "quickfix"},
                         {"diagnostics", json::array({diagnostics[index]})},
                         {"edit", {{"changes", {{document.uri, json::array({{{"range", whole}, {"newText", fix}}})}}}}}});
    }
    return found;
}

}  // namespace lsp
