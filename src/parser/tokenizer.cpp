// tokenizer.cpp: the one routine that cuts every line the system reads into words.
#include "parser/tokenizer.h"

#include <cstring>

#include "world/settings.h"
#include "world/world.h"

namespace parser {

char* word[word_slots];
int wp = 0;

void encapsulate_line(char* line)
{
    std::size_t length = std::strlen(line);
    int count = 0;
    if (length > 0) {
        line[length - 1] = '\0';  // the terminator is always dropped
        bool expecting = true;
        for (std::size_t position = 0; position + 1 < length; position++) {
            char c = line[position];
            if (c == '\t' || c == ' ' || c == ',' || c == ':') {
                line[position] = '\0';
                expecting = true;
            } else if (c == '#' || c == ';') {
                line[position] = '\0';
                break;
            } else if (c == '"') {
                if (count < max_words) word[count++] = line + position + 1;
                char* closing = std::strchr(line + position + 1, '"');
                if (closing == nullptr) break;  // the word runs to the end of the line
                *closing = '\0';
                position = static_cast<std::size_t>(closing - line);
                expecting = true;
            } else if (expecting) {
                if (count < max_words) word[count++] = line + position;
                expecting = false;
            }
        }
    }
    for (int slot = count; slot < word_slots; slot++) word[slot] = nullptr;
    wp = 0;
}

void encapsulate()
{
    encapsulate_line(world::text_buffer);
}

bool words_match(const char* a, const char* b)
{
    if (std::strcmp(a, b) == 0) return true;
    int significance = world::significance;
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
