// macros.cpp: recognising and expanding text macros.
#include "text/macros.h"

#include <cstring>

#include "text/sentences.h"
#include "text/writer.h"
#include "values/references.h"
#include "values/value.h"
#include "world/fields.h"
#include "world/keywords.h"
#include "world/world.h"

namespace text {

namespace {

void write_list(std::int32_t number, int capital) { list_output(number, capital); }
void write_the(std::int32_t number, int capital) { sentence_output(number, capital); }
void write_s(std::int32_t number, int)
{
    // The "s" is a verb's singular ending, so a plural object gets nothing, as in "falls" against
    // "fall".
    if (!world::has_attribute(number, world::PLURAL)) write_text("s");
}
void write_names(std::int32_t number, int) { write_text(object_names(number, 0)); }
void write_plus_names(std::int32_t number, int) { write_text(object_names(number, 1)); }
// The record is used without a null check: macro_resolve calls a writer only after valid_object
// has accepted the number.
void write_label(std::int32_t number, int) { write_text(world::object_at(number)->label); }

// A capitalised name shares its writer with the lower-case one and differs only in the flag passed
// to it.
constexpr macro_type macros[] = {
    {"list", write_list, 0},       {"the", write_the, 0},       {"is", is_output, 0},
    {"isnt", isnt_output, 0},      {"does", does_output, 0},    {"doesnt", doesnt_output, 0},
    {"s", write_s, 0},             {"names", write_names, 0},   {"+names", write_plus_names, 0},
    {"label", write_label, 0},     {"List", write_list, 1},     {"The", write_the, 1},
    {"Is", is_output, 1},          {"Isnt", isnt_output, 1},    {"Does", does_output, 1},
    {"Doesnt", doesnt_output, 1},
};

bool is_brace(char c)
{
    return c == '{' || c == '}';
}

}  // namespace

std::span<const macro_type> macro_list()
{
    return macros;
}

int macro_resolve(const char* word)
{
    // Most words that "write" passes are plain text, often long: a word without a brace in
    // the part that is read is no macro, and is not copied to find that out.
    const std::size_t length = strnlen(word, world::reference_capacity);
    if (std::memchr(word, '{', length) == nullptr && std::memchr(word, '}', length) == nullptr)
        return 0;
    char copy[world::reference_capacity + 1];
    world::copy_field(copy, word);
    // The copy is cut in place at its braces: "noun1{the}" becomes "noun1" in `copy` and "the" at
    // `name`. The name ends at the next brace or at the end of the word.
    char* first = copy;
    while (*first != '\0' && !is_brace(*first)) first++;
    if (*first == '\0') return 0;
    *first = '\0';
    char* name = first + 1;
    char* second = name;
    while (*second != '\0' && !is_brace(*second)) second++;
    *second = '\0';

    // An object's own name wins; only when none matches is the word tried as a variable, whose
    // value is then taken as the object number.
    std::int32_t number = values::object_resolve(copy);
    if (number == 0) {
        if (world::variable_type* variable = values::variable_resolve(copy)) number = variable->value;
    }
    if (!world::valid_object(number)) return 0;

    // Static, so the index over the table is built on the first call that gets this far and then
    // reused.
    static const world::keyword_index<macro_type> index(macros);
    const macro_type* macro = index.find(name);
    if (macro == nullptr) return 0;
    // Nothing is written before this point, so every return of 0 leaves the word for the caller to
    // handle.
    macro->write(number, macro->capital);
    return 1;
}

const char* object_names(std::int32_t number, int plus_signs)
{
    // Emptied first, so an object without a record or names gives "". The buffer is shared, so the
    // result must be used before anything else fills it.
    world::temp_buffer[0] = '\0';
    world::object_type* record = world::object_at(number);
    if (record == nullptr) return world::temp_buffer;
    for (world::name_type* name = record->names; name; name = name->next) {
        // The separator also precedes the first name: "red" and "ball" give "+red+ball" with plus
        // signs.
        world::append_field(world::temp_buffer, plus_signs ? "+" : " ");
        world::append_field(world::temp_buffer, name->name);
    }
    return world::temp_buffer;
}

}  // namespace text
