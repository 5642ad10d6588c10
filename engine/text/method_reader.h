// Reading a tagged method text (scan_text) into the engine state: the method to be translated
// (slot 1), the translated LC method (slot 54), the mode flags, eluents, oven, gradient and compounds.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Reads scan_text in the translator notation while method_translate is set, otherwise in the general
// notation. Afterwards text_valid tells whether the text was read; on failure error_pos and
// error_token tell where. What was stored before an error stays stored. Leaves column_slot set
// (callers set it again) and active_slot at 1. Never reads past the end of the text and never
// stores past the end of an array: a text that asks for more levels, solvent parts, compounds or
// conditions than the state holds is refused.
void parse_input_string();

// Where a method text that ends too early is cut: the tag it ends in, as written ("<col id=\"2\""),
// or else the opening tag of the innermost element it leaves open ("<lw>"); empty when every
// element it opens is closed. A closing tag that nothing opened is passed over.
std::string cut_element(std::string_view text);

} // namespace engine
