// LC side of every slot: system volumes (mL), injection volume (µL), eluent A and B parts (%),
// additives (mM), pH, the factor levels and run counts of the library design and per-compound LC results.
#pragma once

#include "state/record/shapes.h"

namespace engine {

struct lc_method_fields {
    // Gradient dwell volume of the slot's LC system, mL. Divided by the flow it gives the dwell time (min) by
    // which integrate_gradient_elution delays the gradient; compensate_dwell_volume compares dwell time ÷
    // column hold-up time of the source slot and of slot 54.
    per_slot<double> dwell_volume;
    // Volume term of the initial hold of an isocratic run, mL, copied with the slot's inputs. No routine
    // reads it: integrate_gradient_elution runs an isocratic slot at its start composition from injection.
    per_slot<double> extra_volume;
    // Detector volume, mL. Its time at the level-1 flow plus the column hold-up time, × 60, is the position
    // in seconds of the unretained peak drawn in the chromatogram.
    per_slot<double> detector_volume;
    // Maximum LC flow, mL/min, entered for slot 1 (0.1 to 100).
    per_slot<double> max_lc_flow;
    // Number of column rinses entered for the slot (0 to 25) and shown by the window.
    per_slot<int> column_rinses;
    // Entry [slot, 1]: theoretical plate number of the LC column (10 to 1,000,000).
    per_slot<per_level<double>> lc_plates;
    // Entry [slot, 1]: pH that calc_retention_factors copies into ph_level [slot, 1] before it weights the pH
    // runs while measured-data mode (exp_active) is on.
    per_slot<indexed_array<double, 1, 4>> aph_level;
    // Not used by any routine.
    per_slot<indexed_array<double, 1, 4>> bph_level;
    // Percentage (0 to 100) of each part of eluent A, entry j for part j.
    per_slot<indexed_array<double, 1, 4>> pa_level;
    // Not used by any routine.
    per_slot<indexed_array<double, 1, 4>> pab_level;
    // Percentage (0 to 100) of each part of eluent B, entry j for part j.
    per_slot<indexed_array<double, 1, 4>> pb_Level;
    // Concentration, mM, of each additive of eluent A, entry j for additive j (0 to 2000 in the tagged text;
    // a library gives two concentrations per run, and entries 1 and 2 take those of run 1).
    per_slot<indexed_array<double, 1, 4>> paa_level;
    // Concentration, mM, of each additive of eluent B, entry j for additive j (0 to 1000 in the tagged text).
    per_slot<indexed_array<double, 1, 4>> pba_level;
    // Not used by any routine.
    per_slot<indexed_array<double, 1, 4>> per_vv2_level;
    // Entry [slot, 1] is written by calc_retention_factors while it weights the pH runs (a value interpolated
    // on a logarithmic scale between two per-run values).
    per_slot<indexed_array<double, 1, 4>> per_vv_level;
    // pH of the eluent.
    per_slot<indexed_array<double, 1, 4>> ph_level;
    // Name of each part of eluent A, entry j for part j.
    per_slot<indexed_array<str55, 1, 8>> pa_name;
    // Name of each part of eluent B.
    per_slot<indexed_array<str55, 1, 8>> pb_name;
    // Name of each additive of eluent A. No routine reads it.
    per_slot<indexed_array<str55, 1, 8>> paa_name;
    // Not used by any routine.
    per_slot<indexed_array<str55, 1, 8>> pam_name;
    // Not used by any routine.
    per_slot<indexed_array<str55, 1, 8>> pbm_name;
    // Name of each additive of eluent B. No routine reads it.
    per_slot<indexed_array<str55, 1, 8>> pba_name;
    // Average retention factor of each compound during its gradient elution, written by calc_average_k for
    // every simulated compound; TForm1.chromatogram also stores into the entries of slot 54.
    per_slot<per_compound0<double>> ave_k;
    // Eluent composition, %B, at which each compound elutes, written by integrate_gradient_elution for
    // compounds 1..300; entry 0 (the unretained peak) receives the level-1 %B of the slot when the
    // chromatogram is drawn.
    per_slot<per_compound0<double>> elution_b;
    // Not used by any routine.
    per_slot<per_compound0<double>> lc_mult;
    // Not used by any routine.
    double lc_start;
    // Running sum of eluent-A part percentages kept by the window's eluent panel (get_slv_a_range).
    double slv_a_per;
    // Working value of the window's eluent-B panel, %: set to 100 minus the first part's percentage when that
    // part is edited and recomputed as a running sum by get_slv_b_range; the edits of parts 2 and 3 accept 0
    // to 100 minus this value.
    double slv_b_per;
    // LC injection volume, µL (0.01 to 200 in the edit; tag injvol, 0.001 to 1000).
    per_slot<double> lc_inj_vol;
    // Not used by any routine.
    bool lc_grad_iso;
    // Not used by any routine.
    bool elution;
    // Not used by any routine.
    bool ternary;
    // Not used by any routine.
    bool oven;
    // Not used by any routine.
    bool ph;
    // Solvent count, 1 to 4, entered in the solvent-count edit and shown by the window.
    int slv_no;
    // Number of parts of eluent A: entries 1..slv_a of pa_name and pa_level are valid.
    per_slot<int> slv_a;
    // Number of parts of eluent B: entries 1..slv_b of pb_name, pb_Level and slv_b_pnt are valid.
    per_slot<int> slv_b;
    // Number of additives of eluent A (0 to 2): entries of paa_name and paa_level.
    per_slot<int> add_a;
    // Not used by any routine (only copied with the slot).
    per_slot<int> add_am;
    // Number of additives of eluent B (0 to 2): entries of pba_name and pba_level.
    per_slot<int> add_b;
    // Not used by any routine (only copied with the slot).
    per_slot<int> add_bm;
    // Number of column temperatures of the library design, 1 or 2.
    per_slot<int> lc_temp_runs;
    // Number of gradient runs of the library design.
    per_slot<int> lc_grad_runs;
    // Number of eluent-A composition levels of the library design; above 1, entry [slot, 1] of pa_level is a
    // model factor.
    per_slot<int> slv_a_runs;
    // Number of runs on the library's eluent-A additive line (pH levels, or additive-concentration levels
    // when the library declares the concentration as the varied quantity), 1 to 4; above 1, the current pH is
    // a model factor and the optimisers vary it.
    per_slot<int> slv_aa_runs;
    // Number of additive-concentration levels: above 1, the model and the optimisers would treat entry [slot,
    // 1] of paa_level as a factor.
    per_slot<int> slv_am_runs;
    // Not used by any routine.
    per_slot<int> slv_bm_runs;
    // Number of eluent-B composition levels of the library design; above 1, entry [slot, 1] of pb_Level is a
    // model factor and an optimiser factor.
    per_slot<int> slv_b_runs;
    // Number of runs on the library's eluent-B additive line, 1 to 4; above 1, the current pH is a model
    // factor.
    per_slot<int> slv_ba_runs;
    // Solvent number (1 to 3) of each part of eluent B: entry j selects the solvent of lc_viscosity_table
    // whose viscosity calc_column_pressure uses for part j.
    per_slot<indexed_array<int, 1, 4>> slv_b_pnt;
    // Not used by any routine.
    per_slot<indexed_array<int, 1, 4>> slv_a_pnt;
    // Not used by any routine.
    per_slot<indexed_array<int, 1, 4>> slv_ba_pnt;
    // Not used by any routine.
    per_slot<indexed_array<int, 1, 4>> slv_aa_pnt;
    // Set when the gradient time edit pramp21 changes in method-translate mode, cleared by the translation
    // goals "Efficiency", "Speed" and "Translate".
    bool lc_ramp_time_on;
    // Set when the %B edit pres21 changes in method-translate mode (unless the calculation type of slot 1 is
    // 4), cleared by the same three goals.
    bool lc_per_b_on;
    // Gradient level in which each compound (1..300) leaves the column: 1 for an isocratic slot, 2 at the
    // start of a gradient, then each level the compound reaches, and 1 again once it passes the last level.
    // No routine writes or reads it; it stays 0.
    per_slot<per_compound<int>> exit_level;
};

} // namespace engine
