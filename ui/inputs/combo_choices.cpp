// Column items of the standard-dimension lists read with the method text's number reader, each
// number ended by ",".
#include "inputs/combo_choices.h"

#include "state/common_stuff.h"
#include "state/shared_statics.h"
#include "text/field_readers.h"
#include "text/scan_text.h"

#include <cmath>
#include <limits>

namespace inputs::combos {

bool readColumnItem(const std::string& item, int slot) {
    engine::column_slot = slot;
    engine::scan_text = item + ",";
    int position = 0;
    char last = 0;
    double values[3];
    for (double& v : values) {
        // A field the reader cannot read leaves the value as it was: not a number.
        v = std::numeric_limits<double>::quiet_NaN();
        engine::read_real_field(v, position, ',', ',', last, -30, 20000);
        if (std::isnan(v))
            return false;
    }
    engine::common_stuff& cs = *engine::engine_state;
    cs.lengths[slot] = values[0];
    cs.u[slot] = values[1];
    cs.df[slot] = values[2];
    return true;
}

} // namespace inputs::combos
