// The text being scanned (the current tagged method text, or one line of a library or phase file)
// and the reader's work record that holds its valid flag, error position and error token.
#pragma once

#include "state/engine_blocks.h" // the parse_status pointer
#include "text/parse_status.h"

#include <string>

namespace engine {

// 8-bit text; positions in it are 1-based (position 0 is before the first character).
extern std::string scan_text;

} // namespace engine
