// grammar_builder.cpp: the grammar tree, built once from the "grammar" lines of the game file.
#include "loader/grammar_builder.h"

#include <cstring>
#include <new>

#include "loader/program.h"
#include "parser/tokenizer.h"
#include "world/fields.h"

namespace loader {

using parser::word;
using parser::wp;

world::grammar_type* new_grammar_node(const char* text)
{
    auto* node = new (std::nothrow) world::grammar_type{};
    if (node == nullptr) outofmem();
    world::copy_field(node->text, text);
    node->first_child = nullptr;
    node->next_sibling = nullptr;
    return node;
}

namespace {

// Grammar words are stored and compared on their first 40 characters.
bool same_word(const char* typed, const char* stored)
{
    return std::strncmp(typed, stored, world::name_capacity) == 0;
}

}  // namespace

void build_grammar_table(world::grammar_type* root)
{
    world::grammar_type* node = root;
    while (wp < parser::word_slots && word[wp] != nullptr) {
        if (same_word(word[wp], node->text)) {
            if (node->first_child == nullptr && word[wp + 1] != nullptr) {
                node->first_child = new_grammar_node(word[wp + 1]);
            }
            wp++;
            node = node->first_child;
            if (node == nullptr) break;  // the statement ends here
        } else {
            if (node->next_sibling == nullptr) node->next_sibling = new_grammar_node(word[wp]);
            node = node->next_sibling;
        }
    }
}

}  // namespace loader
