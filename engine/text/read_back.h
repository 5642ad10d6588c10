// Whether a method text written for a save reads back: the text is read as loading it would read it,
// and the method on screen is then put back whole, so that no save is confirmed that cannot be opened
// again.
#pragma once

#include <string>

namespace engine {

struct read_back_result {
    bool reads = true;
    std::string element; // the element whose value is refused ("org_ret_time"), empty when none is named
    std::string token;   // the text of the refused value or name
};

// Reads `text` in the translator notation with the state as it is now, then puts the state, the text
// being read (scan_text), the reader's error record, column_slot and active_slot back as they were.
read_back_result read_back_method_text(const std::string& text);

// The name of the element whose content holds the 1-based `position` of `text` ("<org_ret_time>5.2<"
// at the 5, or at the '>' before it: "org_ret_time"); empty when the position lies in no element's
// content: on the first character, or on a tag's own name or attributes.
std::string element_at(const std::string& text, int position);

} // namespace engine
