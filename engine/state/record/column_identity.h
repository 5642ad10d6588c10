// Column and compound identity of every slot: compound counts and names, phase names, program level
// counts, GCxGC modulation settings and pressure-unit choices. Times in s, temperatures in K or °C as noted.
#pragma once

#include "state/record/shapes.h"

namespace engine {

struct column_identity_fields {
    // Elution temperatures, K, of a measured compound: entry [1, c] in run 1 and [2, c] in run 2 for compound
    // c.
    indexed_array<indexed_array<double, 1, 2>, 1, 2> elute_temp;
    // Not used by any routine.
    indexed_array<indexed_array<double, 1, 2>, 1, 2> ln_elute_temp;
    // Not used by any routine.
    per_slot<int> type_column;
    // Not used by any routine.
    per_slot<int> len_pnt;
    // Not used by any routine.
    per_slot<int> dia_pnt;
    // Not used by any routine.
    per_slot<int> film_pnt;
    // Whether the compound list of the slot, as last read from a tagged method text, holds reference entries
    // ("ak", "as" or "NI" entries, which carry a known retention index).
    per_slot<bool> retention_index;
    // Not used by any routine.
    per_slot<bool> packed_column;
    // Not used by any routine.
    per_slot<bool> plot_column;
    // GCxGC modulation time, s (the unit of the GC retention times).
    double modulation_time;
    // Holds its start value; no routine reads it.
    double offset_temp;
    // No routine writes it, and no result depends on it: the GC inlet-pressure solve tests it and goes on the
    // same way whatever it holds.
    bool gcxgcmodulator;
    // GCxGC modulation by temperature.
    bool gcxgc_temperature;
    // GCxGC modulation by flow; the complement of gcxgc_temperature.
    bool gcxgc_flow;
    // Not used by any routine.
    double modlength;
    // Not used by any routine.
    double moddia;
    // Not used by any routine.
    double moddf;
    // Not used by any routine.
    per_slot<double> inj_temp;
    // Not used by any routine.
    per_slot<double> inj_flow;
    // Not used by any routine.
    per_slot<double> capacity;
    // Not used by any routine.
    per_slot<double> sensitivity;
    // The screen refresh (TForm1.reset_screena) sets entry 54 to 1.0 when measured-run mode (exp_active) is
    // on.
    per_slot<double> speed_gain;
    // Not used by any routine.
    per_slot<double> ave_res;
    // Oven-program time of slot 1, s, computed from the holds and ramps of slot 1's oven program by
    // sum_program_time during the GC method calculation (calc_method); the screen refresh clears the entries
    // of column_slot and 54 in measured-run mode.
    per_slot<double> run_time;
    // Number of compounds of the slot, 0..300.
    per_slot<int> comp_no;
    // Number of reference compounds of the slot: the compounds with a known retention index, which occupy
    // compounds 1..ri_no[s]. Only the reader sets it, and it never exceeds the comp_no[s] that the reader
    // leaves; later changes of comp_no leave it alone.
    per_slot<int> ri_no;
    // Compound (peak) name of compound c of the slot.
    per_slot<per_compound<str55>> comp_name;
    // Not used by any routine.
    per_slot<per_compound<str55>> cas_no;
    // Library identifier of compound c of the slot: the first token of a "ti" compound entry of the tagged
    // text, stored by the reader.
    per_slot<per_compound<str55>> lib_id;
    // Stationary-phase (column) name of the slot.
    per_slot<str55> phase;
    // Not used by any routine.
    per_slot<str55> phase2;
    // Item index of the LC phase box (cphase3) for a column: TForm1.loptionalsearchClick, when it switches
    // the phase selection between column 1 and column 2, selects item library_pnt[1] or library_pnt[2] of the
    // box and reloads the phase library.
    per_slot<int> library_pnt;
    // Not used by any routine.
    per_slot<str55> library_name;
    // The mod attribute of the input element of the last tagged method text read (free text), stored by the
    // reader.
    str55 modify;
    // Number of levels of the slot's oven temperature program, 1..16 once a program is set (0 before):
    // levels 1..max_level2[s] of the slot's oven rows of the program level table are in use.
    per_slot<int> max_level2;
    // Number of levels of the slot's second program, 1..16 once a program is set (0 before): in GC the
    // pressure program, in LC the gradient (1 level = isocratic).
    per_slot<int> max_pres_level2;
    // Not used by any routine.
    per_slot<int> max_limit2;
    // Pressure display unit of the main window's method pages: the index 0..2 of the item chosen in the unit
    // box Combogasmt1 (its change handler copies the item into the hidden box Combogasmt, whose handler
    // TForm1.CombogasmtChange stores it) into the pressure-unit table: 0 "Atm", 1 "psi", 2 "bar".
    int pres_select_mt;
    // The same for the main window's GC flow calculator: the item of the unit box combogasfc (stored by
    // TForm1.combogasfcChange).
    int pres_select_fc;
    // The same for the restrictor length calculator window: the item of its unit box combogasfc1 (stored by
    // Tlengthcalculator.combogasfc1Change); copy_mt_to_fc sets it to pres_select_mt when the calculator is
    // fed from the method translator.
    int pres_select_lc;
    // The "Extra Levels" setting of the oven program: the check box cextraLevels stores 4 when checked and 0
    // when cleared (TForm1.cextraLevelsClick), the edit eextralevels stores the entered whole number
    // (accepted range 1..4) (TForm1.eextralevelsExit, which shows the field's value again when the entry is
    // rejected), TForm1.ProgramSelectChange stores the oven level count of slot 1, and the method-file opener
    // (TForm1.OpenBtnClick) sets 0.
    int max_extra_levels;
};

} // namespace engine
