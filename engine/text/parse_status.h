// The method-text reader's work record: whether the text read so far is acceptable, where and on
// which token the last error was found, and the staging of set points and gradient levels
// (%B, flow or hold in mL/min or min, time in min) before they are stored in the method table.
#pragma once

#include "base/indexed_array.h"
#include "base/short_string.h"

#include <type_traits>

namespace engine {

struct parse_status_record {
    bool text_valid;   // true while everything read so far was acceptable
    int error_pos;     // 1-based position of the last recorded error in scan_text (0: none)
    str80 error_token; // the token of the last recorded error
    bool text_ended;   // a field ran into the end of the text: the reading cannot go on

    // Set-point staging of the general notation: the values of the set-points element in order.
    int setpoint_count;
    per_level<double> setpoint_value;

    // Gradient staging, per level: the values of its %B, flow (or hold) and time lists.
    per_level<int> grad_b_count;
    per_level<int> grad_flow_count;
    per_level<int> grad_time_count;
    per_level<per_level<double>> grad_b;
    per_level<per_level<double>> grad_flow;
    per_level<per_level<double>> grad_time;
};

static_assert(std::is_trivially_copyable_v<parse_status_record>);
static_assert(std::is_trivially_default_constructible_v<parse_status_record>);

} // namespace engine
