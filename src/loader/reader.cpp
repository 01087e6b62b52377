// reader.cpp: the two passes that turn a game file's declarations into the world tables.
#include "loader/reader.h"

#include <new>
#include <vector>

#include "loader/game_file.h"
#include "loader/grammar_builder.h"
#include "loader/program.h"
#include "loader/records.h"
#include "parser/dictionary.h"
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

// Reads the game file twice. The first pass builds the records that lines can refer to: objects,
// functions, variables, constants, synonyms, filters and grammar. The lookup indexes are then
// rebuilt, and the second pass fills in the properties of the objects, so a line may name an
// object declared further down. Both passes count object and location lines in the same order, and
// that count alone ties a property line to its record. Errors are added up over both passes and
// end the program only after the second, apart from a few conditions that end it at once.
bool keep_going = false;

using parser::word;

namespace {

/* The reader's working state for one load. */
int error_count = 0;                          // errors reported so far
long& line_number = text::reading_line;       // line counter of the current pass, the line of
                                              // its messages (a long: a file may hold more
                                              // lines than an int counts)
int current_record = 0;                       // object declared last (second pass)
int last_location = 0;                        // location declared last (second pass)
world::variable_type* last_variable = nullptr;  // tail of the variable list
world::constant_type* last_constant = nullptr;  // tail of the constant list
world::function_type* last_function = nullptr;  // tail of the function list
world::synonym_type* last_synonym = nullptr;    // tail of the synonym list
world::filter_type* last_filter = nullptr;      // tail of the filtered-word list
std::vector<unsigned char> declaration_lines;   // by line number: 1 where the first pass
                                                // found a declaration or an ignored keyword

template <typename T>
T* allocate()
{
    // The braces value-initialise the record, so plain fields that a caller leaves unset start at
    // zero or null. The nothrow form returns null on failure, which is what lets the next line
    // test it.
    T* record = new (std::nothrow) T{};
    if (record == nullptr) outofmem();
    return record;
}

// Adds in constant time and keeps file order. The record's next must already be null, since it
// becomes the end of the list.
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

// Gives -1 for a line without words; both passes drop such lines before a handler can ask.
int words_after_keyword()
{
    return parser::word_count() - 1;
}

/* The load-time messages, each about a word of the line being read; the callers count the
   errors. */

void report_too_few_words(text::message_kind kind)
{
    text::diagnose(kind, word[0], 0, "^ERROR: In line %ld, \"%s\" keyword with insufficient parameters.^",
                   line_number, word[0] ? word[0] : "");
}

// Report the word word[index] as unknown: the keyword of the line or one of its attributes.
void report_unknown_keyword(int index)
{
    text::diagnose(index == 0 ? text::message_kind::unknown_keyword : text::message_kind::unknown_attribute,
                   word[index], 0, "^ERROR: In line %ld, unknown keyword \"%s\".^", line_number,
                   word[index] ? word[index] : "");
}

// True when the line has at least `needed` words after its keyword; a shorter line is
// reported and counted as an error.
bool has_words(int needed)
{
    if (words_after_keyword() >= needed) return true;
    report_too_few_words(text::message_kind::too_few_words);
    error_count++;
    return false;
}

/* First pass. */

void define_functions()
{
    long offset = game_tell();
    int count = parser::word_count();
    for (int index = 0; index < count; index++) {
        const char* name = index == 0 ? word[0] + 1 : word[index];
        if (name[0] != '+' && world::objects == 0) {
            text::diagnose(text::message_kind::function_before_record, name, 0,
                           "^ERROR: In line %ld, non-global function before object or location.^",
                           line_number);
            error_count++;
            continue;
        }
        auto* record = make_kept_record<world::function_type>();
        if (name[0] == '+') {
            world::copy_field(record->name, name);
            record->self = 0;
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
        report_too_few_words(text::message_kind::unnamed_record);
        if (!keep_going) terminate(exit_unnamed_object);
    }
    world::objects++;
    if (world::objects == world::max_objects + 1) {
        text::diagnose(text::message_kind::too_many_objects, word[0], world::max_objects,
                       "^ERROR: Maximum number of objects exceeded, can't continue.^");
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
    // A variable without a value starts at 0, the same as one declared false.
    if (value == nullptr || world::is(value, "false")) record->value = 0;
    else if (world::is(value, "true")) record->value = 1;
    else record->value = values::read_integer(value);
    record->next = nullptr;
    append(world::variable_table, last_variable, record);
}

void declare_constant()
{
    if (!has_words(2)) return;
    auto* record = make_kept_record<world::constant_type>();
    world::copy_field(record->name, word[1]);
    record->value = values::read_integer(word[2]);
    record->next = nullptr;
    append(world::constant_table, last_constant, record);
}

void declare_synonym()
{
    if (!has_words(2)) return;
    auto* record = make_kept_record<world::synonym_type>();
    world::copy_field(record->alias, word[1]);
    world::copy_field(record->replacement, word[2]);
    record->next = nullptr;
    append(world::synonym_table, last_synonym, record);
}

void declare_filter()
{
    if (!has_words(1)) return;
    auto* record = make_kept_record<world::filter_type>();
    world::copy_field(record->text, word[1]);
    record->next = nullptr;
    append(world::filter_table, last_filter, record);
}

void declare_grammar()
{
    if (!has_words(1)) return;
    // Word 0 is the keyword, so the statement proper begins at word 1.
    parser::wp = 1;
    // The builder needs a first node to search from. The first statement's opening word becomes
    // the root; the builder then finds that word already there and hangs the rest of the statement
    // below it.
    if (world::grammar_table == nullptr) world::grammar_table = new_grammar_node(word[1]);
    build_grammar_table(world::grammar_table);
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
    // Raised even when no record exists for the number, so later property lines are not attached
    // to the previous object.
    current_record++;
    world::object_type* record = world::object_at(current_record);
    if (record == nullptr) return;
    if (is_location) {
        record->attributes |= world::LOCATION;
        last_location = current_record;
    } else {
        // An object starts in the location declared last, or in record 1 if none came before it.
        // With a location as record 4 and an object as record 5, the object's parent is 4. A later
        // property line can overwrite this.
        record->element[world::parent_element] = last_location ? last_location : 1;
        record->element[world::mass_element] = world::scenery_mass;
    }
    world::name_type* tail = nullptr;
    // Word 0 is the keyword and word 1 the label, so the names begin at word 2 and are linked in
    // the order written.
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
        text::diagnose(text::message_kind::no_such_element, word[0], index,
                       "^ERROR: In line %ld, constant \"%s\" names no element (%d).^", line_number,
                       word[0], index);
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
        text::diagnose(text::message_kind::unknown_exit_target, word[1], 0,
                       "^ERROR: In line %ld, reference to undefined item \"%s\".^", line_number, word[1]);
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
            report_unknown_keyword(index);
            error_count++;
        } else {
            record->attributes |= bit;
        }
    }
}

void set_static(world::object_type* record)
{
    record->nosave = 1;
}

// Stores the record's number, not the record itself; a later player line replaces it.
void set_player(world::object_type*)
{
    world::player = current_record;
}

void set_short(world::object_type* record)
{
    // Both words are required: "short a lamp" sets the article to "a" and the inventory text to
    // "lamp", while a line with one word is reported and leaves both defaults.
    if (!has_words(2)) return;
    world::copy_field(record->article, word[1]);
    world::copy_field(record->inventory, word[2]);
}

void set_long(world::object_type* record)
{
    if (!has_words(1)) return;
    world::copy_field(record->described, word[1]);
}

// The keywords. A restart reads again only the objects and the variables; the other tables
// keep what the first load built.
constexpr keyword_type keywords[] = {
    {"object", keyword_role::object, declare_object, nullptr, true, true},
    {"location", keyword_role::location, declare_object, nullptr, true, true},
    {"variable", keyword_role::declaration, declare_variable, nullptr, true, true},
    {"constant", keyword_role::declaration, declare_constant, nullptr, false, true},
    {"synonym", keyword_role::declaration, declare_synonym, nullptr, false, true},
    {"filter", keyword_role::declaration, declare_filter, nullptr, false, true},
    {"grammar", keyword_role::declaration, declare_grammar, nullptr, false, false},
    {"parameter", keyword_role::ignored, nullptr, nullptr, false, false},
    {"prefix", keyword_role::ignored, nullptr, nullptr, false, false},
    {"has", keyword_role::property, nullptr, set_attributes, false, false},
    {"static", keyword_role::property, nullptr, set_static, false, false},
    {"player", keyword_role::property, nullptr, set_player, false, false},
    {"short", keyword_role::property, nullptr, set_short, false, false},
    {"long", keyword_role::property, nullptr, set_long, false, false},
};

// A declaration or an ignored keyword: the second pass has nothing to do with its lines.
bool first_pass_only(const keyword_type* keyword)
{
    return keyword && (keyword->role == keyword_role::declaration || keyword->role == keyword_role::ignored);
}

void first_pass()
{
    game_seek(0);
    line_number = 0;
    declaration_lines.clear();
    while (next_line()) {
        bool header = world::text_buffer[0] == '{';
        parser::encapsulate();
        if (word[0] == nullptr) continue;
        if (header) {
            if (!world::restarting) define_functions();
            skip_body();
            continue;
        }
        const keyword_type* keyword = find_keyword(word[0]);
        if (first_pass_only(keyword)) {
            const auto line = static_cast<std::size_t>(line_number);
            if (line >= declaration_lines.size()) declaration_lines.resize(2 * line + 1);
            declaration_lines[line] = 1;
        }
        if (keyword && keyword->declare && (keyword->on_restart || !world::restarting)) keyword->declare();
    }
}

// A line of the second pass that begins with `keyword` (null for a word that is no keyword).
void apply_property(const keyword_type* keyword)
{
    if (keyword && opens_record(*keyword)) {
        open_record(keyword->role == keyword_role::location);
        return;
    }
    const keyword_type* property = keyword && keyword->role == keyword_role::property ? keyword : nullptr;
    const char* first_word = word[0];
    const int direction = world::direction_resolve(first_word);
    const world::constant_type* constant = nullptr;
    int element = -1;
    if (property == nullptr && direction == -1) {
        constant = values::constant_resolve(first_word);
        if (constant == nullptr) element = world::element_resolve(first_word);
        if (constant == nullptr && element == -1) {
            report_unknown_keyword(0);
            error_count++;
            return;
        }
    }
    world::object_type* record = world::object_at(current_record);
    if (record == nullptr) {
        // Past the 499th record (only when keep_going lets the load go on) the lines belong
        // to a record that was dropped and was reported already.
        if (current_record == 0) {
            text::diagnose(text::message_kind::property_before_record, first_word, 0,
                           "^ERROR: In line %ld, \"%s\" property before any object or location.^",
                           line_number, first_word);
            error_count++;
        }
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
        // A line the first pass found to be a declaration is not cut into words again to
        // learn its keyword: a large game is mostly declarations, its grammar above all.
        const auto line = static_cast<std::size_t>(line_number);
        if (line < declaration_lines.size() && declaration_lines[line] != 0) continue;
        parser::encapsulate();
        if (word[0] == nullptr) continue;
        const keyword_type* keyword = find_keyword(word[0]);
        if (first_pass_only(keyword)) continue;
        apply_property(keyword);
    }
}

void create_builtin_variables()
{
    if (!world::create_builtin_variables()) outofmem();
    world::set_defaults();
    // The game's own variables are appended after the last built-in one. Setting the tail anew on
    // each load also keeps a restart from appending to the previous list.
    last_variable = world::variable[world::builtin_count - 1];
}

}  // namespace

std::span<const keyword_type> keyword_list()
{
    return keywords;
}

const keyword_type* find_keyword(const char* name)
{
    static const world::keyword_index<keyword_type> index(keywords);
    return index.find(name);
}

bool opens_record(const keyword_type& keyword)
{
    return keyword.role == keyword_role::object || keyword.role == keyword_role::location;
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
    // A restart keeps the filtered words, the synonyms and the grammar, and their index.
    if (!world::restarting) parser::index_words();
    parser::index_objects();

    world::loading = false;
    line_number = 0;
    if (error_count == 0 || keep_going) return;
    if (error_count == 1) {
        text::write_text("1 error detected.^");
    } else {
        text::write_error("%d errors detected.^", error_count);
    }
    terminate(exit_load_errors);
}

}  // namespace loader
