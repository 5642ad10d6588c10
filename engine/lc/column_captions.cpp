// One-line descriptions of the LC columns of the method to be translated (slot 1) and of the
// translated method (slot 54): length (mm), internal diameter (mm) and particle size (µm).
#include "lc/column_captions.h"

#include "base/number_format.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"

namespace engine {

namespace {

std::string column_description(double length_mm, double u_mm, double particle_um) {
    return format_fixed(length_mm, 4, 0) + "mm" + " x " + format_fixed(u_mm, 3, 1) + "mm" + ", " +
           format_fixed(particle_um, 3, 1) + "\u03bcm";
}

} // namespace

std::string original_caption_line(double length_mm, double u_mm, double particle_um) {
    return "Original       " + column_description(length_mm, u_mm, particle_um);
}

std::string translation_caption_line(double length_mm, double u_mm, double particle_um) {
    return "Translation  " + column_description(length_mm, u_mm, particle_um);
}

void make_column_captions() {
    const common_stuff& cs = *engine_state;
    original_caption[column_slot] =
        original_caption_line(cs.lengths[original_slot], cs.u[original_slot], cs.df[original_slot]);
    translation_caption[column_slot] =
        translation_caption_line(cs.lengths[translated_slot], cs.u[translated_slot], cs.df[translated_slot]);
}

} // namespace engine
