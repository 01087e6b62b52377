// reader.cpp: the two passes that turn a game file's declarations into the world tables.
#include "loader/reader.h"

#include <algorithm>
#include <new>

#include "loader/game_file.h"
#include "loader/grammar_builder.h"
#include "loader/program.h"
#include "parser/tokenizer.h"
#include "text/messages.h"
#include "text/writer.h"
#include "values/references.h"
#include "values/value.h"
#include "world/fields.h"
#include "world/keywords.h"
#include "world/lookup.h"
#include "world/vocabulary.h"
#include "world/world.h"

namespace loader {

bool keep_going = false;

using parser::word;

namespace {

// An object's function is named by the header word cut to this many characters, "_" and the
// object's label.
constexpr std::size_t function_part_capacity = 59;

/* The reader's working state for one load. */
int error_count = 0;                          // errors reported so far
long line_number = 0;                         // line counter of the current pass (a long: a
                                              // file may hold more lines than an int counts)
int current_record = 0;                       // object declared last (second pass)
int last_location = 0;                        // location declared last (second pass)
world::variable_type* last_variable = nullptr;  // tail of the variable list
world::constant_type* last_constant = nullptr;  // tail of the constant list
world::function_type* last_function = nullptr;  // tail of the function list
world::synonym_type* last_synonym = nullptr;    // tail of the synonym list
world::filter_type* last_filter = nullptr;      // tail of the filtered-word list

template <typename T>
T* allocate()
{
    T* record = new (std::nothrow) T{};
    if (record == nullptr) outofmem();
    return record;
}

template <typename T>
void append(T*& head, T*& tail, T* record)
{
    if (tail) tail->next = record; else head = record;
    tail = record;
}

// Read the next line of the game file into text_buffer; false at the end of the file.
bool next_line()
{
    if (!read_game_line(world::text_buffer, sizeof world::text_buffer)) return false;
    line_number++;
    return true;
}

// Skip a function body: lines up to and including one whose first character is "}".
void skip_body()
{
    while (next_line())
        if (world::text_buffer[0] == '}') return;
}

int words_after_keyword()
{
    return parser::word_count() - 1;
}

// True when the line has at least `needed` words after its keyword; a shorter line is
// reported and counted as an error.
bool has_words(int needed)
{
    if (words_after_keyword() >= needed) return true;
    noproperr(line_number);
    error_count++;
    return false;
}

void count_error(const char* format, const char* text)
{
    text::write_error(format, line_number, text);
    error_count++;
}

/* First pass. */

void define_functions()
{
    long offset = game_tell();
    int count = parser::word_count();
    for (int index = 0; index < count; index++) {
        const char* name = index == 0 ? word[0] + 1 : word[index];
        auto* record = allocate<world::function_type>();
        if (name[0] == '+') {
            world::copy_field(record->name, name);
            record->self = 0;
        } else if (world::objects == 0) {
            delete record;
            count_error("^ERROR: In line %ld, non-global function before object or location.^", "");
            continue;
        } else {
            world::copy_field(record->name, name, function_part_capacity);
            world::append_field(record->name, "_");
            world::append_field(record->name, world::object[world::objects]->label);
            record->self = world::objects;
        }
        record->offset = offset;
        record->next = nullptr;
        world::function_type* head = world::function_table;
        append(head, last_function, record);
        world::function_table = head;
    }
}

void declare_object()
{
    if (words_after_keyword() < 2) {
        noproperr(line_number);
        if (!keep_going) terminate(exit_unnamed_object);
    }
    world::objects++;
    if (world::objects == world::max_objects + 1) {
        text::write_error("^ERROR: Maximum number of objects exceeded, can't continue.^");
        if (!keep_going) terminate(exit_too_many_objects);
        world::objects--;
        return;
    }
    auto* record = allocate<world::object_type>();
    world::copy_field(record->label, word[1] ? word[1] : "");
    world::copy_field(record->article, "the");
    world::copy_field(record->inventory, record->label);
    world::copy_field(record->described, record->label);
    record->names = nullptr;
    world::object[world::objects] = record;
}

void declare_variable()
{
    if (!has_words(1)) return;
    auto* record = allocate<world::variable_type>();
    world::copy_field(record->name, word[1]);
    const char* value = word[2];
    if (value == nullptr || world::is(value, "false")) record->value = 0;
    else if (world::is(value, "true")) record->value = 1;
    else record->value = values::read_integer(value);
    record->next = nullptr;
    append(world::variable_table, last_variable, record);
}

void declare_constant()
{
    if (!has_words(2)) return;
    auto* record = allocate<world::constant_type>();
    world::copy_field(record->name, word[1]);
    record->value = values::read_integer(word[2]);
    record->next = nullptr;
    append(world::constant_table, last_constant, record);
}

void declare_synonym()
{
    if (!has_words(2)) return;
    auto* record = allocate<world::synonym_type>();
    world::copy_field(record->alias, word[1]);
    world::copy_field(record->replacement, word[2]);
    record->next = nullptr;
    append(world::synonym_table, last_synonym, record);
}

void declare_filter()
{
    if (!has_words(1)) return;
    auto* record = allocate<world::filter_type>();
    world::copy_field(record->text, word[1]);
    record->next = nullptr;
    append(world::filter_table, last_filter, record);
}

void declare_grammar()
{
    if (!has_words(1)) return;
    parser::wp = 1;
    if (world::grammar_table == nullptr) world::grammar_table = new_grammar_node(word[1]);
    build_grammar_table(world::grammar_table);
}

// The declarations of the first pass. A restart reads again only the objects and the
// variables; the other tables keep what the first load built.
struct declaration_type {
    const char* name;
    void (*declare)();
    bool on_restart;
};

constexpr declaration_type declarations[] = {
    {"object", declare_object, true},     {"location", declare_object, true},
    {"variable", declare_variable, true}, {"grammar", declare_grammar, false},
    {"synonym", declare_synonym, false},  {"constant", declare_constant, false},
    {"filter", declare_filter, false},
};

void first_pass()
{
    static const world::keyword_index<declaration_type> index(declarations);
    game_seek(0);
    line_number = 0;
    while (next_line()) {
        bool header = world::text_buffer[0] == '{';
        parser::encapsulate();
        if (word[0] == nullptr) continue;
        if (header) {
            if (!world::restarting) define_functions();
            skip_body();
            continue;
        }
        const declaration_type* declaration = index.find(word[0]);
        if (declaration && (declaration->on_restart || !world::restarting)) declaration->declare();
    }
}

/* Second pass. */

// A value word of an element line: "here" is the location declared last.
std::int32_t property_value(const char* text)
{
    if (world::is(text, "here")) return last_location;
    return values::value_of(text);
}

void open_record(bool is_location)
{
    current_record++;
    world::object_type* record = world::object_at(current_record);
    if (record == nullptr) return;
    if (is_location) {
        record->attributes |= world::LOCATION;
        last_location = current_record;
    } else {
        record->element[world::parent_element] = last_location ? last_location : 1;
        record->element[world::mass_element] = world::scenery_mass;
    }
    world::name_type* tail = nullptr;
    for (int index = 2; word[index] != nullptr; index++) {
        auto* name = allocate<world::name_type>();
        world::copy_field(name->name, word[index]);
        name->next = nullptr;
        if (tail) tail->next = name; else record->names = name;
        tail = name;
    }
}

void set_element(world::object_type* record, std::int32_t index)
{
    if (!has_words(1)) return;
    if (index < 0 || index >= world::element_count) {
        text::write_error("^ERROR: In line %ld, constant \"%s\" names no element (%d).^",
                                 line_number, word[0], index);
        error_count++;
        return;
    }
    record->element[index] = property_value(word[1]);
}

void set_exit(world::object_type* record, int direction)
{
    if (!has_words(1)) return;
    if (world::is(word[1], "nowhere")) return;
    std::int32_t target = values::object_resolve(word[1]);
    if (!world::valid_object(target)) {
        unkobjerr(line_number, 1);
        error_count++;
        return;
    }
    record->element[direction] = target;
}

void set_attributes(world::object_type* record)
{
    if (!has_words(1)) return;
    for (int index = 1; word[index] != nullptr; index++) {
        std::int32_t bit = world::attribute_resolve(word[index]);
        if (bit == 0) {
            unkkeyerr(line_number, index);
            error_count++;
        } else {
            record->attributes |= bit;
        }
    }
}

// The keywords of the first pass and those it accepts and ignores, which the second skips.
constexpr const char* passed_over_keywords[] = {"variable", "constant", "parameter", "prefix",
                                                "synonym", "grammar", "filter"};

bool passed_over_in_second_pass(const char* keyword)
{
    for (const char* passed : passed_over_keywords)
        if (world::is(keyword, passed)) return true;
    return false;
}

void set_static(world::object_type* record)
{
    record->nosave = 1;
}

void set_player(world::object_type*)
{
    world::player = current_record;
}

void set_short(world::object_type* record)
{
    if (!has_words(2)) return;
    world::copy_field(record->article, word[1]);
    world::copy_field(record->inventory, word[2]);
}

void set_long(world::object_type* record)
{
    if (!has_words(1)) return;
    world::copy_field(record->described, word[1]);
}

// The property words; a direction, a constant or an element name is a property line too.
struct property_type {
    const char* name;
    void (*apply)(world::object_type* record);
};

constexpr property_type properties[] = {
    {"has", set_attributes}, {"static", set_static}, {"player", set_player},
    {"short", set_short},    {"long", set_long},
};

void apply_property()
{
    const char* keyword = word[0];
    if (world::is(keyword, "object") || world::is(keyword, "location")) {
        open_record(keyword[0] == 'l');
        return;
    }
    static const world::keyword_index<property_type> index(properties);
    const property_type* property = index.find(keyword);
    const int direction = world::direction_resolve(keyword);
    const world::constant_type* constant = nullptr;
    int element = -1;
    if (property == nullptr && direction == -1) {
        constant = values::constant_resolve(keyword);
        if (constant == nullptr) element = world::element_resolve(keyword);
        if (constant == nullptr && element == -1) {
            unkkeyerr(line_number, 0);
            error_count++;
            return;
        }
    }
    world::object_type* record = world::object_at(current_record);
    if (record == nullptr) {
        // Past the 499th record (only when keep_going lets the load go on) the lines belong
        // to a record that was dropped and was reported already.
        if (current_record == 0)
            count_error("^ERROR: In line %ld, \"%s\" property before any object or location.^", keyword);
        return;
    }
    if (property) property->apply(record);
    else if (direction != -1) set_exit(record, direction);
    else set_element(record, constant ? constant->value : element);
}

void second_pass()
{
    game_seek(0);
    line_number = 0;
    current_record = 0;
    last_location = 0;
    while (next_line()) {
        if (world::text_buffer[0] == '{') {
            skip_body();
            continue;
        }
        parser::encapsulate();
        if (word[0] == nullptr || passed_over_in_second_pass(word[0])) continue;
        apply_property();
    }
}

void create_builtin_variables()
{
    if (!world::create_builtin_variables()) outofmem();
    world::set_defaults();
    last_variable = world::variable[world::builtin_count - 1];
}

}  // namespace

std::vector<const char*> keyword_names()
{
    std::vector<const char*> names;
    for (const declaration_type& declaration : declarations) names.push_back(declaration.name);
    for (const char* passed : passed_over_keywords)
        if (std::find_if(names.begin(), names.end(), [&](const char* name) { return world::is(name, passed); }) ==
            names.end())
            names.push_back(passed);
    for (const property_type& property : properties) names.push_back(property.name);
    return names;
}

void read_gamefile()
{
    world::loading = true;
    world::executing_function = nullptr;
    create_builtin_variables();
    world::objects = 0;
    error_count = 0;

    first_pass();
    world::rebuild_indexes();
    second_pass();

    world::loading = false;
    if (error_count == 0 || keep_going) return;
    if (error_count == 1) {
        text::write_text("1 error detected.^");
    } else {
        text::write_error("%d errors detected.^", error_count);
    }
    terminate(exit_load_errors);
}

long current_line()
{
    return line_number;
}

void noproperr(long line)
{
    text::write_error("^ERROR: In line %ld, \"%s\" keyword with insufficient parameters.^", line,
                             word[0] ? word[0] : "");
}

void unkkeyerr(long line, int index)
{
    text::write_error("^ERROR: In line %ld, unknown keyword \"%s\".^", line,
                             word[index] ? word[index] : "");
}

void unkobjerr(long line, int index)
{
    text::write_error("^ERROR: In line %ld, reference to undefined item \"%s\".^", line,
                             word[index] ? word[index] : "");
}

}  // namespace loader
