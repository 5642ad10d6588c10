// One-line descriptions of the LC columns of the method to be translated (slot 1) and of the
// translated method (slot 54): length (mm), internal diameter (mm) and particle size (µm).
#pragma once

#include <string>

namespace engine {

// "Original" + 7 blanks, then length (4 wide, no decimals) "mm x " diameter (3 wide, 1 decimal)
// "mm, " particle size (3 wide, 1 decimal) "μm".
std::string original_caption_line(double length_mm, double u_mm, double particle_um);
// The same with "Translation" + 2 blanks.
std::string translation_caption_line(double length_mm, double u_mm, double particle_um);

// Entry column_slot of original_caption (slot 1's column) and translation_caption (slot 54's column).
void make_column_captions();

} // namespace engine
