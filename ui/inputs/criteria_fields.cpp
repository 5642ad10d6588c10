// The design and robustness criteria as rows of the edit protocol. Bounds that depend on the other
// end of a range or on the loaded library are read when the field is left.
#include "inputs/criteria_fields.h"

#include "state/developer_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"

namespace inputs::criteria {
namespace {

// The bound functions read the design tables at column_slot, while stores and rangeChanged index
// slotOf(s).
int slot() {
    return engine::column_slot;
}
// Only designRange rows pass this, so leaving one sets the slot's design_space_changed flag; the
// tolerance and resolution rows do not.
void rangeChanged(int s) {
    engine::design_space_changed[slotOf(s)] = 1.0;
}
// The bounds are int template arguments. fixedHundredths therefore gives its low bound in
// hundredths: fixedHundredths<1, 30> is 0.01 to 30.
template <int Low, int High> Range fixed(int) {
    return {Low, High};
}
template <int LowHundredths, int High> Range fixedHundredths(int) {
    return {LowHundredths / 100.0, High};
}
// The low temperature stays 5 below the current high and may reach 15 below the library's low.
// With a library low of 20 and a high of 60, the range is 5 to 55.
Range lowTemp(int) {
    return {engine::library_temp_low - 15, engine::design_temp_high[slot()] - 5};
}
Range highTemp(int) {
    return {engine::design_temp_low[slot()] + 5, engine::library_temp_high + 20};
}
// The pH bounds use the library's buffer step as the margin both between the two ends and beyond
// the library's range.
Range lowPh(int) {
    const double step = engine::library_buffer_step;
    return {engine::library_buffer_low - step, engine::design_ph_high[slot()] - step};
}
Range highPh(int) {
    const double step = engine::library_buffer_step;
    return {engine::design_ph_low[slot()] + step, engine::library_buffer_high + step};
}
// upperB1 keeps the ternary high at least 1 above the low, up to 100. lowerB1 keeps the low at
// least 1 below the high, down to 0.
Range upperB1(int) {
    return {engine::design_ternary_low[slot()] + 1, 100};
}
Range lowerB1(int) {
    return {0, engine::design_ternary_high[slot()] - 1};
}
// A slow gradient time can never be set below the current fast time, and its top is 300.
Range slowGradient(int) {
    return {engine::gradient_time_fast[slot()], 300};
}

// A per-slot value of the developer, stored into column_slot's entry.
template <engine::per_slot<double>* Table> void store(int s, double x) {
    (*Table)[slotOf(s)] = x;
}
// Design rows edit current_slot, pass a null entry and attach rangeChanged.
FieldRow designRange(const char* edit, Range (*range)(int), void (*write)(int, double), Recompute then) {
    return {edit, current_slot, range, write, then, nullptr, rangeChanged};
}
// Tolerance rows always recompute the translation and have no change hook.
FieldRow tolerance(const char* edit, Range (*range)(int), void (*write)(int, double)) {
    return {edit, current_slot, range, write, Recompute::Translation};
}

// The required resolution is written twice: to the shared solve settings and to the slot's own
// target.
void storeRequiredResolution(int s, double x) {
    engine::solve_settings->required_resolution = x;
    engine::target_resolution[slotOf(s)] = x;
}

using R = Recompute;

} // namespace

const FieldRow elowtemp = designRange("elowtemp", lowTemp, store<&engine::design_temp_low>, R::Screen);
const FieldRow ehightemp = designRange("ehightemp", highTemp, store<&engine::design_temp_high>, R::Screen);
const FieldRow ephlow = designRange("ephlow", lowPh, store<&engine::design_ph_low>, R::Screen);
const FieldRow ephhigh = designRange("ephhigh", highPh, store<&engine::design_ph_high>, R::Screen);
// eternarylow is bounded by upperB1 and stores design_ternary_high; eternaryhigh does the reverse.
const FieldRow eternarylow =
    designRange("eternarylow", upperB1, store<&engine::design_ternary_high>, R::Screen);
const FieldRow eternaryhigh =
    designRange("eternaryhigh", lowerB1, store<&engine::design_ternary_low>, R::Screen);
// egradfast runs from 0.10 to 300 and is not bounded by the slow time.
const FieldRow egradfast =
    designRange("egradfast", fixedHundredths<10, 300>, store<&engine::gradient_time_fast>, R::Translation);
const FieldRow egradslow =
    designRange("egradslow", slowGradient, store<&engine::gradient_time_slow>, R::Translation);

const FieldRow erstemp = tolerance("erstemp", fixed<0, 20>, store<&engine::ruggedness_temp_tol>);
const FieldRow ersph = tolerance("ersph", fixedHundredths<1, 30>, store<&engine::ruggedness_ph_tol>);
const FieldRow ersb = tolerance("ersb", fixed<0, 100>, store<&engine::ruggedness_b_tol>);
const FieldRow ersseb = tolerance("ersseb", fixed<0, 20>, store<&engine::ruggedness_seb_tol>);
const FieldRow erstg = tolerance("erstg", fixed<0, 30>, store<&engine::ruggedness_tg_tol>);
const FieldRow ersflow = tolerance("ersflow", fixed<0, 20>, store<&engine::ruggedness_flow_tol>);

// Unlike resgreaterthan, this row writes only the slot's robust target resolution.
const FieldRow erobusttargetrs{"erobusttargetrs", current_slot,
                               [](int) {
                                   return Range{0.001, 300};
                               },
                               store<&engine::robust_target_resolution>, R::Translation};
const FieldRow resgreaterthan{"resgreaterthan", current_slot,
                              [](int) {
                                  return Range{0.001, 300};
                              },
                              storeRequiredResolution, R::Translation};

} // namespace inputs::criteria
