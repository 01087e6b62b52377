// guide.h: one line of the author's guide for each word of the language, shown on hover.
#pragma once

#include <string_view>

namespace lsp {

// The guide's line for a keyword, a property word, a command, a block or loop word, a scope
// word or another fixed word of the language; empty for a word it has none for.
std::string_view guide_line(std::string_view word);

}  // namespace lsp
