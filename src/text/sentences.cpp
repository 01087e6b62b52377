// sentences.cpp: the sentence writers used by the macros and the parser's messages.
#include "text/sentences.h"

#include <cstring>

#include "text/writer.h"
#include "world/fields.h"
#include "world/world.h"

namespace text {

namespace {

// An article, a space and an inventory name.
constexpr int sentence_capacity = world::article_capacity + 1 + world::inventory_capacity;

// Write `sentence` (cut to sentence_capacity characters), capitalised if asked.
void write_sentence(const char* sentence, int capital)
{
    // The work is done on a copy because the verb forms arrive as string literals, which must not
    // be changed in place.
    char buffer[sentence_capacity + 1];
    world::copy_field(buffer, sentence);
    // Only the letters a to z are raised, so an empty text or one that starts with a digit stays
    // as it is.
    if (capital && buffer[0] >= 'a' && buffer[0] <= 'z') buffer[0] = static_cast<char>(buffer[0] - 'a' + 'A');
    write_text(buffer);
}

// The article "name" marks an object written without any article. With article "a" and inventory
// name "lamp", own_article gives "a lamp" and otherwise "the lamp"; with article "name" and
// inventory name "Bob", both give "Bob".
void write_name(std::int32_t number, int capital, bool own_article)
{
    world::object_type* record = world::object_at(number);
    if (record == nullptr) return;
    char buffer[sentence_capacity + 1] = "";
    if (std::strcmp(record->article, "name") != 0) {
        world::copy_field(buffer, own_article ? record->article : "the");
        world::append_field(buffer, " ");
    }
    world::append_field(buffer, record->inventory);
    write_sentence(buffer, capital);
}

// The PLURAL attribute picks the form, so "is" with capital set comes out as "Are" for a plural
// object. The number is checked before its attribute is asked for.
void write_verb(std::int32_t number, int capital, const char* singular, const char* plural)
{
    if (!world::valid_object(number)) return;
    write_sentence(world::has_attribute(number, world::PLURAL) ? plural : singular, capital);
}

}  // namespace

void sentence_output(std::int32_t number, int capital) { write_name(number, capital, false); }
void list_output(std::int32_t number, int capital) { write_name(number, capital, true); }
void is_output(std::int32_t number, int capital) { write_verb(number, capital, "is", "are"); }
void isnt_output(std::int32_t number, int capital) { write_verb(number, capital, "isn't", "aren't"); }
void does_output(std::int32_t number, int capital) { write_verb(number, capital, "does", "do"); }
void doesnt_output(std::int32_t number, int capital) { write_verb(number, capital, "doesn't", "don't"); }

}  // namespace text
