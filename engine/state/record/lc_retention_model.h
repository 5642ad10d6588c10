// LC retention model of every compound of every slot, per library condition: the linear solvent-strength
// pair (ln k = lcw - lcs·phi) and the quadratic ln k models over eluent-B composition, pH and additive.
#pragma once

#include "state/record/shapes.h"

namespace engine {

struct lc_retention_model_fields {
    // A per-compound value that the library carries beside the compound's per-condition tables, copied with
    // the compound; no routine reads it.
    per_slot<per_compound<double>> lcr;
    // ln k of the compound at the condition, extrapolated to an eluent of 0 %B: the intercept of the linear
    // solvent-strength relation ln k = lcw − lcs × φ, φ the eluent-B fraction (0 to 1).
    per_slot<per_condition<per_compound<double>>> lcw;
    // Slope S of the same relation: the decrease of ln k per unit eluent-B fraction at the condition.
    per_slot<per_condition<per_compound<double>>> lcs;
    // Constant term of the compound's quadratic ln k model over the eluent-B composition at the condition.
    per_slot<per_condition<per_compound<double>>> mba;
    // Linear coefficient of the same quadratic model.
    per_slot<per_condition<per_compound<double>>> mbb;
    // Quadratic coefficient of the same model.
    per_slot<per_condition<per_compound<double>>> mbc;
    // Constant term of the compound's quadratic ln k model over pH at the condition, the pH counterpart of
    // mba, copied from the library with the compound. The pH model is carried, not read: the pH weight
    // stays linear.
    per_slot<per_condition<per_compound<double>>> mpa;
    // Linear coefficient of the pH model.
    per_slot<per_condition<per_compound<double>>> mpb;
    // Quadratic coefficient of the pH model.
    per_slot<per_condition<per_compound<double>>> mpc;
    // Constant term of the compound's quadratic ln k model over the additive level (mM) at the condition,
    // the additive counterpart of mba: where it is not zero, the model weights (calc_model_weights) place
    // the additive-level weight in ln k with it and mmlnk instead of linearly. No library table fills it,
    // so it stays 0 and the additive weight linear unless a routine sets it; the design grid copies it
    // with the compound.
    per_slot<per_condition<per_compound<double>>> mma;
    // Linear coefficient of the additive model.
    per_slot<per_condition<per_compound<double>>> mmb;
    // Quadratic coefficient of the additive model.
    per_slot<per_condition<per_compound<double>>> mmc;
    // ln k of the compound at factor level 1, 2 or 3 of the eluent-B composition factor, with the other
    // factors as at the condition; factor level 4 holds a copy of factor level 3.
    per_slot<per_condition<per_factor_level<per_compound<double>>>> mlnk;
    // ln k of the compound at pH level 1, 2 or 3 for the condition, the pH counterpart of mlnk; factor level
    // 4 holds a copy of factor level 3.
    per_slot<per_condition<per_factor_level<per_compound<double>>>> mplnk;
    // ln k of the compound at additive level 1, 2 or 3 for the condition, the additive counterpart of mlnk:
    // the bracketing pair of the curved additive weight (see mma).
    per_slot<per_condition<per_factor_level<per_compound<double>>>> mmlnk;
};

} // namespace engine
