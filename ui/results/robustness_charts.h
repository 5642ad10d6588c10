// The robustness (ruggedness) charts of the result area: the factors that move the critical-pair
// resolution most (Chart6) and the frequency of each critical-pair resolution over the simulated
// experiments, split at the robust target resolution (Chart4), with the study's read-only fields.
#pragma once

#include <string>
#include <vector>

class TForm1;

namespace results {

// Draws both charts and fills the target, factor-count, run-count and percentage fields from the
// ruggedness study of column_slot. Changes nothing in the engine state.
void bar1(TForm1& form);

// The sentence naming the factors that affect the critical resolution: the strongest factor and
// every other one whose effect is more than a fifth of it, strongest first. Effects of factors 1..8.
std::string robust_factor_title(const std::vector<double>& effects, bool ph_named);

} // namespace results
