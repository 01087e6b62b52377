// conditions.h: the numeric and string conditions of "if", "ifstring" and "until".
#pragma once

#include <cstdint>

namespace interpreter {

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
