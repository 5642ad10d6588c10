// The probe series with which the translator checks a translation: 220 compounds of evenly rising
// retention (ln k0 = 0.01 + 0.1 (i − 1)) and evenly falling solvent strength (S = 26 − 0.07 i), so that
// their peaks fill the whole program of any gradient. ln k = ln k0 − S φ, φ the eluent-B fraction.
#pragma once

namespace engine {

constexpr int probe_compound_count = 220;

// Puts the probe series into the first condition of the method to be translated (slot 1) and gives
// it and the translation (slot 54) its compound count. The other conditions and compounds are left
// as they are.
void load_probe_series();

} // namespace engine
