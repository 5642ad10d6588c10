// The compound retention time of the method to be translated (org_ret_time, min): a time set, typed
// by the chromatographer or put on the end of the gradient or isocratic run, 1000 min as any other;
// or no time set, which org_ret_time holds as 1000 min and the grading works out at 999 min. A method
// text writes a time not set as 1000, as every save has, and a set time of 1000 min as 1000.0.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// A set time of the peak of interest, min.
void set_peak_of_interest(double t_min);
// No time set: org_ret_time holds 1000 min.
void clear_peak_of_interest();
// True while no time is set: org_ret_time still holds the 1000 min of a time not set.
bool peak_of_interest_unset();
// The time the grading works with, min: a set time as it is, a time not set at 999 min. org_ret_time
// keeps the 1000 min of a time not set throughout.
double peak_of_interest_worked_min();

// The time as a method text writes it: a time not set as "1000"; a set time whose text would be
// "1000" as "1000.0", which the reader tells apart.
std::string peak_of_interest_text();
// The time a method text holds, `value` read from the characters `field`: 1000 written without a
// decimal point is a time not set, as every earlier save wrote it; every other time is set.
void read_peak_of_interest(double value, std::string_view field);

} // namespace engine
