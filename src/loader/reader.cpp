// reader.cpp: the two passes that turn a game file's declarations into the world tables.
#include "loader/reader.h"

#include <cstring>
#include <new>

#include "control/program.h"
#include "interpreter/errors.h"
#include "loader/game_file.h"
#include "loader/grammar_builder.h"
#include "parser/tokenizer.h"
#include "text/writer.h"
#include "values/references.h"
#include "values/value.h"
#include "world/fields.h"
#include "world/lookup.h"
#include "world/vocabulary.h"
#include "world/world.h"

namespace loader {

bool loading = false;
bool keep_going = false;

using parser::word;

namespace {

/* The reader's working state for one load. */
int error_count = 0;                          // errors reported so far
long line_number = 0;                         // line counter of the current pass (a long: a
                                              // file may hold more lines than an int counts)
int current_record = 0;                       // object declared last (second pass)
int last_location = 0;                        // location declared last (second pass)
world::variable_type* last_variable = nullptr;
world::constant_type* last_constant = nullptr;
world::function_type* last_function = nullptr;
world::synonym_type* last_synonym = nullptr;
world::filter_type* last_filter = nullptr;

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
    interpreter::write_error(format, line_number, text);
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
            world::copy_field(record->name, name, 59);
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
        if (!keep_going) control::terminate(control::exit_unnamed_object);
    }
    world::objects++;
    if (world::objects == world::max_objects + 1) {
        interpreter::write_error("^ERROR: Maximum number of objects exceeded, can't continue.^");
        if (!keep_going) control::terminate(control::exit_too_many_objects);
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
    if (value == nullptr || std::strcmp(value, "false") == 0) record->value = 0;
    else if (std::strcmp(value, "true") == 0) record->value = 1;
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

void first_pass()
{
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
        const char* keyword = word[0];
        bool first_load = !world::restarting;
        if (std::strcmp(keyword, "object") == 0 || std::strcmp(keyword, "location") == 0)
            declare_object();
        else if (std::strcmp(keyword, "variable") == 0)
            declare_variable();
        else if (!first_load)
            continue;
        else if (std::strcmp(keyword, "grammar") == 0)
            declare_grammar();
        else if (std::strcmp(keyword, "synonym") == 0)
            declare_synonym();
        else if (std::strcmp(keyword, "constant") == 0)
            declare_constant();
        else if (std::strcmp(keyword, "filter") == 0)
            declare_filter();
    }
}

/* Second pass. */

// A value word of an element line: "here" is the location declared last.
std::int32_t property_value(const char* text)
{
    if (std::strcmp(text, "here") == 0) return last_location;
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
        record->element[world::mass_element] = 100;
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
    if (index < 0 || index > 12) {
        interpreter::write_error("^ERROR: In line %ld, constant \"%s\" names no element (%d).^",
                                 line_number, word[0], index);
        error_count++;
        return;
    }
    record->element[index] = property_value(word[1]);
}

void set_exit(world::object_type* record, int direction)
{
    if (!has_words(1)) return;
    if (std::strcmp(word[1], "nowhere") == 0) return;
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

bool passed_over_in_second_pass(const char* keyword)
{
    static constexpr const char* keywords[] = {"variable", "constant", "parameter", "prefix",
                                               "synonym", "grammar", "filter"};
    for (const char* passed : keywords)
        if (std::strcmp(keyword, passed) == 0) return true;
    return false;
}

void apply_property()
{
    const char* keyword = word[0];
    if (std::strcmp(keyword, "object") == 0 || std::strcmp(keyword, "location") == 0) {
        open_record(keyword[0] == 'l');
        return;
    }
    int direction = world::direction_resolve(keyword);
    world::constant_type* constant = nullptr;
    int element = -1;
    bool property = std::strcmp(keyword, "has") == 0 || direction != -1 ||
                    std::strcmp(keyword, "static") == 0 || std::strcmp(keyword, "player") == 0 ||
                    std::strcmp(keyword, "short") == 0 || std::strcmp(keyword, "long") == 0;
    if (!property) {
        constant = values::constant_resolve(keyword);
        if (constant == nullptr) element = world::element_resolve(keyword);
        property = constant != nullptr || element != -1;
    }
    if (!property) {
        unkkeyerr(line_number, 0);
        error_count++;
        return;
    }
    world::object_type* record = world::object_at(current_record);
    if (record == nullptr) {
        // Past the 499th record (only when keep_going lets the load go on) the lines belong
        // to a record that was dropped and was reported already.
        if (current_record == 0)
            count_error("^ERROR: In line %ld, \"%s\" property before any object or location.^", keyword);
        return;
    }
    if (std::strcmp(keyword, "has") == 0) {
        set_attributes(record);
    } else if (direction != -1) {
        set_exit(record, direction);
    } else if (std::strcmp(keyword, "static") == 0) {
        record->nosave = 1;
    } else if (std::strcmp(keyword, "player") == 0) {
        world::player = current_record;
    } else if (std::strcmp(keyword, "short") == 0) {
        if (!has_words(2)) return;
        world::copy_field(record->article, word[1]);
        world::copy_field(record->inventory, word[2]);
    } else if (std::strcmp(keyword, "long") == 0) {
        if (!has_words(1)) return;
        world::copy_field(record->described, word[1]);
    } else {
        set_element(record, constant ? constant->value : element);
    }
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
    for (int index = 0; index < 8; index++) world::variable[index] = allocate<world::variable_type>();
    for (int index = 0; index < 7; index++) world::variable[index]->next = world::variable[index + 1];
    world::variable[7]->next = nullptr;
    world::variable_table = world::variable[0];
    last_variable = world::variable[7];
    world::set_defaults();
}

}  // namespace

void read_gamefile()
{
    loading = true;
    world::executing_function = nullptr;
    create_builtin_variables();
    world::objects = 0;
    error_count = 0;

    first_pass();
    world::rebuild_indexes();
    second_pass();

    loading = false;
    if (error_count == 0 || keep_going) return;
    if (error_count == 1) {
        text::write_text("1 error detected.^");
    } else {
        interpreter::write_error("%d errors detected.^", error_count);
    }
    control::terminate(control::exit_load_errors);
}

long current_line()
{
    return line_number;
}

void noproperr(long line)
{
    interpreter::write_error("^ERROR: In line %ld, \"%s\" keyword with insufficient parameters.^", line,
                             word[0] ? word[0] : "");
}

void unkkeyerr(long line, int index)
{
    interpreter::write_error("^ERROR: In line %ld, unknown keyword \"%s\".^", line,
                             word[index] ? word[index] : "");
}

void unkobjerr(long line, int index)
{
    interpreter::write_error("^ERROR: In line %ld, reference to undefined item \"%s\".^", line,
                             word[index] ? word[index] : "");
}

void outofmem()
{
    // Also the program's new-handler, so the message goes out through the writer without
    // asking for memory. Should it need some all the same (a pager prompt in its middle),
    // the handler is entered again, and then the program ends at once.
    static bool reporting = false;
    if (!reporting) {
        reporting = true;
        text::write_text("^ERROR: Out of memory, can't continue.^");
    }
    control::terminate(control::exit_out_of_memory);
}

}  // namespace loader
