// escape.h: game text made safe to put into an HTML page.
#pragma once

#include <string>

namespace html {

// `text` with &, <, >, " and ' written as character references, so it stands in an element
// or an attribute value as plain text.
std::string escape(const std::string& text);

}  // namespace html
