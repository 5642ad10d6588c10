// The gradient program grids: level times in min (the first level 0.01 to 4000, later levels at
// least 0.01 min after the one before), %B 0 to 100 with the start kept 1 %B below the highest later
// level, the right grid continuing the program or writing the second column while a method is
// translated, and the flow column in mL/min; what each end stores and which calculation runs.
#include "field_table.h"

#include "state/engine_blocks.h"
#include "state/shared_statics.h"

namespace {

using namespace field_table;

template <int S, int L> Target time() {
    return &engine::method_table->level_time[S][L];
}
template <int S, int L> Target percentB() {
    return &engine::method_table->level_setpoint[S][L];
}
template <int S, int L> Target flow() {
    return &engine::method_table->level_flow[S][L];
}

class GradientFieldTable : public FieldTableTest {
protected:
    // A gradient of the edited method at 5, 40, 60, 95, 96, 97, 98 and 99 %B, reached at 0, 5, 9,
    // 12, 13, 14, 15 and 16 min, of four levels for the left grid and of eight for the right grid,
    // whose rows continue it with levels 5 to 8.
    void prepare(bool translating, int levels) {
        engine::common_stuff& cs = state();
        cs.method_translate = translating;
        cs.max_pres_level2[1] = levels;
        engine::method_table->regulation_mode[1] = 2;
        const double b[] = {5, 40, 60, 95, 96, 97, 98, 99};
        const double t[] = {5, 9, 12, 13, 14, 15, 16, 17};
        for (int l = 1; l <= 8; ++l) {
            engine::method_table->level_setpoint[1][l] = b[l - 1];
            engine::method_table->level_time[1][l] = t[l - 1];
        }
        engine::column_slot = 1;
    }
};

#define FIELD(edit) #edit, &TForm1::edit##Enter, &TForm1::edit##Exit, &Ui::TForm1::edit
constexpr Road mt = Road::translation;

// Left grid, times (min): row 1 is the run time of an isocratic method; row 2 sets level 1's time (0.01 to
// 4000); row 3 may come 0.009 min after level 1 (5.009), rows 4 to 8 0.01 min after the level before
// (9.01, 12.01, 13.01, 14.01, 15.01).
// clang-format off
const FieldCase left_times[] = {
    {FIELD(pramp10), {"0.01", 0.01}, {"4000", 4000}, "0.009", "4000.1", value_of<&engine::isocratic_time>,
     mt},
    {FIELD(pramp11), {"0.01", 0.01}, {"4000", 4000}, "0.009", "4000.1", time<1, 1>, mt},
    {FIELD(pramp12), {"5.009", 5.009}, {"4000", 4000}, "5.005", "4000.1", time<1, 2>, mt},
    {FIELD(pramp13), {"9.01", 9.01}, {"4000", 4000}, "9.009", "4000.1", time<1, 3>, mt},
    {FIELD(pramp14), {"12.01", 12.01}, {"4000", 4000}, "12.009", "4000.1", time<1, 4>, mt},
    {FIELD(pramp15), {"13.01", 13.01}, {"4000", 4000}, "13.009", "4000.1", time<1, 5>, mt},
    {FIELD(pramp16), {"14.01", 14.01}, {"4000", 4000}, "14.009", "4000.1", time<1, 6>, mt},
    {FIELD(pramp17), {"15.01", 15.01}, {"4000", 4000}, "15.009", "4000.1", time<1, 7>, mt},
};
// clang-format on

// Left grid, %B: the start at most 1 %B below the highest later level (95 − 1 = 94), the later
// levels not below the start (5) and up to 100.
// clang-format off
const FieldCase left_percent_b[] = {
    {FIELD(pres11), {"0", 0}, {"94", 94}, "-0.1", "94.1", percentB<1, 1>, mt},
    {FIELD(pres12), {"5", 5}, {"100", 100}, "4.9", "100.1", percentB<1, 2>, mt},
    {FIELD(pres13), {"5", 5}, {"100", 100}, "4.9", "100.1", percentB<1, 3>, mt},
    {FIELD(pres14), {"5", 5}, {"100", 100}, "4.9", "100.1", percentB<1, 4>, mt},
    {FIELD(pres15), {"5", 5}, {"100", 100}, "4.9", "100.1", percentB<1, 5>, mt},
    {FIELD(pres16), {"5", 5}, {"100", 100}, "4.9", "100.1", percentB<1, 6>, mt},
    {FIELD(pres17), {"5", 5}, {"100", 100}, "4.9", "100.1", percentB<1, 7>, mt},
    {FIELD(pres18), {"5", 5}, {"100", 100}, "4.9", "100.1", percentB<1, 8>, mt},
};
// clang-format on

// Left grid, flows (mL/min): the first level's flow 0.01 to 10000 above the grid, 0.05 to 1000 in
// it.
// clang-format off
const FieldCase left_flows[] = {
    {FIELD(einitialflow), {"0.01", 0.01}, {"10000", 10000}, "0.009", "10000.1", flow<1, 1>, mt},
    {FIELD(ehold11), {"0.05", 0.05}, {"1000", 1000}, "0.049", "1000.1", flow<1, 1>, mt},
    {FIELD(ehold12), {"0.05", 0.05}, {"1000", 1000}, "0.049", "1000.1", flow<1, 2>, mt},
    {FIELD(ehold13), {"0.05", 0.05}, {"1000", 1000}, "0.049", "1000.1", flow<1, 3>, mt},
    {FIELD(ehold14), {"0.05", 0.05}, {"1000", 1000}, "0.049", "1000.1", flow<1, 4>, mt},
    {FIELD(ehold15), {"0.05", 0.05}, {"1000", 1000}, "0.049", "1000.1", flow<1, 5>, mt},
    {FIELD(ehold16), {"0.05", 0.05}, {"1000", 1000}, "0.049", "1000.1", flow<1, 6>, mt},
};
// clang-format on

TEST_F(GradientFieldTable, LeftGrid) {
    start();
    for (const auto* table : {&left_times, &left_percent_b})
        for (const FieldCase& c : *table)
            check(c, [this] { prepare(false, 4); });
    // The flows of a program of six levels, so that each row's flow lies within the program.
    for (const FieldCase& c : left_flows)
        check(c, [this] { prepare(false, 6); });
}

// Right grid without a translation: levels 5 to 8 of the edited program (times at least 0.01 min
// after the level before, up to 500; %B 0 to 100), the flows of levels 5 to 8 (from 0.0001 mL/min,
// since a flow divides every hold-up and gradient time; the first up to 100 mL/min, the others up to
// 1000); rows 5 and 6 write the second column (times 0 to 500, values
// −250 to 1000). Passed through, they leave the translation as it is.
// clang-format off
const FieldCase right_grid_editing[] = {
    {FIELD(pramp20), {"12.01", 12.01}, {"500", 500}, "12.009", "500.1", time<1, 4>, mt},
    {FIELD(pramp21), {"13.01", 13.01}, {"500", 500}, "13.009", "500.1", time<1, 5>, mt},
    {FIELD(pramp22), {"14.01", 14.01}, {"500", 500}, "14.009", "500.1", time<1, 6>, mt},
    {FIELD(pramp23), {"15.01", 15.01}, {"500", 500}, "15.009", "500.1", time<1, 7>, mt},
    {FIELD(pramp24), {"0", 0}, {"500", 500}, "-0.1", "500.1", time<2, 4>, mt},
    {FIELD(pramp25), {"0", 0}, {"500", 500}, "-0.1", "500.1", time<2, 5>, mt},
    {FIELD(pres21), {"0", 0}, {"100", 100}, "-0.1", "100.1", percentB<1, 5>, mt},
    {FIELD(pres22), {"0", 0}, {"100", 100}, "-0.1", "100.1", percentB<1, 6>, mt},
    {FIELD(pres23), {"0", 0}, {"100", 100}, "-0.1", "100.1", percentB<1, 7>, mt},
    {FIELD(pres24), {"0", 0}, {"100", 100}, "-0.1", "100.1", percentB<1, 8>, mt},
    {FIELD(pres25), {"-250", -250}, {"1000", 1000}, "-250.1", "1000.1", percentB<2, 5>, mt},
    {FIELD(pres26), {"-250", -250}, {"1000", 1000}, "-250.1", "1000.1", percentB<2, 6>, mt},
    {FIELD(einitialflow2), {"0.0001", 0.0001}, {"100", 100}, "0.00009", "100.1", flow<1, 5>, mt},
    {FIELD(ehold21), {"0.0001", 0.0001}, {"100", 100}, "0.00009", "100.1", flow<1, 5>, mt},
    {FIELD(ehold22), {"0.0001", 0.0001}, {"1000", 1000}, "0.00009", "1000.1", flow<1, 6>, mt},
    {FIELD(ehold23), {"0.0001", 0.0001}, {"1000", 1000}, "0.00009", "1000.1", flow<1, 7>, mt},
    {FIELD(ehold24), {"0.0001", 0.0001}, {"1000", 1000}, "0.00009", "1000.1", flow<1, 8>, mt},
};
// clang-format on

// While a method is translated the right grid writes the second column's first levels, and its
// first flow is the translation's.
// clang-format off
const FieldCase right_grid_translating[] = {
    {FIELD(pramp20), {"12.01", 12.01}, {"500", 500}, "12.009", "500.1", time<1, 4>, mt},
    {FIELD(pramp21), {"13.01", 13.01}, {"500", 500}, "13.009", "500.1", time<2, 1>, mt},
    {FIELD(pramp22), {"14.01", 14.01}, {"500", 500}, "14.009", "500.1", time<2, 2>, mt},
    {FIELD(pramp23), {"15.01", 15.01}, {"500", 500}, "15.009", "500.1", time<2, 3>, mt},
    {FIELD(pres21), {"0", 0}, {"100", 100}, "-0.1", "100.1", percentB<2, 1>, mt},
    {FIELD(pres22), {"0", 0}, {"100", 100}, "-0.1", "100.1", percentB<2, 2>, mt},
    {FIELD(pres23), {"0", 0}, {"100", 100}, "-0.1", "100.1", percentB<2, 3>, mt},
    {FIELD(pres24), {"0", 0}, {"100", 100}, "-0.1", "100.1", percentB<2, 4>, mt},
    {FIELD(einitialflow2), {"0.0001", 0.0001}, {"100", 100}, "0.00009", "100.1", flow<54, 1>, mt},
    {FIELD(ehold21), {"0.0001", 0.0001}, {"100", 100}, "0.00009", "100.1", flow<54, 1>, mt},
};
// clang-format on

TEST_F(GradientFieldTable, RightGrid) {
    start();
    for (const FieldCase& c : right_grid_editing)
        check(c, [this] { prepare(false, 8); });
    for (const FieldCase& c : right_grid_translating)
        check(c, [this] { prepare(true, 8); });
}

} // namespace
