// Work record of the tagged method text reader: whether the text read so far is acceptable, the
// position and token of the last error. The reader owns this record and adds its staging areas here.
#pragma once

#include "base/short_string.h"

namespace engine {

struct parse_status_record {
    bool text_valid; // the text read so far is acceptable
    int error_pos;   // character position of the last recorded error; 0 when none
    str80 error_token;
};

} // namespace engine
