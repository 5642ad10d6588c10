// Reader of the compound lists that end a column element of the general notation: the reference
// list (retention index, a, b), the library list (selection and per-condition ln k slope and
// intercept) and the measured list (retention times, read in min and stored in s).
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "state/slot_roles.h"
#include "text/reader_steps.h"
#include "text/scan_text.h"

#include <cmath>
#include <limits>
#include <string>

namespace engine::method_text {
namespace {

// Both quote kinds count, so a name may be delimited by either; the list readers test the next
// character with it to tell an empty quoted name from a present one.
bool is_quote(char c) {
    return c == '"' || c == '\'';
}

// The next compound of slot s; a slot holds 300, and a text that lists more is refused.
int next_compound(reader_cursor& cursor, int s, const std::string& name) {
    common_stuff& cs = *engine_state;
    // The count is checked before it grows, and the error token is the element name read last, not
    // a field of the refused compound.
    if (cs.comp_no[s] >= max_compounds)
        cursor.error_and_stop(name);
    return ++cs.comp_no[s];
}

// Reads reference compounds one after another: a retention index, then a and b, each field reached
// by passing the closing tag of the one before and the opening tag of its own. After each compound
// it reads the next tag name and returns it when that name is ti or the character after it is T or
// R, so that the caller can go on with the library list.
std::string read_reference_list(reader_cursor& cursor, int s) {
    common_stuff& cs = *engine_state;
    cursor.skip_to('<');
    cursor.skip_to('<', '>');
    // read_compound_lists cleared this flag first, so a text without a reference list leaves it
    // false.
    cs.retention_index[s] = true;
    // Seeds the error token, so a slot that is already full when the first compound arrives
    // reports ak.
    std::string name = "ak";
    for (;;) {
        const int c = next_compound(cursor, s, name);
        // ri_no counts only reference compounds, while comp_no keeps growing through the later
        // lists of the same slot.
        ++cs.ri_no[s];
        cursor.real(cs.ret_index[s][c], ',', '<', 1, 12);
        cursor.skip_to('<');
        cursor.skip_to('<', '>');
        cursor.real(cs.ak[s][c], '<', '<', 0, 20);
        cursor.skip_to('<');
        cursor.skip_to('<', '>');
        cursor.real(cs.bk[s][c], '<', '<', 0, 1000000);
        cursor.skip_to('<');
        cursor.skip_to('<', '>');
        cursor.skip_to('<');
        name = cursor.name_to('<', '>');
        // A following ti switches to the library list; any other name loops on as a further
        // reference compound.
        if (name == "ti" || cursor.next_char() == 'T' || cursor.next_char() == 'R')
            return name;
    }
}

// Reads the condition count once, then for each compound an optional name, its selection and, for
// each condition j, the slope and intercept stored at [s][j][c]. It returns when the next name
// closes the column or the list, or when the character after it is / or R.
std::string read_library_list(reader_cursor& cursor, int s) {
    common_stuff& cs = *engine_state;
    cursor.skip_to('>');
    // start marks the place before the count, so an over-large count can be reported by its own
    // text.
    const int start = cursor.position;
    cursor.integer(library_record->lib_condition_count, ',', '<', 0, 108);
    if (library_record->lib_condition_count > max_conditions) { // more conditions than a slot holds
        // The token runs from behind start to just before the cursor: with start 10 and the cursor
        // on 13, it is the 1-based characters 11 and 12, without the delimiter.
        const std::string field = scan_text.substr(static_cast<std::size_t>(start),
                                                   static_cast<std::size_t>(cursor.position - start - 1));
        // The count is capped before the stop, so a loop over conditions stays within
        // max_conditions.
        library_record->lib_condition_count = max_conditions;
        cursor.error_and_stop(field);
    }
    cursor.skip_to('>');
    cursor.skip_to('"', '\'');
    std::string name = "ti";
    for (;;) {
        const int c = next_compound(cursor, s, name);
        if (!is_quote(cursor.next_char()))
            cs.comp_name[s][c] = cursor.name_to('"', '\''); // empty: unchanged
        cursor.skip_to('<');
        cursor.skip_to('<', '>');
        cursor.integer(cs.select_seperation[s][c], ',', '<', 0, 12);
        // Conditions are 1-based; with a count of 0 a compound carries only its name and
        // selection.
        for (int j = 1; j <= library_record->lib_condition_count; ++j) {
            cursor.skip_to('<');
            cursor.skip_to('<', '>');
            cursor.real(cs.lcs[s][j][c], '<', '<', -100, 2000);
            cursor.skip_to('<');
            cursor.skip_to('<', '>');
            cursor.real(cs.lcw[s][j][c], '<', '<', 0, 1000000);
        }
        cursor.skip_to('<');
        cursor.skip_to('<');
        // Reading to k or i separates a further pk element from closing tags such as </ti or
        // </col; for a pk, its quoted id becomes the name.
        const std::string head = cursor.name_to('k', 'i');
        if (!head.empty() && head.front() == 'p') { // the next compound element
            name = cursor.name_to('"', '\'');
        } else {
            cursor.skip_to('<', '>');
            name = cursor.name_to('>');
        }
        // For a further compound the name goes back into the loop and becomes its error token if
        // the slot is full.
        if (name == "/col" || name == "/ti" || cursor.next_char() == '/' || cursor.next_char() == 'R')
            return name;
    }
}

// Reads measured compounds: a name, an optional block of a peak to check, then the time in
// minutes. Only </col or /lib breaks the loop, so every exit goes through the return below.
std::string read_measured_list(reader_cursor& cursor, int s) {
    common_stuff& cs = *engine_state;
    measured_peaks_block& peaks = *measured_peaks;
    cursor.skip_to('"', '\'');
    std::string name = "lib";
    for (;;) {
        const int c = next_compound(cursor, s, name);
        if (!is_quote(cursor.next_char()))
            cs.comp_name[s][c] = cursor.name_to('"', '\'');
        cursor.skip_to('<');
        name = cursor.name_to('>');
        // Peaks are recorded only for the original slot in the second fit phase; entry k points
        // back to compound c, and its order starts equal to k.
        if (s == original_slot && second_fit_phase && name == "mld") { // a measured peak to check
            if (peaks.measured_peak_count >= max_measured_peaks)
                cursor.error_and_stop(name);
            const int k = ++peaks.measured_peak_count;
            peaks.peak_compound[k] = c;
            peaks.peak_order[k] = k;
            // A check element reading yes gives quality 1; any other word, or no check element at
            // all, gives 0 and counts the peak as unchecked.
            if (cursor.name_to('>') == "<check") {
                const bool checked = cursor.name_to('<') == "yes";
                peaks.match_quality[k] = checked ? 1 : 0;
                if (!checked)
                    ++peaks.unchecked_count;
                cursor.skip_to('>');
                cursor.skip_to('>');
            } else {
                peaks.match_quality[k] = 0;
                ++peaks.unchecked_count;
            }
            // Five further '>' are passed before the time field is read.
            for (int i = 0; i < 5; ++i)
                cursor.skip_to('>');
        }
        // The measured time in minutes, kept in seconds; a field that fails leaves the old time.
        double minutes = std::numeric_limits<double>::quiet_NaN();
        cursor.real(minutes, ',', '<', 0, 1000);
        // The NaN seed tells the cases apart: a field that is no number leaves NaN, while a number
        // outside 0..1000 is still stored. A time of 2.5 min is kept as 150 s in both tables.
        if (!std::isnan(minutes)) {
            measured_runs->peak_time[s][c] = minutes * 60;
            cs.ret_comp[s][c] = minutes * 60;
        }
        cursor.skip_to('<');
        cursor.skip_to('>');
        cursor.skip_to('<');
        cursor.skip_to('<');
        // Reading to k or b separates a further pk element from </lib; otherwise the cursor steps
        // over one character and the tag name is read.
        const std::string head = cursor.name_to('k', 'b');
        if (!head.empty() && head.front() == 'p') {
            name = cursor.name_to('"', '\'');
        } else {
            ++cursor.position;
            name = cursor.name_to('<', '>');
        }
        if (name == "</col" || name == "/lib")
            break;
    }
    return name;
}

} // namespace

// Clears the reference count and flag, then chains the lists by name: each reader returns the name
// that follows it, and the next list runs only when that name calls for it. as and NI start with
// the reference list, and the library list follows it only when the name it returns is ti.
void read_compound_lists(reader_cursor& cursor, int s, std::string name) {
    common_stuff& cs = *engine_state;
    cs.ri_no[s] = 0;
    cs.retention_index[s] = false;
    if (name == "ak" || name == "as" || name == "NI")
        name = read_reference_list(cursor, s);
    if (name == "ti" || name == "as" || name == "NI")
        name = read_library_list(cursor, s);
    if (name == "lib") {
        read_measured_list(cursor, s);
        // For the original slot the peak count becomes comp_no, which counts the compounds of all
        // three lists of that slot.
        if (s == original_slot)
            measured_runs->peak_count = cs.comp_no[original_slot];
    }
}

} // namespace engine::method_text
