// conditions.cpp: evaluating conditions made of operand, operator, operand triples.
#include "interpreter/conditions.h"

#include <cstring>

#include "parser/tokenizer.h"
#include "text/messages.h"
#include "values/value.h"
#include "world/containment.h"
#include "world/fields.h"
#include "world/world.h"

namespace interpreter {

using world::is;
using parser::word;

namespace {

bool is_either(const char* text, const char* first, const char* second)
{
    return is(text, first) || is(text, second);
}

// The attribute set of an object number; an invalid number has none.
std::int32_t attributes_of(std::int32_t number)
{
    world::object_type* record = world::object_at(number);
    return record ? record->attributes : 0;
}

void illegal_operator(const char* op)
{
    text::report("^ERROR: In function \"%s\", illegal operator \"%s\".^", op);
}

int evaluate(std::int32_t (*test)(int))
{
    for (int index = 1; index + 2 < parser::word_slots && word[index + 2] != nullptr; index += 3)
        if (test(index)) return 1;
    return 0;
}

std::int32_t string_triple(int index)
{
    return str_test(index);
}

}  // namespace

const char* text_of(const char* operand)
{
    return is(operand, "$text") ? world::textString : operand;
}

std::int32_t logic_test(int index)
{
    std::int32_t left = values::value_of(word[index]);
    std::int32_t right = values::value_of(word[index + 2]);
    const char* op = word[index + 1];
    if (is_either(op, "=", "==")) return left == right;
    if (is(op, ">")) return left > right;
    if (is(op, "<")) return left < right;
    if (is(op, "is")) return world::scope(left, word[index + 2]);
    if (is(op, "isnt")) return !world::scope(left, word[index + 2]);
    if (is(op, "has")) return attributes_of(left) & right;
    if (is(op, "hasnt")) return !(attributes_of(left) & right);
    if (is_either(op, "!=", "<>")) return left != right;
    if (is_either(op, ">=", "=>")) return left >= right;
    if (is_either(op, "<=", "=<")) return left <= right;
    if (is(op, "grandof")) return world::parent_of(left, right);
    if (is(op, "!grandof")) return !world::parent_of(left, right);
    illegal_operator(op);
    return 0;
}

int str_test(int index)
{
    const char* left = text_of(word[index]);
    const char* right = text_of(word[index + 2]);
    const char* op = word[index + 1];
    if (is_either(op, "==", "=")) return std::strcmp(left, right) == 0;
    if (is(op, "!contains")) return std::strstr(left, right) == nullptr;
    if (is(op, "contains")) return std::strstr(left, right) != nullptr;
    if (is_either(op, "<>", "!=")) return std::strcmp(left, right) != 0;
    illegal_operator(op);
    return 0;
}

int condition()
{
    return evaluate(logic_test);
}

int strcondition()
{
    return evaluate(string_triple);
}

}  // namespace interpreter
