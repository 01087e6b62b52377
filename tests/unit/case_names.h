// case_names.h: readable names for the cases of the parameterised unit tests.
#pragma once

#include <string>
#include <string_view>

namespace unit_names {

// Returns a case name made from a word of the case, in the characters a test name may
// hold: letters, digits and underscores stay, "-", "+", "*" and blanks are spelt out,
// other bytes become "x", and the empty word is "empty". So "-12" gives "minus12" and
// "*held" gives "starheld".
inline std::string word_name(std::string_view word)
{
    if (word.empty()) return "empty";
    std::string name;
    for (char c : word) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')
            name += c;
        else if (c == '-')
            name += "minus";
        else if (c == '+')
            name += "plus";
        else if (c == '*')
            name += "star";
        else if (c == ' ')
            name += "space";
        else
            name += 'x';
    }
    return name;
}

// The name generator for cases that carry their own name in a field `name`.
struct by_name_field {
    template <typename Info>
    std::string operator()(const Info& info) const
    {
        return std::string(info.param.name);
    }
};

// The name generator for cases named by their field `word`.
struct by_word_field {
    template <typename Info>
    std::string operator()(const Info& info) const
    {
        return word_name(info.param.word);
    }
};

}  // namespace unit_names
