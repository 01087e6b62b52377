// tokenizer.cpp: the one routine that cuts every line the system reads into words.
#include "parser/tokenizer.h"

#include <array>
#include <cstring>

#include "world/settings.h"
#include "world/world.h"

namespace parser {

char* word[word_slots];
int wp = 0;

namespace {

// What a character of a line does to the cutting.
enum class character_class : unsigned char { ordinary, separator, comment, quote, end };

constexpr auto character_classes = [] {
    std::array<character_class, 256> classes{};
    classes['\t'] = classes[' '] = classes[','] = classes[':'] = character_class::separator;
    classes['#'] = classes[';'] = character_class::comment;
    classes['"'] = character_class::quote;
    classes['\0'] = character_class::end;
    return classes;
}();

character_class class_of(const char* c)
{
    return character_classes[static_cast<unsigned char>(*c)];
}

// Entries from 0 to filled-1 may hold words; all behind them are null. Only encapsulate_line
// and truncate change `word`, and truncate only shortens it, so a new line clears no more
// entries than the last one filled.
int filled = word_slots;

}  // namespace

void encapsulate_line(char* line)
{
    std::size_t length = std::strlen(line);
    int count = 0;
    if (length > 0) {
        // The terminator is always dropped; its null ends the scan.
        line[length - 1] = '\0';
        char* c = line;
        for (;;) {
            switch (class_of(c)) {
            case character_class::separator:
                *c++ = '\0';
                continue;
            case character_class::ordinary:
                if (count < max_words) word[count++] = c;
                do c++;
                while (class_of(c) == character_class::ordinary);
                continue;
            case character_class::quote: {
                // Within the quotes the separators and comment characters are ordinary.
                if (count < max_words) word[count++] = c + 1;
                char* closing = std::strchr(c + 1, '"');
                if (closing == nullptr) break;  // the word runs to the end of the line
                *closing = '\0';
                c = closing + 1;
                continue;
            }
            case character_class::comment:
                *c = '\0';  // the rest of the line is a comment
                break;
            case character_class::end:
                break;
            }
            break;
        }
    }
    for (int slot = count; slot < filled; slot++) word[slot] = nullptr;
    filled = count;
    wp = 0;
}

void encapsulate()
{
    encapsulate_line(world::text_buffer);
}

bool words_match(const char* a, const char* b)
{
    if (std::strcmp(a, b) == 0) return true;
    int significance = world::settings.significance;
    if (significance < 0) return false;
    std::size_t needed = static_cast<std::size_t>(significance);
    return std::strlen(a) >= needed && std::strlen(b) >= needed &&
           std::strncmp(a, b, needed) == 0;
}

void truncate()
{
    if (world::filter_table != nullptr) {
        int index = 0;
        while (word[index] != nullptr) {
            bool removed = false;
            for (world::filter_type* filter = world::filter_table; filter; filter = filter->next) {
                if (words_match(word[index], filter->text)) {
                    for (int slot = index; slot < word_slots - 1; slot++) word[slot] = word[slot + 1];
                    word[word_slots - 1] = nullptr;
                    removed = true;
                    break;
                }
            }
            if (!removed) index++;
        }
    }
    if (world::synonym_table != nullptr) {
        for (int index = 0; word[index] != nullptr; index++) {
            for (world::synonym_type* synonym = world::synonym_table; synonym; synonym = synonym->next) {
                if (words_match(word[index], synonym->alias)) {
                    word[index] = synonym->replacement;
                    break;
                }
            }
        }
    }
}

int word_count()
{
    int count = 0;
    while (count < word_slots && word[count] != nullptr) count++;
    return count;
}

}  // namespace parser
