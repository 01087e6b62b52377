// world.cpp: analyses of the world as a whole: the places the player can reach, the objects
// that can come into play, the grammar that can match, and functions that block what they
// guard. Each works over the loaded tables and one pass over the lines.
#include "check/world.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "check/bodies.h"
#include "check/diagnostics.h"
#include "check/lints.h"
#include "check/names.h"
#include "check/source.h"
#include "interpreter/engine.h"
#include "parser/grammar.h"
#include "parser/tokenizer.h"
#include "values/value.h"
#include "world/lookup.h"
#include "world/vocabulary.h"
#include "world/world.h"
// After the vocabulary, whose fixed words bear the names of two settings.
#include "world/settings.h"

namespace check {

namespace {

constexpr int directions = world::parent_element;  // a location's exits fill the elements below its parent

// A vector or array indexed by the interpreter's record and direction numbers, which are ints.
template <typename Base>
struct numbered : Base {
    using Base::Base;
    template <std::integral Number> typename Base::reference operator[](Number number)
    {
        return Base::operator[](static_cast<std::size_t>(number));
    }
    template <std::integral Number> typename Base::const_reference operator[](Number number) const
    {
        return Base::operator[](static_cast<std::size_t>(number));
    }
};
template <typename T> using by_record = numbered<std::vector<T>>;
template <typename T> using by_direction = numbered<std::array<T, directions>>;

// What the declarations and the bodies show about play, gathered in one pass over the lines.
struct world_facts {
    by_record<long> declared;               // reader line of each record's declaration
    by_record<by_direction<long>> exit_lines;  // line of each declared exit
    by_record<std::vector<int>> exits_in_play;  // locations that "set X(direction)" joins to X
    by_record<char> ways_in;                 // the player may be put there in play
    by_record<char> moved;                   // a body moves it or sets its parent by its label
    by_record<char> mass_set;                // a body sets its mass by its label
    by_record<char> stored;                  // its label is a value that a variable or argument takes
    by_record<char> made_player;             // "set player = X"
    bool moves_by_variable = false;           // some body moves what a variable or argument names
    bool moves_any = false;                   // some body moves noun3, which "loop" sets to every object
    by_direction<bool> travelled{}; // some body travels or reads an exit in that direction
    bool travels = false;                     // some body has a "travel" line: a game that has none
                                              // moves its player otherwise (or is no game of
                                              // places), and its map is left alone
    // Each "move" and "set X(parent)": the object word, and the record it leads to (0 when
    // play decides it, -1 for no record at all, such as "here")
    std::vector<std::pair<std::string, int>> moves;
    by_record<char> stands;                  // places the player can stand in (after reach_places)
    bool player_known = false;                // the player is known, so `stands` means something
};

world_facts facts;

bool valid(std::int64_t number)
{
    return world::valid_object(number);
}

bool is_location(int number)
{
    return world::has_attribute(number, world::LOCATION);
}

std::string label_of(int number)
{
    return world::object[number]->label;
}

// The span of the word of its header line that names `function` (the whole header line when
// no word spells the name out); a line of 0 when the header is unknown.
span header_word(const world::function_type* function)
{
    long header = header_line_of(function);
    const auto& words = words_of(header);
    std::string name = function->name;
    std::string ending = valid(function->self) ? "_" + label_of(function->self) : "";
    for (std::size_t index = 0; index < words.size(); index++) {
        std::string word = index == 0 ? words[0].substr(1) : words[index];
        if (word != name && (ending.empty() || word + ending != name)) continue;
        span where = word_span(header, index);
        if (index == 0 && where.column != 0) where.column++;  // past the "{"
        return where;
    }
    return span{header, 0, 0};
}

// The element index that word `index` names: an element or direction name, a constant or a
// number; -1 when play decides it.
int element_index(const std::string& index)
{
    int element = world::element_resolve(index.c_str());
    if (element != -1) return element;
    int direction = world::direction_resolve(index.c_str());
    if (direction != -1) return direction;
    if (const world::constant_type* constant = values::constant_resolve(index.c_str())) return constant->value;
    if (values::validate(index.c_str())) return values::read_integer(index.c_str());
    return -1;
}

// A word that may name an object only play decides: a variable or the argument cell.
bool names_by_play(const std::string& word)
{
    return values::variable_resolve(word.c_str()) != nullptr || word == "noun4";
}

// The record a destination word leads to: a label's record, 0 for a word whose object only
// play decides (a variable, the argument, an element), -1 for none to follow ("here", the
// noun cells of objects in reach, a number).
int destination_of(const std::string& word)
{
    if (int record = label_number(word)) return record;
    if (names_by_play(word) || word.find('(') != std::string::npos) return 0;
    return -1;
}

void note_moved(const std::string& object)
{
    if (int record = label_number(object)) facts.moved[record] = 1;
    else if (object == "noun3") facts.moves_any = true;
    else if (names_by_play(object)) facts.moves_by_variable = true;
}

// "set C OP V": the player, its place, exits, parents and masses that play changes.
void read_set(const std::vector<std::string>& words)
{
    const std::string& container = words[1];
    int value = label_number(words[3]);
    if (value) facts.stored[value] = 1;
    if (container == "player" && value) facts.made_player[value] = 1;
    if (container == "here" && value) facts.ways_in[value] = 1;
    std::string part, index;
    if (!split_element(container, part, index) || part.empty()) return;
    int element = element_index(index);
    int record = label_number(part);
    if (element == world::parent_element) {
        facts.moves.emplace_back(part, destination_of(words[3]));
        note_moved(part);
    } else if (element == world::mass_element && record) {
        facts.mass_set[record] = 1;
    } else if (value && is_location(value) && (element == -1 || element < directions)) {
        if (record && is_location(record) && element != -1) facts.exits_in_play[record].push_back(value);
        else facts.ways_in[value] = 1;
    }
}

// Every element reference of a line that reads an exit: a way to use that direction.
void read_exit_references(const std::vector<std::string>& words)
{
    std::string part, index;
    for (const std::string& word : words) {
        if (!split_element(word, part, index) || part.empty()) continue;
        int direction = world::direction_resolve(index.c_str());
        if (direction != -1) facts.travelled[direction] = true;
    }
}

void read_body_line(const std::vector<std::string>& words)
{
    const std::string& command = words[0];
    read_exit_references(words);
    if (command == "set" && words.size() >= 4) {
        read_set(words);
    } else if (command == "move" && words.size() >= 4) {
        facts.moves.emplace_back(words[1], destination_of(words[3]));
        note_moved(words[1]);
    } else if (command == "travel" && words.size() >= 2) {
        int direction = world::direction_resolve(words[1].c_str());
        if (direction != -1) facts.travelled[direction] = true;
        facts.travels = true;
    } else if ((command == "execute" || command == "break") && words.size() >= 3) {
        if (int record = label_number(words[2])) facts.stored[record] = 1;
    }
}

void report_duplicate_exit(long line, int record, int direction)
{
    long first = facts.exit_lines[record][direction];
    const auto& words = words_of(line);
    std::string text = words[1] == "nowhere"
                           ? "\"" + words[0] + " nowhere\" does not remove the exit declared before it, which stays"
                           : "\"" + words[0] + "\" is declared again for \"" + label_of(record) +
                                 "\": this exit to \"" + words[1] + "\" replaces the one declared before it";
    warning(word_span(line, 0, 1), "duplicate-exit", text,
            {note{word_span(first, 0, 1),
                  "the first \"" + words[0] + "\" of \"" + label_of(record) + "\""}});
}

// The declarations: where each record and exit is declared, and exits declared twice.
void read_declaration(long line, int record)
{
    const auto& words = lines[line].words;
    int direction = world::direction_resolve(words[0].c_str());
    if (direction == -1 || words.size() < 2 || !is_location(record)) return;
    if (facts.exit_lines[record][direction] != 0)
        report_duplicate_exit(line, record, direction);
    else if (words[1] != "nowhere")
        facts.exit_lines[record][direction] = line;
}

void gather_facts()
{
    const auto count = static_cast<std::size_t>(world::objects) + 1;
    facts = world_facts{};
    facts.declared.assign(count, 0);
    facts.exit_lines.assign(count, {});
    facts.exits_in_play.assign(count, {});
    for (auto* flags : {&facts.ways_in, &facts.moved, &facts.mass_set, &facts.stored, &facts.made_player,
                        &facts.stands})
        flags->assign(count, 0);
    int record = 0;
    for (long line = 1; line < static_cast<long>(lines.size()); line++) {
        const auto& words = lines[line].words;
        if (words.empty()) continue;
        if (lines[line].in_body) {
            read_body_line(words);
            continue;
        }
        if (lines[line].text[0] == '{') continue;
        if (declares_record(lines[line]) && record < world::objects) {
            facts.declared[++record] = line;
            continue;
        }
        if (record > 0) read_declaration(line, record);
    }
}

// True when "move" of `object` may move the player: a reference by what the game is doing
// ("player", a noun cell, "self"), a variable, or the label of a record that is the player.
bool may_be_player(const std::string& object)
{
    const world::word_meaning* meaning = world::meaning_of(object.c_str());
    if (meaning == nullptr) return false;
    if (meaning->variable || meaning->object != world::object_word::none) return true;
    return meaning->label != 0 && (meaning->label == world::player || facts.made_player[meaning->label]);
}

// The places the player can stand in: where the player starts (or an object that becomes the
// player is), every place a "move" or "set" of the player leads to, and whatever exits lead
// to from those.
void reach_places()
{
    std::vector<int> queue;
    auto stand = [&queue](std::int64_t number) {
        for (int step = 0; valid(number) && !facts.stands[number] && step <= world::objects; step++) {
            facts.stands[number] = 1;
            queue.push_back(static_cast<int>(number));
            number = world::parent_of_object(number);  // from inside an object, its place too
        }
    };
    std::vector<int> players;
    if (valid(world::player)) players.push_back(world::player);
    for (int number = 1; number <= world::objects; number++)
        if (facts.made_player[number]) players.push_back(number);
    facts.player_known = !players.empty();
    for (int player : players) stand(world::parent_of_object(player));
    bool moved_by_play = false;  // the player is moved to a place only play decides
    for (const auto& [object, target] : facts.moves) {
        if (!may_be_player(object)) continue;
        if (target > 0) stand(target);
        if (target == 0) moved_by_play = true;
    }
    // Then any location that a variable or an argument takes may be that place.
    for (int number = 1; number <= world::objects; number++)
        if (moved_by_play && facts.stored[number] && is_location(number)) stand(number);
    for (int number = 1; number <= world::objects; number++)
        if (facts.ways_in[number]) stand(number);
    for (std::size_t next = 0; next < queue.size(); next++) {
        int place = queue[next];
        if (!is_location(place)) continue;
        for (int direction = 0; direction < directions; direction++) stand(world::object[place]->element[direction]);
        for (int target : facts.exits_in_play[place]) stand(target);
    }
}

bool has_exit(int location)
{
    for (int direction = 0; direction < directions; direction++)
        if (world::object[location]->element[direction] != 0) return true;
    return !facts.exits_in_play[location].empty();
}

// Locations that no way of play leads into. A location with no exit, no function of its own and
// no exit into it is a store for objects, not a place for the player, and is left alone.
void check_unreachable_locations()
{
    if (!facts.player_known || !facts.travels) return;
    by_record<std::pair<int, int>> entry(static_cast<std::size_t>(world::objects) + 1, {0, 0});  // first exit into each: from, direction
    for (int number = 1; number <= world::objects; number++) {
        if (!is_location(number)) continue;
        for (int direction = 0; direction < directions; direction++) {
            int target = world::object[number]->element[direction];
            if (valid(target) && entry[target].first == 0 && target != number) entry[target] = {number, direction};
        }
    }
    for (int number = 1; number <= world::objects; number++) {
        // A record declared as an object and given LOCATION has its elements for exits: only
        // the records declared as locations are places of the map.
        if (!is_location(number) || facts.stands[number] || words_of(facts.declared[number])[0] != "location")
            continue;
        std::string label = label_of(number);
        bool functions = false;
        for (const interpreter::record_function_type& record : interpreter::record_function_list())
            functions = functions || function_exists(interpreter::record_function_name(record.which, label.c_str()));
        if (!has_exit(number) && !functions && entry[number].first == 0) continue;
        std::vector<note> notes;
        auto [from, direction] = entry[number];
        if (from != 0 && facts.exit_lines[from][direction] != 0)
            notes.push_back(note{word_span(facts.exit_lines[from][direction], 0, 1),
                                 "the exit into it from \"" + label_of(from) +
                                     "\", which the player cannot reach either"});
        warning(word_span(facts.declared[number], 1), "unreachable-location",
                "the player can never reach the location \"" + label +
                    "\": no exit from a place they can reach leads into it, and no \"move\" or "
                    "\"set\" of the player does",
                notes);
    }
}

// Exits in a direction that no body travels, in a game that travels others: no command can
// take them.
void check_untravelled_exits()
{
    if (!facts.travels) return;
    for (int number = 1; number <= world::objects; number++) {
        if (!is_location(number)) continue;
        for (int direction = 0; direction < directions; direction++) {
            long line = facts.exit_lines[number][direction];
            if (line == 0 || facts.travelled[direction] || world::object[number]->element[direction] == 0) continue;
            const std::string& name = words_of(line)[0];
            warning(word_span(line, 0), "exit-no-grammar",
                    "no function has \"travel " + name +
                        "\", so no command can take this exit of \"" + label_of(number) +
                        "\": declare a grammar statement for \"" + name +
                        "\" whose function travels it");
        }
    }
}

// True when record `number` starts nowhere (its parents end at 0 before a location or the
// player) and nothing can move it, or a record that holds it, into play.
bool never_in_play(int number)
{
    if (is_location(number) || number == world::player || facts.made_player[number]) return false;
    std::int64_t at = number;
    for (int step = 0; step <= world::objects; step++) {
        if (!valid(at)) return true;
        if (is_location(static_cast<int>(at)) || at == world::player || facts.made_player[at]) return false;
        if (facts.moved[at] || (facts.moves_by_variable && facts.stored[at])) return false;
        at = world::parent_of_object(at);
    }
    return false;  // a circle of parents: leave it alone
}

void check_objects_never_in_play()
{
    if (facts.moves_any) return;
    // The functions of actions that name objects by their words, which only reach objects in play.
    by_record<const world::function_type*> relied(static_cast<std::size_t>(world::objects) + 1, nullptr);
    for (const world::function_type* function = world::function_table; function; function = function->next) {
        if (!valid(function->self) || relied[function->self]) continue;
        action_shape shape = shape_of(action_of_function(function->name));
        if (shape.positions > 0 && !shape.anywhere && !called_names.count(function->name))
            relied[function->self] = function;
    }
    for (int number = 1; number <= world::objects; number++) {
        if (!relied[number] || !never_in_play(number)) continue;
        std::string label = label_of(number);
        std::vector<note> notes;
        span header = header_word(relied[number]);
        if (header.line != 0)
            notes.push_back(note{header, "\"" + std::string(relied[number]->name) +
                                             "\" runs only for an object the player names"});
        warning(word_span(facts.declared[number], 1), "object-never-in-play",
                "the object \"" + label +
                    "\" starts nowhere and nothing brings it into play (no \"move " + label +
                    "\" or \"set " + label + "(parent)\"), so the player can never name it",
                notes);
    }
}

// Per-turn functions of an object that the player never stands in.
void check_eachturn_places()
{
    if (!facts.player_known) return;
    for (const world::function_type* function = world::function_table; function; function = function->next) {
        if (!valid(function->self) || is_location(function->self) || facts.stands[function->self]) continue;
        std::string label = label_of(function->self);
        std::string name = interpreter::record_function_name(interpreter::record_function::eachturn, label.c_str());
        if (function->name != name) continue;
        span header = header_word(function);
        if (header.line == 0) continue;
        warning(header, "eachturn-never-runs",
                "\"" + name + "\" runs only while the player is inside \"" + label +
                    "\", and nothing puts the player there: per-turn functions run for the "
                    "player's place");
    }
}

// Whether the end of a body can be reached by a way on which nothing has been written: the
// function then returns 1 without a word (a way that writes is a refusal meant as one). Each
// state tells whether some way still going has written nothing so far (`silent`) and whether
// some way has written (`spoken`); loops are passed like plain lines, since their lines run
// at least once.
bool end_reached_silently(const function_span& body)
{
    struct ways {
        bool silent = true;
        bool spoken = false;
    };
    struct block {
        ways at_if;                           // the ways as they came to the "if"
        ways first;                           // the ways at the end of the branch before "else"
        bool has_else = false;
    };
    auto join = [](ways a, ways b) { return ways{a.silent || b.silent, a.spoken || b.spoken}; };
    ways now;
    std::vector<block> open;
    auto close = [&] {
        block inner = open.back();
        open.pop_back();
        now = inner.has_else ? join(inner.first, now) : join(inner.at_if, now);
    };
    long last = body.closed ? body.last - 1 : body.last;
    for (long line = body.header + 1; line <= last; line++) {
        const auto& words = lines[line].words;
        if (words.empty()) continue;
        const std::string& command = words[0];
        if (command == "if" || command == "ifstring") {
            open.push_back(block{now, {}, false});
        } else if (command == "else" && !open.empty()) {
            open.back().first = now;
            open.back().has_else = true;
            now = open.back().at_if;
        } else if (command == "endif" && !open.empty()) {
            close();
        } else if (command == "endall") {
            while (!open.empty()) close();
        } else if (command == "terminate" || command == "endgame" ||
                   (command == "break" && (words.size() == 1 || words[1] == "true" || words[1] == "false"))) {
            now = ways{false, false};
        } else if (may_write(words)) {
            if (now.silent || now.spoken) now = ways{false, true};
        }
    }
    while (!open.empty()) close();
    return now.silent;
}

// What a movement or before function stops when it returns 1, for the message; empty for any
// other function and for one that guards nothing (a before function that is its action's
// only function, a movement function where no exit leads anywhere).
std::string guarded_by(const world::function_type* function)
{
    using interpreter::hook;
    using interpreter::record_function;
    using parser::action_function;
    std::string name = function->name;
    if (name == interpreter::hook_name(hook::movement)) {
        for (int number = 1; number <= world::objects; number++)
            if (is_location(number) && has_exit(number)) return "the move is refused";
        return "";
    }
    if (is_location(function->self) &&
        name == interpreter::record_function_name(record_function::movement, label_of(function->self).c_str()))
        return has_exit(function->self) ? "the move is refused and the exits of \"" + label_of(function->self) +
                                              "\" are not taken"
                                        : "";
    if (name == interpreter::hook_name(hook::before_look))
        return function_with_prefix(interpreter::record_function_name(record_function::look, "")) ||
                       function_exists(interpreter::hook_name(hook::title))
                   ? "the description stops before the title and the location's own text"
                   : "";
    const std::string before = parser::action_function_name(action_function::before, "");
    if (name.rfind(before, 0) == 0) {
        std::string action = name.substr(before.size());
        std::string general = parser::action_function_name(action_function::general, action);
        if (!actions.count(action) || called_names.count(general)) return "";
        if (function_exists(general) || function_exists(parser::action_function_name(action_function::after, action)) ||
            function_with_prefix(action + "_"))
            return "the command \"" + action + "\" stops there and its other functions do not run";
    }
    return "";
}

// True when some line of the body is "break false", the one way a function returns 0.
bool may_decline(const function_span& body)
{
    for (long line = body.header + 1; line <= body.last; line++) {
        const auto& words = lines[line].words;
        if (words.size() >= 2 && words[0] == "break" && words[1] == "false") return true;
    }
    return false;
}

// Movement and before functions that return 1 where the game surely means to go on: at an end
// reached with nothing written, or always, when the body has no "break false" at all.
void check_function_ends()
{
    for (const function_span& body : spans) {
        auto found = functions_at.find(lines[body.header].end_offset);
        if (found == functions_at.end()) continue;
        for (const world::function_type* function : found->second) {
            std::string guarded = guarded_by(function);
            if (guarded.empty()) continue;
            std::string name = function->name;
            std::string text;
            if (end_reached_silently(body))
                text = "the end of \"" + name + "\" can be reached with nothing written; there it returns 1, so " +
                       guarded + ", and the player is told nothing";
            else if (!may_decline(body))
                text = "\"" + name + "\" has no \"break false\", so it returns 1 every time: " + guarded;
            else
                break;
            span where = body.closed ? span{body.last, 1, 2} : span{body.header, 0, 0};
            std::vector<note> notes;
            if (body.closed)
                notes.push_back(note{header_word(function), "the function begins here"});
            warning(where, "function-end-reachable",
                    text + "; end the body with \"break false\" where the game should go on",
                    notes);
            break;
        }
    }
}

// The word of a grammar statement as a player word compares: its first `significance`
// characters when it is that long, else the whole word.
std::string significant(const std::string& word)
{
    int count = world::settings.significance;
    if (count >= 0 && static_cast<int>(word.size()) >= count) return word.substr(0, static_cast<std::size_t>(count)) + '\x01';
    return word;
}

bool is_literal(const std::string& word)
{
    return !word.empty() && word[0] != '*' && word[0] != '$' && word[0] != '>';
}

// Where a word of the grammar stands first.
struct grammar_place {
    long line = 0;
    std::size_t index = 0;
};

// Names of objects that a synonym turns into a word that is no name of the object, and objects
// all of whose names are filtered words: the player can never name the object by them.
void check_hidden_names(const std::unordered_map<std::string, long>& filters,
                        const std::unordered_map<std::string, long>& synonyms)
{
    if (filters.empty() && synonyms.empty()) return;
    for (int number = 1; number <= world::objects; number++) {
        std::unordered_set<std::string> names;
        for (const world::name_type* name = world::object[number]->names; name; name = name->next)
            names.insert(significant(name->name));
        long declared = facts.declared[number];
        std::size_t index = 2;  // the names follow the keyword and the label
        long filtered = 0;      // the filter line of the last filtered name, while all are
        for (const world::name_type* name = world::object[number]->names; name; name = name->next, index++) {
            std::string key = significant(name->name);
            auto filter = filters.find(key);
            filtered = filter != filters.end() && (filtered != 0 || index == 2) ? filter->second : 0;
            auto synonym = synonyms.find(key);
            if (filter != filters.end() || synonym == synonyms.end()) continue;
            const auto& words = words_of(synonym->second);
            if (names.count(significant(words[2]))) continue;
            warning(word_span(declared, index), "synonym-hides-name",
                    "the synonym turns every \"" + words[1] + "\" the player types into \"" +
                        words[2] + "\", so the name \"" + name->name + "\" never names \"" +
                        label_of(number) + "\"",
                    {note{word_span(synonym->second, 1, 2), "the synonym"}});
        }
        if (filtered == 0) continue;
        warning(word_span(declared, 2, index - 1), "filter-hides-name",
                "every name of \"" + label_of(number) +
                    "\" is a filtered word, taken out of every command, so the player can never "
                    "name it",
                {note{word_span(filtered, 1), "a filtered word"}});
    }
}

// Filtered words and synonyms that take away a word the grammar needs, and synonyms that a
// filtered word makes useless.
void check_vocabulary()
{
    std::unordered_map<std::string, grammar_place> grammar_words;
    std::unordered_map<std::string, long> filters;   // the line of each filtered word
    std::unordered_map<std::string, long> synonyms;  // the line of the synonym that applies to each word
    std::unordered_set<std::string> replacements;
    for (long line = 1; line < static_cast<long>(lines.size()); line++) {
        const auto& words = lines[line].words;
        if (lines[line].in_body || words.empty()) continue;
        if (words[0] == "grammar")
            for (std::size_t index = 1; index < words.size(); index++)
                if (is_literal(words[index])) grammar_words.emplace(significant(words[index]), grammar_place{line, index});
        if (words[0] == "filter" && words.size() >= 2) filters.emplace(significant(words[1]), line);
        if (words[0] == "synonym" && words.size() >= 3) {
            replacements.insert(significant(words[2]));
            synonyms.emplace(significant(words[1]), line);
        }
    }
    std::unordered_set<std::string> aliases;
    for (long line = 1; line < static_cast<long>(lines.size()); line++) {
        const auto& words = lines[line].words;
        if (lines[line].in_body || words.size() < 2) continue;
        std::string key = significant(words[1]);
        auto needed = grammar_words.find(key);
        if (words[0] == "filter" && needed != grammar_words.end() && !replacements.count(key) &&
            filters[key] == line) {
            warning(word_span(line, 1), "filter-hides-grammar-word",
                    "the filtered word \"" + words[1] +
                        "\" is taken out of every command before it is matched, so the grammar "
                        "word \"" +
                        words_of(needed->second.line)[needed->second.index] + "\" never matches",
                    {note{word_span(needed->second.line, needed->second.index),
                          "the grammar word it hides"}});
        }
        if (words[0] != "synonym" || words.size() < 3 || !aliases.insert(key).second) continue;
        auto filter = filters.find(key);
        if (filter != filters.end()) {
            warning(word_span(line, 1), "synonym-filtered",
                    "the synonym \"" + words[1] + "\" never applies: the filtered word \"" +
                        words_of(filter->second)[1] + "\" takes the word out first",
                    {note{word_span(filter->second, 1), "the filtered word"}});
        } else if (needed != grammar_words.end() && significant(words[2]) != key && !replacements.count(key)) {
            warning(word_span(line, 1, 2), "synonym-hides-grammar-word",
                    "the synonym turns every \"" + words[1] + "\" the player types into \"" +
                        words[2] + "\", so the grammar word \"" +
                        words_of(needed->second.line)[needed->second.index] + "\" never matches",
                    {note{word_span(needed->second.line, needed->second.index),
                          "the grammar word it hides"}});
        }
    }
    check_hidden_names(filters, synonyms);
}

// Why an earlier alternative `earlier` at the place of `word` takes every command that `word`
// would match, or empty when it does not.
std::string hidden_by(const std::string& earlier, const std::string& word)
{
    if (is_literal(earlier) && is_literal(word) && parser::words_match(earlier.c_str(), word.c_str()))
        return "the earlier \"" + earlier + "\" at its place takes the word \"" + word +
               "\": player words are compared on their first " + std::to_string(world::settings.significance) + " letters";
    if (earlier[0] == '>' && word[0] == '>')
        return "an earlier statement of the same words leads to \"" + earlier + "\", and the first action found wins";
    if (earlier[0] == '*' && word[0] == '*' && word != "*anywhere")
        return "the earlier object position \"" + earlier + "\" at its place takes every object the player names "
               "that is present, and explains when it is not where it should be";
    return "";
}

// Statements that an earlier statement hides, and object positions in a row.
void check_statements()
{
    std::unordered_map<const world::grammar_type*, long> first_line;  // the statement that made each node
    for (long line = 1; line < static_cast<long>(lines.size()); line++) {
        const auto& words = lines[line].words;
        if (lines[line].in_body || words.size() < 2 || words[0] != "grammar") continue;
        for (std::size_t index = 1; index + 1 < words.size(); index++) {
            const std::string& next = words[index + 1];
            if (words[index][0] != '*' || (next[0] != '*' && next != "$text" && next != "$integer")) continue;
            warning(
                word_span(line, index, index + 1), "grammar-never-matches",
                "\"" + words[index] + "\" followed by \"" + next +
                    "\": a phrase of names runs on into the next word, so only a pronoun (\"it\", "
                    "\"them\", \"him\", \"her\") can fill \"" +
                    words[index] + "\"; put a word between them");
            break;
        }
        bool hidden = false;
        const world::grammar_type* node = world::grammar_table;
        for (std::size_t index = 1; index < words.size() && node && !hidden; index++) {
            std::string word = words[index].substr(0, world::name_capacity);
            for (; node && word != node->text(); node = node->next_sibling) {
                std::string why = hidden_by(node->text(), word);
                auto maker = first_line.find(node);
                if (why.empty() || maker == first_line.end()) continue;
                warning(word_span(line, index), "grammar-hidden",
                        "this statement never matches: " + why,
                        {note{word_span(maker->second, index), "the earlier statement"}});
                hidden = true;
                break;
            }
            if (!node || hidden) break;
            first_line.emplace(node, line);
            node = node->first_child;
        }
    }
}

// "ensure" sets or clears one attribute; the words after it are ignored.
void check_ensure_lines()
{
    for (long line = 1; line < static_cast<long>(lines.size()); line++) {
        const auto& words = lines[line].words;
        if (!lines[line].in_body || words.size() <= 4 || words[0] != "ensure") continue;
        error(word_span(line, 4, words.size() - 1), "ensure-extra-words",
              "\"ensure\" sets or clears one attribute, \"" + words[3] +
                  "\"; the words after it are ignored: write one \"ensure\" line for each");
    }
}

// True when object `number` can be the object of a position of scope `scope`: one that
// never leaves its place (a mass of 100 or more, and no body moves it or changes its mass)
// is never held.
bool fits(int number, const std::string& scope)
{
    if (scope != "*held") return true;
    if (is_location(number) || number == world::player) return false;
    return world::object[number]->element[world::mass_element] < world::scenery_mass || facts.moved[number] ||
           facts.mass_set[number];
}

// Two-object functions whose labels stand in the order that no statement of the action
// takes, while the other order would fit.
void check_label_order()
{
    std::unordered_map<std::string, std::vector<std::pair<std::string, std::string>>> scopes;
    for (long line = 1; line < static_cast<long>(lines.size()); line++) {
        const auto& words = lines[line].words;
        if (lines[line].in_body || words.size() < 2 || words[0] != "grammar" || words.back()[0] != '>') continue;
        std::vector<std::string> positions;
        for (const std::string& word : words)
            if (word[0] == '*') positions.push_back(word);
        if (positions.size() >= 2) scopes[words.back().substr(1)].emplace_back(positions[0], positions[1]);
    }
    if (scopes.empty()) return;
    auto fitting = [](const std::vector<std::pair<std::string, std::string>>& pairs, int first, int second) {
        for (const auto& [one, two] : pairs)
            if (fits(first, one) && fits(second, two)) return true;
        return false;
    };
    for (const world::function_type* function = world::function_table; function; function = function->next) {
        std::string name = function->name;
        std::string action = action_of_function(name);
        auto pairs = scopes.find(action);
        if (pairs == scopes.end() || name[0] == '+') continue;
        std::string rest = name.substr(action.size() + 1);
        for (std::size_t cut = rest.find('_'); cut != std::string::npos; cut = rest.find('_', cut + 1)) {
            int second = label_number(rest.substr(0, cut)), first = label_number(rest.substr(cut + 1));
            if (!second || !first) continue;
            if (!fitting(pairs->second, first, second) && fitting(pairs->second, second, first)) {
                std::string one = label_of(first), two = label_of(second);
                span header = header_word(function);
                if (header.line == 0) break;
                warning(header, "labels-reversed",
                        "\"" + name + "\" runs for \"" + action + "\" with \"" + one +
                            "\" as the first "
                            "object and \"" +
                            two +
                            "\" as the second (the name gives the second object's "
                            "label first), but the first position is \"*held\" and \"" +
                            one +
                            "\" is scenery "
                            "that nothing moves, so it is never held; the other order fits: \"" +
                            action + "_" + one + "_" + two + "\", the function \"" + action + "_" +
                            one + "\" of \"" + two + "\"");
            }
            break;
        }
    }
}

}  // namespace

void check_world()
{
    index_action_shapes();
    gather_facts();
    reach_places();
    check_unreachable_locations();
    check_untravelled_exits();
    check_objects_never_in_play();
    check_eachturn_places();
    check_function_ends();
    check_vocabulary();
    check_statements();
    check_ensure_lines();
    check_label_order();
}

}  // namespace check
