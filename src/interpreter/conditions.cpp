// conditions.cpp: evaluating conditions made of operand, operator, operand triples.
#include "interpreter/conditions.h"

#include <cstring>

#include "parser/tokenizer.h"
#include "text/messages.h"
#include "values/value.h"
#include "world/containment.h"
#include "world/fields.h"
#include "world/keywords.h"
#include "world/world.h"

namespace interpreter {

using parser::word;
using world::is;

namespace {

// The attribute set of an object number; an invalid number has none.
std::int32_t attributes_of(std::int32_t number)
{
    // The null check lets "has" and "hasnt" take a number that names no object: "has" is then
    // false and "hasnt" true.
    world::object_type* record = world::object_at(number);
    return record ? record->attributes : 0;
}

void illegal_operator(const char* op)
{
    text::report("^ERROR: In function \"%s\", illegal operator \"%s\".^", op);
}

// Joins the triples of a line by "or" and stops at the first true one, so later operands are not
// evaluated. Any nonzero test result becomes 1.
int evaluate(std::int32_t (*test)(int))
{
    // Triples start at words 1, 4, 7 and so on, after the command word. A triple without its third
    // word ends the loop untested; the bound keeps word[index + 2] inside the array.
    for (int index = 1; index + 2 < parser::word_slots && word[index + 2] != nullptr; index += 3)
        if (test(index)) return 1;
    return 0;
}

// A numeric operator gets both values and the right operand's word (a scope word for "is").
using number = std::int32_t;

number equal(number left, number right, const char*) { return left == right; }
number unequal(number left, number right, const char*) { return left != right; }
number greater(number left, number right, const char*) { return left > right; }
number less(number left, number right, const char*) { return left < right; }
number at_least(number left, number right, const char*) { return left >= right; }
number at_most(number left, number right, const char*) { return left <= right; }
number in_scope(number left, number, const char* scope_word) { return world::scope(left, scope_word); }
number not_in_scope(number left, number, const char* scope_word) { return !world::scope(left, scope_word); }
// The result is the shared bits, not 1: attributes 6 tested with 4 give 4, and with 1 give 0.
// Callers must test for nonzero.
number has(number left, number right, const char*) { return attributes_of(left) & right; }
number hasnt(number left, number right, const char*) { return !(attributes_of(left) & right); }
number holds(number left, number right, const char*) { return world::parent_of(left, right); }
number not_holds(number left, number right, const char*) { return !world::parent_of(left, right); }

constexpr numeric_operator numeric_operators[] = {
    {"=", equal},      {"==", equal},          {"!=", unequal},  {"<>", unequal},
    {">", greater},    {"<", less},            {">=", at_least}, {"=>", at_least},
    {"<=", at_most},   {"=<", at_most},        {"is", in_scope}, {"isnt", not_in_scope},
    {"has", has},      {"hasnt", hasnt},       {"grandof", holds}, {"!grandof", not_holds},
};

int same_text(const char* left, const char* right) { return std::strcmp(left, right) == 0; }
int other_text(const char* left, const char* right) { return std::strcmp(left, right) != 0; }
// An empty right text is found in every left text, so "contains" is then true and "!contains"
// false.
int contains(const char* left, const char* right) { return std::strstr(left, right) != nullptr; }
int lacks(const char* left, const char* right) { return std::strstr(left, right) == nullptr; }

constexpr string_operator string_operators[] = {
    {"==", same_text}, {"=", same_text},   {"<>", other_text},
    {"!=", other_text}, {"contains", contains}, {"!contains", lacks},
};

// Adapts str_test to the pointer type that evaluate takes, since std::int32_t need not be the same
// type as int.
std::int32_t string_triple(int index)
{
    return str_test(index);
}

}  // namespace

std::span<const numeric_operator> numeric_operator_list()
{
    return numeric_operators;
}

std::span<const string_operator> string_operator_list()
{
    return string_operators;
}

// No copy is made: the result points at the captured text or at the operand itself.
const char* text_of(const char* operand)
{
    return is(operand, "$text") ? world::textString : operand;
}

// Both operands are resolved, left first, before the operator is looked up, so an operand such as
// "random" draws even when the operator turns out to be illegal.
std::int32_t logic_test(int index)
{
    // Built on the first call and kept, so later conditions only look their operator up.
    static const world::keyword_index<numeric_operator> index_of_operators(numeric_operators);
    std::int32_t left = values::value_of(word[index]);
    std::int32_t right = values::value_of(word[index + 2]);
    const char* op = word[index + 1];
    if (const numeric_operator* found = index_of_operators.find(op)) return found->test(left, right, word[index + 2]);
    illegal_operator(op);
    // An illegal operator counts as false after its report, so evaluate still tries the next
    // triple.
    return 0;
}

// Either side may be "$text", since both operands pass through text_of before they are compared.
int str_test(int index)
{
    static const world::keyword_index<string_operator> index_of_operators(string_operators);
    const char* left = text_of(word[index]);
    const char* right = text_of(word[index + 2]);
    const char* op = word[index + 1];
    if (const string_operator* found = index_of_operators.find(op)) return found->test(left, right);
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
