// world_index.cpp: gathering the index of a loaded game: its records and exits from the world
// tables, its functions, actions and words with their lines from the source lines, and the
// marks of what play never reaches from narv-check's findings.
#include "index/world_index.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>

#include "check/diagnostics.h"
#include "check/names.h"
#include "check/source.h"
#include "parser/grammar.h"
#include "world/vocabulary.h"

namespace index_page {

namespace {

using parser::action_function;

// The findings the index marks, by their codes: narv-check's analyses of what play never
// reaches. One table, so a renamed code is mended here alone.
enum class mark_kind { unreachable_location, never_in_play, never_run };
// `code` is compared with the text of a finding's code in take_marks, and `mark` chooses which
// flag of a record or function is set.
struct marked_code {
    const char* code;
    mark_kind mark;
};
// A finding whose code is not in this table is passed over by take_marks. A new kind of mark needs
// a row here, a value in mark_kind and a branch there.
constexpr marked_code marked_codes[] = {
    {"unreachable-location", mark_kind::unreachable_location},
    {"object-never-in-play", mark_kind::never_in_play},
    {"unused-function", mark_kind::never_run},
};

// True when the line's first word is `word`. The test for an empty line comes first because
// words[0] does not exist there.
bool is_word(const check::source_line& line, const char* word)
{
    return !line.words.empty() && line.words[0] == word;
}

// The declaration lines of the records and the exits they declare.
void gather_records(world_index& gathered)
{
    // One slot more than there are records, so that a record's number is its index. Slot 0 keeps
    // the number 0, by which the loops over the records know to skip it.
    gathered.records.assign(static_cast<std::size_t>(world::objects) + 1, record_type{});
    // The number of the record whose declaration was read last. The first declaring line is taken
    // as record 1, the next as record 2, so the lines must come in the order in which the world
    // numbered its records.
    int current = 0;
    for (long number = 1; number < static_cast<long>(check::lines.size()); number++) {
        const check::source_line& line = check::lines[number];
        // Lines of bodies are left out, or a word in a function could pass for a declaration. The
        // test for words comes before text[0] is looked at.
        if (line.words.empty() || line.in_body || line.text[0] == '{') continue;
        if (check::declares_record(line)) {
            // The bound keeps the index inside the vector should more lines declare a record than
            // the world holds.
            if (current < world::objects) gathered.records[static_cast<std::size_t>(++current)].line = number;
            continue;
        }
        // A negative result means that the first word is no direction. Before the first record
        // there is nothing an exit could belong to, so such lines are passed over as well.
        int direction = world::direction_resolve(line.words[0].c_str());
        if (current == 0 || direction < 0) continue;
        // The destination comes from the loaded world and not from the words of the line, which
        // only supplies the line number. Zero means that the record has no exit that way.
        int to = world::object[current]->element[direction];
        if (to != 0) gathered.exits.push_back(exit_type{current, direction, to, number, false});
    }
    // A second pass fills in what the tables know: the number, and whether the attributes make the
    // record a location. gather_run_time_exits relies on that flag.
    for (int number = 1; number <= world::objects; number++) {
        record_type& record = gathered.records[static_cast<std::size_t>(number)];
        record.number = number;
        record.location = (world::object[number]->attributes & world::LOCATION) != 0;
    }
}

// The parts of a word: "lantern(oil)" is "lantern" and "oil".
std::vector<std::string> parts_of(const std::string& word)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : word) {
        // A parenthesis ends a part and is dropped. Empty parts are not kept, so "()" gives
        // nothing at all.
        if (c == '(' || c == ')') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // The last part of a word that does not end in a parenthesis: "lantern" by itself comes back
    // as its single part here.
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// Exits that bodies set: "set LABEL(DIRECTION) = OTHER" with a location and another record.
void gather_run_time_exits(world_index& gathered)
{
    for (long number = 1; number < static_cast<long>(check::lines.size()); number++) {
        const check::source_line& line = check::lines[number];
        // For "set hall(north) = cellar" the words are "set", "hall(north)", "=" and "cellar". The
        // size is tested first, as the third and fourth words are read below.
        if (!line.in_body || line.words.size() < 4 || line.words[0] != "set" || line.words[2] != "=") continue;
        std::vector<std::string> cell = parts_of(line.words[1]);
        // A plain variable has one part, so "set score = 5" stops here.
        if (cell.size() != 2) continue;
        int from = check::label_number(cell[0]);
        int direction = world::direction_resolve(cell[1].c_str());
        int to = check::label_number(line.words[3]);
        // label_number gives 0 for a text that is not a record's label, so a line that sets the
        // exit from a variable or a number is not listed. The same test keeps 0 from being used as
        // a record's index.
        if (from == 0 || direction < 0 || to == 0 || !gathered.records[static_cast<std::size_t>(from)].location) continue;
        gathered.exits.push_back(exit_type{from, direction, to, number, true});
    }
}

void gather_functions(world_index& gathered)
{
    for (const world::function_type* function = world::function_table; function; function = function->next)
        gathered.functions.push_back(function_entry{function, check::header_line_of(function), false});
    // Sorted into the order of the source. Functions with the same line keep their order in the
    // table, since the sort is stable. It must be done before gather_actions, which stores
    // positions in this vector.
    std::stable_sort(gathered.functions.begin(), gathered.functions.end(),
                     [](const function_entry& one, const function_entry& other) { return one.line < other.line; });
}

// The grammar statements in their order, each action with the functions that can answer it.
void gather_actions(world_index& gathered)
{
    // From an action's name to its position in gathered.actions. A position stays right when the
    // vector grows, which a pointer would not, and the actions keep the order of their first
    // statements.
    std::map<std::string, std::size_t> found;
    for (long number = 1; number < static_cast<long>(check::lines.size()); number++) {
        const check::source_line& line = check::lines[number];
        if (line.in_body || line.text[0] == '{' || !is_word(line, "grammar") || line.words.size() < 2) continue;
        const std::string& last = line.words.back();
        // The action is the last word, after ">": "grammar take * >take" belongs to "take". A lone
        // ">" names nothing and is skipped.
        if (last.size() < 2 || last[0] != '>') continue;
        std::string action = last.substr(1);
        if (!check::actions.count(action)) continue;
        // emplace leaves an existing entry alone and tells by `added` whether the action is new.
        // Later statements of the same action therefore join the first one's list.
        auto [at, added] = found.emplace(action, gathered.actions.size());
        if (added) gathered.actions.push_back(action_type{action, {}, {}, false});
        gathered.actions[at->second].statements.push_back(number);
    }
    for (action_type& action : gathered.actions) {
        const std::string& name = action.name;
        // The numbers 0 to 5 in the tests below are positions in this list, which is also the
        // order on the page. Moving a group means changing those numbers too.
        std::vector<answer_group> groups = {{"before", {}}, {"specific", {}}, {"general", {}},
                                            {"override", {}}, {"default", {}}, {"after", {}}};
        for (std::size_t index = 0; index < gathered.functions.size(); index++) {
            std::string function = gathered.functions[index].record->name;
            // One past the last group stands for "does not answer this action".
            std::size_t group = groups.size();
            // The first test that holds decides, so a function is put in at most one group of an
            // action. The override test stands before the one for NAME and an underscore, so an
            // override is not counted as specific even where both would match. A specific function
            // must also belong to an object, that is, have a `self` other than 0.
            if (function == parser::action_function_name(action_function::before, name)) group = 0;
            else if (function.starts_with(name + parser::override_joint)) group = 3;
            else if (function.starts_with(name + "_") && gathered.functions[index].record->self != 0) group = 1;
            else if (function == parser::action_function_name(action_function::general, name)) group = 2;
            else if (function == parser::action_function_name(action_function::fallback, name)) group = 4;
            else if (function == parser::action_function_name(action_function::after, name)) group = 5;
            if (group < groups.size()) groups[group].functions.push_back(index);
        }
        // Only specific and general functions count as an answer here. An action that has nothing
        // but before, override, default or after functions is still marked.
        action.unanswered = groups[1].functions.empty() && groups[2].functions.empty();
        // Empty groups are left out after the test above, which still needs them at their fixed
        // positions.
        for (answer_group& group : groups)
            if (!group.functions.empty()) action.answers.push_back(group);
    }
}

// The line that declares `name` with `keyword` ("variable X", "synonym X Y"), or 0: the
// first line outside the bodies whose first two words they are.
long declaration_line(const char* keyword, const std::string& name)
{
    // Built on the first call and kept for the life of the program, so that each lookup need not
    // search all lines again. The source lines must be complete by then; lines read later would
    // not be found. emplace keeps the first line for a pair of words such as "variable score".
    static const std::unordered_map<std::string, long> first_lines = [] {
        std::unordered_map<std::string, long> found;
        for (long number = 1; number < static_cast<long>(check::lines.size()); number++) {
            const check::source_line& line = check::lines[number];
            if (!line.in_body && line.words.size() >= 2) found.emplace(line.words[0] + " " + line.words[1], number);
        }
        return found;
    }();
    auto found = first_lines.find(std::string(keyword) + " " + name);
    return found == first_lines.end() ? 0 : found->second;
}

void gather_symbols(world_index& gathered)
{
    int skipped = 0;
    for (const world::variable_type* variable = world::variable_table; variable; variable = variable->next) {
        if (skipped++ < world::builtin_count) continue;  // the built-in variables come first
        // The two empty lists are the lines that set and read the symbol, filled by the loop over
        // the bodies below.
        gathered.symbols.push_back(symbol_type{variable->name, false, variable->value,
                                               declaration_line("variable", variable->name), {}, {}});
    }
    for (const world::constant_type* constant = world::constant_table; constant; constant = constant->next)
        gathered.symbols.push_back(symbol_type{constant->name, true, constant->value,
                                               declaration_line("constant", constant->name), {}, {}});
    // Looks symbols up by name. Variables were added before constants and emplace keeps the first
    // entry, so a name found in both tables counts for the variable.
    std::unordered_map<std::string, std::size_t> by_name;
    for (std::size_t index = 0; index < gathered.symbols.size(); index++) by_name.emplace(gathered.symbols[index].name, index);
    for (long number = 1; number < static_cast<long>(check::lines.size()); number++) {
        const check::source_line& line = check::lines[number];
        // Only the bodies are searched, so the line that declares a symbol does not count as a use
        // of it.
        if (!line.in_body) continue;
        for (std::size_t position = 0; position < line.words.size(); position++) {
            if (line.words[position][0] == '"') continue;  // a text to write
            std::vector<std::string> parts = parts_of(line.words[position]);
            // Each part is looked up by itself, so in "lantern(turns)" the name `turns` is found
            // although it is no word of its own.
            for (std::size_t part = 0; part < parts.size(); part++) {
                auto symbol = by_name.find(parts[part]);
                if (symbol == by_name.end()) continue;
                // Only the start of the word right after "set" is written to. "set score = score +
                // 1" lists its line under both set and read, and in "set lantern(turns) = 2" the
                // symbol `turns` is read.
                bool sets = line.words[0] == "set" && position == 1 && part == 0;
                std::vector<long>& lines = sets ? gathered.symbols[symbol->second].sets : gathered.symbols[symbol->second].reads;
                // The lines are visited in rising order, so comparing with the last entry is
                // enough to list a line once, however often the symbol stands in it.
                if (lines.empty() || lines.back() != number) lines.push_back(number);
            }
        }
    }
}

// The words the player may type: the grammar's words, the objects' names, the synonyms and
// the filtered words, each with what it means.
void gather_words(world_index& gathered)
{
    // A sorted map, which gives each word one entry and the page its alphabetical order.
    std::map<std::string, word_type> words;
    // Adds one meaning to a word, making its entry at the first one. Meanings stay in the order of
    // the calls below: grammar, object names, synonyms, filters.
    auto add = [&](const std::string& word, const std::string& meaning, long line) {
        word_type& entry = words[word];
        entry.word = word;
        entry.meanings.emplace_back(meaning, line);
    };
    // Collected apart from `words` so that a word used in many statements gets one meaning, with
    // the line of the first statement that has it.
    std::map<std::string, long> grammar_words;
    for (long number = 1; number < static_cast<long>(check::lines.size()); number++) {
        const check::source_line& line = check::lines[number];
        if (line.in_body || line.text[0] == '{' || !is_word(line, "grammar")) continue;
        // Starts at 1 to pass over the keyword "grammar" itself.
        for (std::size_t position = 1; position < line.words.size(); position++) {
            char first = line.words[position][0];
            // Words that begin with one of these signs are not listed as words to type; ">take",
            // for one, names the action.
            if (first != '*' && first != '$' && first != '>') grammar_words.emplace(line.words[position], number);
        }
    }
    for (const auto& [word, line] : grammar_words) add(word, "a word of the grammar", line);
    for (int number = 1; number <= world::objects; number++)
        for (const world::name_type* name = world::object[number]->names; name; name = name->next)
            add(name->name, std::string("a name of ") + world::object[number]->label,
                gathered.records[static_cast<std::size_t>(number)].line);
    for (const world::synonym_type* synonym = world::synonym_table; synonym; synonym = synonym->next)
        add(synonym->alias, std::string("read as \"") + synonym->replacement + "\"", declaration_line("synonym", synonym->alias));
    for (const world::filter_type* filter = world::filter_table; filter; filter = filter->next)
        add(filter->text, "filtered out: the parser ignores it", declaration_line("filter", filter->text));
    for (auto& [word, entry] : words) gathered.words.push_back(entry);
}

// The marks of the findings, each on the record or function its line declares.
void take_marks(world_index& gathered)
{
    // Each line leads to a list and not to a single number, because nothing here ensures that a
    // line belongs to one function or record. All that share the line get the mark.
    std::unordered_map<long, std::vector<std::size_t>> functions_by_line, records_by_line;
    for (std::size_t index = 0; index < gathered.functions.size(); index++)
        functions_by_line[gathered.functions[index].line].push_back(index);
    for (const record_type& record : gathered.records)
        if (record.number != 0) records_by_line[record.line].push_back(static_cast<std::size_t>(record.number));
    for (const check::finding& found : check::take_findings()) {
        // Stays null when the finding's code is not one of those the index shows.
        const marked_code* marked = nullptr;
        for (const marked_code& entry : marked_codes)
            if (found.code == entry.code) marked = &entry;
        if (marked == nullptr) continue;
        if (marked->mark == mark_kind::never_run) {
            // A line where no function begins gets an empty list from the lookup, so the finding
            // marks nothing. The records below work the same way.
            for (std::size_t index : functions_by_line[found.where.line]) gathered.functions[index].never_run = true;
            continue;
        }
        for (std::size_t number : records_by_line[found.where.line]) {
            // Only the two marks for records get this far, because never_run has already gone on
            // to the next finding; so the else can mean never_in_play alone.
            if (marked->mark == mark_kind::unreachable_location) gathered.records[number].unreachable = true;
            else gathered.records[number].never_in_play = true;
        }
    }
}

}  // namespace

// The reverse of world::direction_resolve: the first name in the list with this value. A value
// without a name gives "?", so the page and the map have something to show.
std::string direction_name(int direction)
{
    for (const world::named_value& entry : world::direction_list())
        if (entry.value == direction) return entry.name;
    return "?";
}

std::string short_name(int number)
{
    const world::object_type* record = world::object[number];
    // The article "name" marks a proper name, written without one.
    std::string name = record->inventory;
    // The article "a" and the text "lantern" give "a lantern". With an empty article, or the
    // article "name", the text stands alone.
    if (record->article[0] != '\0' && std::strcmp(record->article, "name") != 0)
        name = std::string(record->article) + " " + name;
    return name;
}

// The order of the steps matters. The run-time exits need to know which records are locations, the
// words need the records' lines, the actions store positions among the sorted functions, and the
// marks look up the lines of both records and functions. The game must have been loaded and
// analysed before the call, since the tables, the source lines and the findings are all read from
// there.
world_index gather(const std::string& shown, const std::string& path)
{
    world_index gathered;
    gathered.shown = shown;
    gathered.path = path;
    gather_records(gathered);
    gather_run_time_exits(gathered);
    gather_functions(gathered);
    gather_actions(gathered);
    gather_symbols(gathered);
    gather_words(gathered);
    take_marks(gathered);
    return gathered;
}

}  // namespace index_page
