// The compound retention time of the method to be translated, min: a time set, or the 1000 min of a
// time not set, and how a method text writes and reads the two apart.
#include "lc/peak_of_interest.h"

#include "state/display_statics.h"
#include "text/method_writer.h"

namespace engine {

namespace {
constexpr double unset_time_min = 1000;
constexpr double unset_worked_min = 999;
} // namespace

void set_peak_of_interest(double t_min) {
    org_ret_time = t_min;
    org_ret_time_unset = false;
}

void clear_peak_of_interest() {
    org_ret_time = unset_time_min;
    org_ret_time_unset = true;
}

bool peak_of_interest_unset() {
    return org_ret_time_unset && org_ret_time == unset_time_min;
}

double peak_of_interest_worked_min() {
    return peak_of_interest_unset() ? unset_worked_min : org_ret_time;
}

std::string peak_of_interest_text() {
    const std::string text = method_text_number(org_ret_time);
    if (text == "1000" && !peak_of_interest_unset())
        return "1000.0";
    return text;
}

void read_peak_of_interest(double value, std::string_view field) {
    org_ret_time = value;
    org_ret_time_unset = value == unset_time_min && field.find('.') == std::string_view::npos;
}

} // namespace engine
