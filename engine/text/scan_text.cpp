// The text being scanned: the current tagged method text, or one line of an input file.
#include "text/scan_text.h"

namespace engine {

std::string scan_text;

} // namespace engine
