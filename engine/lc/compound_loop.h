// Every compound of an LC slot through the column: retention times and widths (s), elution order,
// resolution of adjacent peaks, the critical (least) resolution and the least-resolved pairs.
#pragma once

#include "base/indexed_array.h"

namespace engine {

// One least-resolved pair: elution position of its first peak, that compound and the one after it.
struct critical_pair {
    int position;
    int first;
    int second;
};

// Pairs recorded by the last pick_critical_pairs (0..10). Pair k of a slot is held in the state's
// critical_pair_table (entries 3k − 2 .. 3k) and its resolution in group_min_resolution[k].
extern int critical_pair_count;
critical_pair critical_pair_at(int slot, int k);

// Retention, widths, elution order, resolutions and column pressure of every compound of column_slot.
void simulate_compounds();

// Compound c of a slot is held at the elution mark of a library simulation (elution_mark_min): it has
// not eluted, and no figure (resolution, width, time) is taken from its peak.
bool held_at_mark(int slot, int c);
// The pair of compound c and the peak after it in the slot's elution order has a peak held at the mark.
bool pair_held_at_mark(int slot, int c);

// porder[slot]: the compounds in order of rising retention time, equal times in index order.
// Compounds whose retention time is not a number or 1e10 s or more come last, in index order.
void sort_elution_order(int slot);

// Resolution of every adjacent pair of column_slot, min_res1, seperations and final_time. A pair with
// a peak held at the mark has no resolution (0, as the last peak) and does not count.
void calc_resolutions();
// The same for mass-selective detectors, which leave every pair unrated.
void calc_group_resolutions();
void build_compound_groups();
// The critical resolution the method developer's searches maximise for the slot just simulated:
// min_res1, except that it is 0 while a compound that counts (targeted, or selected while none is
// targeted) is held at the mark. For method development a peak that does not elute is a failure: it is
// separated from nothing, so its pairs are unresolved however well the peaks that elute are, and a
// condition that pushes a pair past the mark never outscores one that separates it. A held compound
// that does not count (one the user left out) changes nothing, as on the page. The mass-selective
// detectors, which rate no pair, see no peak that has not eluted either.
double development_resolution(int slot);

// Up to ten least-resolved counting pairs of column_slot, least resolved first, by the resolutions of
// calc_resolutions; a pair with a peak held at the mark is none of them while a counting pair elutes
// both its peaks. Where none does, the counting pairs with a held peak are the critical ones,
// unresolved (the 0 calc_resolutions leaves them).
void pick_critical_pairs();
void min_group_resolution();

} // namespace engine
