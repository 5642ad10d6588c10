// The compounds a chromatographer names in the method: the method's own compound list or the loaded
// compound library's, each with its ln k line at the method's conditions (ln k = ln k0 − S φ, φ the
// eluent-B fraction). They are kept apart from the evenly spread probe series with which the window
// checks a translation, and their peaks (retention time and width in s, resolution to the next peak)
// are simulated under the method to be translated (slot 1) and under its translation (slot 54).
#pragma once

#include "base/indexed_array.h"
#include "base/short_string.h"
#include "state/beside_record.h"
#include "state/slot_roles.h"

namespace engine {

// The per-compound results of the named compounds under one method, as its simulation leaves them in
// a slot: the figures the result chart draws a method's peaks from.
struct named_slot_results {
    int count = 0;
    per_compound<str55> name;
    per_compound<double> bk;
    per_compound<double> resolution;
    per_compound0<int> porder;
    per_compound0<double> ret_s;
    per_compound0<double> width_s;
    per_compound0<double> elution_b;
    per_compound0<double> k;
};

// The list and its peaks under both methods are kept with the values a reading writes
// (state/beside_record.h: named_compound_list, named_peak_list).
inline constexpr auto& named_compounds = beside_record.named_compounds;
inline named_slot_results named_results_original;   // slot 1
inline named_slot_results named_results_translated; // slot 54
inline constexpr auto& named_peaks_original = beside_record.named_peaks_original;
inline constexpr auto& named_peaks_translated = beside_record.named_peaks_translated;

// A retention time (s) the simulation gives a compound that does not leave the column.
bool elutes(double ret_s);

// The named compounds become the compounds of slot s that carry a name, with their lines at the
// slot's conditions (the reader of a method text with a compound list leaves them in the slot).
void take_slot_compounds(int s);

// The named compounds become the compounds of the library record, with their lines at the conditions
// of slot s.
void take_library_compounds(int s);

// Simulates the named compounds under slot 1 and under slot 54 (both simulated before), in the
// scratch slot; the state of every other slot and the critical-pair results stay as they were.
void simulate_named_compounds();

// The named compounds have been simulated under both methods since the list was last taken.
bool named_results_ready();
// Exchanges the per-compound results of slots 1 and 54 with those of the named compounds, so that a
// drawing of both methods shows the compounds the chromatographer has; a second call exchanges them
// back. Only when the results are ready.
void exchange_named_results();

// Empties the list and both peak lists (a fresh engine).
void clear_named_compounds();

} // namespace engine
