// conditions.h: the numeric and string conditions of "if", "ifstring" and "until".
#pragma once

#include <cstdint>
#include <span>

namespace interpreter {

// An operator of the numeric conditions: its word and its test, which gets both values and
// the right operand's word (a scope word for "is").
struct numeric_operator {
    const char* name;
    std::int32_t (*test)(std::int32_t left, std::int32_t right, const char* right_word);
};

// An operator of the string conditions: its word and its test of the two texts.
struct string_operator {
    const char* name;
    int (*test)(const char* left, const char* right);
};

// Every operator of each kind of condition, the tables the conditions are evaluated by.
std::span<const numeric_operator> numeric_operator_list();
std::span<const string_operator> string_operator_list();

// 1 when some numeric triple of the current line is true, else 0.
int condition();

// 1 when some string triple of the current line is true, else 0.
int strcondition();

// The numeric triple whose left operand is word[index]; nonzero for true.
std::int32_t logic_test(int index);

// The string triple whose left operand is word[index]; 1 for true.
int str_test(int index);

// The text of a string operand: the captured "$text" for that word, the word itself otherwise.
const char* text_of(const char* word);

}  // namespace interpreter
