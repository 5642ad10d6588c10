// The three oven temperature programs: holds typed in min (0 to 10000) and kept in s, level
// temperatures from −250 °C or from 5 °C above the level before, up to 1000 °C, ramps 0 to
// 4000 °C/min, and the number of ramps; which of them store an untouched entry and which calculate.
#include "field_table.h"

#include "state/engine_blocks.h"

namespace {

using namespace field_table;

template <int P, int L> Target hold() {
    return &engine::method_table->level_hold[P][L];
}
template <int P, int L> Target temp() {
    return &engine::method_table->level_temp[P][L];
}
template <int P, int L> Target ramp() {
    return &engine::method_table->level_ramp[P][L];
}

class OvenFieldTable : public FieldTableTest {
protected:
    // Three single-column programs of six levels at 40, 60, ... 140 °C, nothing copied between them.
    void prepare(bool translating) {
        engine::common_stuff& cs = state();
        cs.method_translate = translating;
        cs.gcxgc = cs.coupled = cs.dual_column = false;
        for (int p = 1; p <= 3; ++p) {
            cs.max_level2[p] = 6;
            for (int l = 1; l <= 6; ++l)
                engine::method_table->level_temp[p][l] = 20.0 + 20 * l;
        }
        engine::column_slot = 1;
    }
};

#define FIELD(edit, enter, exit) #edit, &TForm1::enter, &TForm1::exit, &Ui::TForm1::edit
constexpr Road mt = Road::translation;

// A hold is typed in minutes and kept in seconds: 10000 min = 600000 s.
// clang-format off
const FieldCase holds[] = {
    {FIELD(hold11, hold11Enter, hold11Exit), {"0", 0}, {"10000", 600000}, "-0.1", "10000.1", hold<1, 1>,
     mt},
    {FIELD(hold12, Hold12Enter, Hold12Exit), {"0", 0}, {"10000", 600000}, "-0.1", "10000.1", hold<1, 2>,
     mt},
    {FIELD(hold13, Hold13Enter, Hold13Exit), {"0", 0}, {"10000", 600000}, "-0.1", "10000.1", hold<1, 3>,
     mt},
    {FIELD(hold14, hold14Enter, hold14Exit), {"0", 0}, {"10000", 600000}, "-0.1", "10000.1", hold<1, 4>,
     mt},
    {FIELD(hold15, hold15Enter, hold15Exit), {"0", 0}, {"10000", 600000}, "-0.1", "10000.1", hold<1, 5>,
     mt},
    {FIELD(hold16, hold16Enter, hold16Exit), {"0", 0}, {"10000", 600000}, "-0.1", "10000.1", hold<1, 6>,
     mt},
    {FIELD(hold21, hold21Enter, hold21Exit), {"0", 0}, {"10000", 600000}, "-0.1", "10000.1", hold<2, 1>,
     mt},
    {FIELD(hold22, hold22Enter, hold22Exit), {"0", 0}, {"10000", 600000}, "-0.1", "10000.1", hold<2, 2>,
     mt},
    {FIELD(hold23, hold23Enter, hold23Exit), {"0", 0}, {"10000", 600000}, "-0.1", "10000.1", hold<2, 3>,
     mt},
    {FIELD(hold24, hold24Enter, hold24Exit), {"0", 0}, {"10000", 600000}, "-0.1", "10000.1", hold<2, 4>,
     mt},
    {FIELD(hold25, hold25Enter, hold25Exit), {"0", 0}, {"10000", 600000}, "-0.1", "10000.1", hold<2, 5>,
     mt},
    {FIELD(hold26, hold26Enter, hold26Exit), {"0", 0}, {"10000", 600000}, "-0.1", "10000.1", hold<2, 6>,
     mt},
    {FIELD(hold31, hold31Enter, hold31Exit), {"0", 0}, {"10000", 600000}, "-0.1", "10000.1", hold<3, 1>,
     mt},
    {FIELD(hold32, hold32Enter, hold32Exit), {"0", 0}, {"10000", 600000}, "-0.1", "10000.1", hold<3, 2>,
     mt},
    {FIELD(hold33, hold33Enter, hold33Exit), {"0", 0}, {"10000", 600000}, "-0.1", "10000.1", hold<3, 3>,
     mt},
    {FIELD(hold34, hold34Enter, hold34Exit), {"0", 0}, {"10000", 600000}, "-0.1", "10000.1", hold<3, 4>,
     mt},
    {FIELD(hold35, hold35Enter, hold35Exit), {"0", 0}, {"10000", 600000}, "-0.1", "10000.1", hold<3, 5>,
     mt},
    {FIELD(hold36, hold36Enter, hold36Exit), {"0", 0}, {"10000", 600000}, "-0.1", "10000.1", hold<3, 6>,
     mt},
};
// clang-format on

TEST_F(OvenFieldTable, Holds) {
    start();
    for (const FieldCase& c : holds)
        check(c, [this] { prepare(true); });
}

// Level temperatures up to 1000 °C. While a method is translated the first program's levels 2 to
// 6 and the second program's level 6 keep 5 °C above the level before (40 + 5 = 45, 60 + 5 = 65,
// ...); every other level goes down to −250 °C.
// clang-format off
const FieldCase temperatures[] = {
    {FIELD(temp11, temp11Enter, temp11Exit), {"-250", -250}, {"1000", 1000}, "-250.1", "1000.1", temp<1, 1>,
     mt},
    {FIELD(temp12, Temp12Enter, Temp12Exit), {"45", 45}, {"1000", 1000}, "44.9", "1000.1", temp<1, 2>, mt},
    {FIELD(temp13, TEmp13Enter, TEmp13it), {"65", 65}, {"1000", 1000}, "64.9", "1000.1", temp<1, 3>, mt},
    {FIELD(temp14, temp14Enter, temp14Exit), {"85", 85}, {"1000", 1000}, "84.9", "1000.1", temp<1, 4>, mt},
    {FIELD(temp15, t, temp15Exit), {"105", 105}, {"1000", 1000}, "104.9", "1000.1", temp<1, 5>, mt},
    {FIELD(temp16, temp16Enter, temp16Exit), {"125", 125}, {"1000", 1000}, "124.9", "1000.1", temp<1, 6>,
     mt},
    {FIELD(temp21, temp21Enter, temp21Exit), {"-250", -250}, {"1000", 1000}, "-250.1", "1000.1", temp<2, 1>,
     mt},
    {FIELD(temp22, temp22Enter, temp22Exit), {"-250", -250}, {"1000", 1000}, "-250.1", "1000.1", temp<2, 2>,
     mt},
    {FIELD(temp23, temp23Enter, temp23Exit), {"-250", -250}, {"1000", 1000}, "-250.1", "1000.1", temp<2, 3>,
     mt},
    {FIELD(temp24, temp24Enter, temp24Exit), {"-250", -250}, {"1000", 1000}, "-250.1", "1000.1", temp<2, 4>,
     mt},
    {FIELD(temp25, temp25Enter, temp25Exit), {"-250", -250}, {"1000", 1000}, "-250.1", "1000.1", temp<2, 5>,
     mt},
    {FIELD(temp26, temp26Enter, temp26Exit), {"125", 125}, {"1000", 1000}, "124.9", "1000.1", temp<2, 6>,
     mt},
    {FIELD(Temp31, Temp31Enter, Temp31Exit), {"-250", -250}, {"1000", 1000}, "-250.1", "1000.1", temp<3, 1>,
     mt},
    {FIELD(temp32, temp32Enter, temp32Exit), {"-250", -250}, {"1000", 1000}, "-250.1", "1000.1", temp<3, 2>,
     mt},
    {FIELD(temp33, temp33Enter, temp33Exit), {"-250", -250}, {"1000", 1000}, "-250.1", "1000.1", temp<3, 3>,
     mt},
    {FIELD(temp34, temp34Enter, temp34Exit), {"-250", -250}, {"1000", 1000}, "-250.1", "1000.1", temp<3, 4>,
     mt},
    {FIELD(temp35, temp35Enter, temp35Exit), {"-250", -250}, {"1000", 1000}, "-250.1", "1000.1", temp<3, 5>,
     mt},
    {FIELD(temp36, temp36Enter, temp36Exit), {"-250", -250}, {"1000", 1000}, "-250.1", "1000.1", temp<3, 6>,
     mt},
};
// clang-format on

// Outside a translation levels 2 to 4 of the first program need only 0.001 °C over the level
// before; levels 5 and 6 keep their 5 °C.
// clang-format off
const FieldCase temperatures_not_translating[] = {
    {FIELD(temp12, Temp12Enter, Temp12Exit), {"40.001", 40.001}, {"1000", 1000}, "40", "1000.1", temp<1, 2>,
     mt},
    {FIELD(temp13, TEmp13Enter, TEmp13it), {"60.001", 60.001}, {"1000", 1000}, "60", "1000.1", temp<1, 3>,
     mt},
    {FIELD(temp14, temp14Enter, temp14Exit), {"80.001", 80.001}, {"1000", 1000}, "80", "1000.1", temp<1, 4>,
     mt},
    {FIELD(temp15, t, temp15Exit), {"105", 105}, {"1000", 1000}, "104.9", "1000.1", temp<1, 5>, mt},
    {FIELD(temp16, temp16Enter, temp16Exit), {"125", 125}, {"1000", 1000}, "124.9", "1000.1", temp<1, 6>,
     mt},
};
// clang-format on

TEST_F(OvenFieldTable, Temperatures) {
    start();
    for (const FieldCase& c : temperatures)
        check(c, [this] { prepare(true); });
    for (const FieldCase& c : temperatures_not_translating)
        check(c, [this] { prepare(false); });
}

// Ramps 0 to 4000 °C/min, stored only when changed; the second program's first ramp calculates
// nothing. The number of ramps, 1 to 5, gives every program that many ramps plus one levels.
// clang-format off
const FieldCase ramps[] = {
    {FIELD(ramp11, ramp11Enter, ramp11Exit), {"0", 0}, {"4000", 4000}, "-0.1", "4000.5", ramp<1, 1>, mt},
    {FIELD(ramp12, ramp12Enter, ramp12Exit), {"0", 0}, {"4000", 4000}, "-0.1", "4000.5", ramp<1, 2>, mt},
    {FIELD(ramp13, ramp13Enter, ramp13Exit), {"0", 0}, {"4000", 4000}, "-0.1", "4000.5", ramp<1, 3>, mt},
    {FIELD(ramp14, ramp14Enter, ramp14Exit), {"0", 0}, {"4000", 4000}, "-0.1", "4000.5", ramp<1, 4>, mt},
    {FIELD(ramp15, ramp15Enter, ramp15Exit), {"0", 0}, {"4000", 4000}, "-0.1", "4000.5", ramp<1, 5>, mt},
    {FIELD(ramp21, ramp21Enter, ramp21Exit), {"0", 0}, {"4000", 4000}, "-0.1", "4000.5", ramp<2, 1>, Road::none},
    {FIELD(ramp22, ramp22Enter, ramp22Exit), {"0", 0}, {"4000", 4000}, "-0.1", "4000.5", ramp<2, 2>, mt},
    {FIELD(ramp23, ramp23Enter, ramp23Exit), {"0", 0}, {"4000", 4000}, "-0.1", "4000.5", ramp<2, 3>, mt},
    {FIELD(ramp24, ramp24Enter, ramp24Exit), {"0", 0}, {"4000", 4000}, "-0.1", "4000.5", ramp<2, 4>, mt},
    {FIELD(ramp25, ramp25Enter, ramp25Exit), {"0", 0}, {"4000", 4000}, "-0.1", "4000.5", ramp<2, 5>, mt},
    {FIELD(ramp31, ramp31Enter, ramp31Exit), {"0", 0}, {"4000", 4000}, "-0.1", "4000.5", ramp<3, 1>, mt},
    {FIELD(ramp32, ramp32Enter, ramp32Exit), {"0", 0}, {"4000", 4000}, "-0.1", "4000.5", ramp<3, 2>, mt},
    {FIELD(ramp33, ramp33Enter, ramp33Exit), {"0", 0}, {"4000", 4000}, "-0.1", "4000.5", ramp<3, 3>, mt},
    {FIELD(ramp34, ramp34Enter, ramp34Exit), {"0", 0}, {"4000", 4000}, "-0.1", "4000.5", ramp<3, 4>, mt},
    {FIELD(ramp35, ramp35Enter, ramp35Exit), {"0", 0}, {"4000", 4000}, "-0.1", "4000.5", ramp<3, 5>, mt},
    {FIELD(MaxLevel1, MaxLevel1Enter, MaxLevel1Exit), {"1", 2}, {"5", 6}, "0.9", "5.1",
     slot_of<&State::max_level2, 1>, mt},
};
// clang-format on

TEST_F(OvenFieldTable, RampsAndTheirNumber) {
    start();
    for (const FieldCase& c : ramps)
        check(c, [this] { prepare(true); });
}

} // namespace
