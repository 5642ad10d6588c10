// The refresh of the critical-pair labels, the outlet toggles, the vacuum-outlet fields and the
// pressure units: texts, toggle faces and visibility from the engine state, each refresh run twice.
#include "refresh_fixture.h"
#include "special_values.h"

#include "toolkit/checkbox.h"
#include "toolkit/panel.h"

#include <cmath>
#include <limits>

namespace {

// One case of the critical-pair refresh: the Rs written into engine::group_min_resolution[1][1],
// the compound count of slot 1 and the Rs text the two labels must carry.
struct CriticalPairRow {
    double rs;
    int compounds;
    // The same text is checked in two labels: after "Critical Pair Rs : " in erobustrange, and
    // before " Rs" in lrolb.
    const char* shown; // the Rs text
};
// Two decimals below 10, decided before rounding; one from 10 on; never cut.
constexpr CriticalPairRow critical_pair_rows[] = {
    {9.999, 5, "10.00"},
    {10, 5, "10.0"},
    {1.5, 5, "1.50"},
    {0.5, 5, "0.50"},
    {123.4, 5, "123.4"},
    {1.5, 1, "1.50"},
    {special_values::nan, 5, " Nan"},
};

// Each row is checked after two refreshes. For example, 9.999 with 5 compounds must give "Critical
// Pair Rs : 10.00" and "10.00 Rs", and 1.5 with 1 compound empties erobustrange but still gives
// "1.50 Rs". The spatial label's text is the same for every row.
TEST_F(RefreshTest, CriticalPairLabelsInLibraryMode) {
    for (const auto& r : critical_pair_rows) {
        // The trace tags each failure with its Rs, so a failing row can be told apart from the
        // others.
        SCOPED_TRACE(r.rs);
        engine::group_min_resolution[1][1] = r.rs;
        cs().comp_no[1] = r.compounds;
        twice(refresh_result_labels);
        EXPECT_EQ(text(f().erobustrange),
                  r.compounds > 1 ? std::string("Critical Pair Rs : ") + r.shown : "");
        EXPECT_EQ(text(f().lrolb), std::string(r.shown) + " Rs");
        EXPECT_EQ(text(f().espatialrange), " Spatial Rs : 1.4 - 2.6");
    }
}

// With library mode off and experimental mode on, neither label is rewritten. An Rs of 2.5 with 5
// compounds would give "2.50" by the table above, so the texts put in beforehand prove that
// nothing was written.
TEST_F(RefreshTest, CriticalPairLabelsKeepTheirTextsOutsideLibraryMode) {
    cs().lib_active = false;
    cs().exp_active = true;
    engine::group_min_resolution[1][1] = 2.5;
    cs().comp_no[1] = 5;
    put(f().erobustrange, "kept");
    f().lrolb->setText("1.23 Rs");
    twice(refresh_result_labels);
    EXPECT_EQ(text(f().erobustrange), "kept");
    EXPECT_EQ(text(f().lrolb), "1.23 Rs");
}

// Each header is shown first, so a hidden header after the refresh proves the refresh hid it.
TEST_F(RefreshTest, OvenHeadersOfTheIsothermalLcOvenEndHidden) {
    QWidget* headers[] = {f().pmaxlevel, f().lramp,   f().lramp15, f().lrampa,  f().lrampb,
                          f().lholda,    f().lholdb,  f().lrampa2, f().lrampb2, f().lholda2,
                          f().lholdb2,   f().phold11, f().phold21};
    for (QWidget* w : headers)
        w->show();
    twice(refresh_result_labels);
    for (QWidget* w : headers)
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
}

// One outlet case: outlet pressure and atmosphere for slots 1 and 2, and which of the four toggles
// atm1, vac1, atm2a and vac2 must show the selected colour.
struct OutletRow {
    const char* name;
    double po1, atm1, po2, atm2;
    bool atm1_on, vac1_on, atm2_on, vac2_on;
};
// Selection uses exact equality. po equal to atm_pres selects Atm, po 0 selects vacuum, and 50
// selects neither. In the last row column 2's po of 99 equals its own atmosphere, but it is
// compared with slot 1's 100, so atm2a stays unselected.
constexpr OutletRow outlet_rows[] = {
    {"atmosphere", 101.325, 101.325, 101.325, 101.325, true, false, true, false},
    {"vacuum", 0, 101.325, 0, 101.325, false, true, false, true},
    {"neither", 50, 101.325, 50, 101.325, false, false, false, false},
    // Column 2's "Atm" compares with slot 1's atmosphere.
    {"column 2 against slot 1", 101.325, 101.325, 95, 101.325, true, false, false, false},
    {"column 2 at its own atmosphere only", 100, 100, 99, 99, true, false, false, false},
};

TEST_F(RefreshTest, OutletTogglesSelectAtmosphereOrVacuumByExactValue) {
    // The two colours are compared only as plain integers. Each toggle must show exactly one of
    // them.
    constexpr int unselected = 14590993, selected = 9982989;
    for (const auto& r : outlet_rows) {
        SCOPED_TRACE(r.name);
        cs().po[1] = r.po1;
        cs().atm_pres[1] = r.atm1;
        cs().po[2] = r.po2;
        cs().atm_pres[2] = r.atm2;
        twice(refresh_result_labels);
        EXPECT_EQ(f().atm1->color(), r.atm1_on ? selected : unselected);
        EXPECT_EQ(f().vac1->color(), r.vac1_on ? selected : unselected);
        EXPECT_EQ(f().atm2a->color(), r.atm2_on ? selected : unselected);
        EXPECT_EQ(f().vac2->color(), r.vac2_on ? selected : unselected);
    }
}

// One unit case: the index set into both pressure selectors, the expected gauge text and the unit
// name.
struct UnitRow {
    int unit;
    const char* gauge;
    const char* name;
};
// A gauge pressure of 2 internal units in each display unit.
constexpr UnitRow unit_rows[] = {
    {0, "2.00", "Atm"}, {1, "29.01", "psi"}, {2, "2.03", "bar"}, {3, "2.00", "Atm"}};

// The fields show each column's inlet as its flow solved it, not what pi kept: He 30 m x 0.25 mm x
// 0.25 µm at 100 °C into vacuum carries 0.342652 mL/min at 103.325 kPa and 0.323044 mL/min at
// 100.325 kPa.
TEST_F(RefreshTest, VacuumOutletFieldsInTheChosenPressureUnit) {
    // Slots 1, 2 and 5 get the same column and flow, so each of the three gauge fields must show
    // the same text.
    cs().vacuum_inlet = true;
    for (int s : {1, 2, 5}) {
        cs().gas[s] = 1;
        cs().lengths[s] = 30;
        cs().u[s] = 0.25;
        cs().df[s] = 0.25;
        cs().temp_set[s] = 100;
        cs().po[s] = 0;
        cs().atm_pres[s] = 101.325;
        cs().flow_initial[s] = 0.342652472377327;
        // A pi of 150 would give a different gauge if the fields read it. The expected "2.00" in
        // unit 0 is 103.325 minus the atmosphere of 101.325, as solved from the flow.
        cs().pi[s] = 150; // a pressure pi kept from an earlier calculation
    }
    // These show as "500" and "250" below, each value times 1000.
    cs().vacgclen[1] = 0.5;
    cs().vacgcdia[1] = 0.25;
    for (const auto& r : unit_rows) {
        SCOPED_TRACE(r.unit);
        // Both selectors are set together. Unit 3 must show the same as unit 0.
        cs().pres_select_mt = r.unit;
        cs().pres_select_fc = r.unit;
        twice(refresh_result_labels);
        EXPECT_EQ(text(f().VAcGCIP1), r.gauge);
        EXPECT_EQ(text(f().VacGCIP2), r.gauge);
        EXPECT_EQ(text(f().VacGCIP5), r.gauge);
        EXPECT_EQ(text(f().llcpres), r.name);
        EXPECT_EQ(text(f().unitsinletfc), r.name);
    }
    EXPECT_EQ(text(f().vacgclinerlen1), "500");
    EXPECT_EQ(text(f().vacgclinerdia1), "250");
    EXPECT_FALSE(f().pvacgcip1->isHidden());
    EXPECT_TRUE(f().PhaseRatio->isHidden());

    // Below the atmosphere the gauge pressure is negative; without the vacuum outlet the fields hide.
    cs().pres_select_mt = 0;
    // This flow gives an inlet of 100.325, which is 1 below the atmosphere of 101.325, so the
    // field shows "-1.00" after a single refresh.
    cs().flow_initial[1] = 0.323043776492612;
    refresh_result_labels(*window);
    EXPECT_EQ(text(f().VAcGCIP1), "-1.00");
    cs().vacuum_inlet = false;
    twice(refresh_result_labels);
    EXPECT_TRUE(f().pvacgcip1->isHidden());
    EXPECT_TRUE(f().Panel29->isHidden());
    EXPECT_FALSE(f().PhaseRatio->isHidden());
}

// One liner-label case: the vacuum outlet flag, the translator flag, the engine's
// vacuum_inlet_view layout, and the label's visibility before and after the refresh.
struct LinerRow {
    const char* name;
    bool vacuum_inlet, translator, vi_layout, shown_before, shown_after;
};
// The vacuum outlet shows the label, as does the translator with the restrictor layout. The
// modeller hides a shown label. The translator without that layout keeps whatever visibility the
// label had.
constexpr LinerRow liner_rows[] = {
    {"vacuum outlet", true, false, false, false, true},
    {"translator, restrictor layout", false, true, true, false, true},
    {"modeller", false, false, false, true, false},
    {"translator keeps a shown label", false, true, false, true, true},
    {"translator keeps a hidden label", false, true, false, false, false},
};

TEST_F(RefreshTest, RestrictorLinerLabelVisibility) {
    for (const auto& r : liner_rows) {
        SCOPED_TRACE(r.name);
        cs().vacuum_inlet = r.vacuum_inlet;
        cs().method_translate = r.translator;
        engine::vacuum_inlet_view = r.vi_layout;
        // The visibility is set before each row, so the rows do not depend on each other and the
        // two "keeps" rows start from a known state.
        f().vacgcinletliner->setVisible(r.shown_before);
        twice(refresh_result_labels);
        EXPECT_EQ(!f().vacgcinletliner->isHidden(), r.shown_after);
    }
}

TEST_F(RefreshTest, VerificationRunLayoutFollowsTheFlagWithOneClick) {
    int clicks = 0;
    // The counter shows that the handler fires once per change of the flag, not once per refresh:
    // two refreshes with the flag on give 1 click, and two with it off bring the total to 2.
    f().rverification_run->onClick = [&] { ++clicks; };
    cs().exp_active = true;
    cs().lib_active = false;
    engine::verification_run = true;
    twice(refresh_result_labels);
    EXPECT_TRUE(f().rverification_run->isChecked());
    EXPECT_FALSE(f().Temp3grid->isHidden());
    // ptemp2 sits at 636 while Temp3grid shows and at 436 while it is hidden.
    EXPECT_EQ(f().ptemp2->left(), 636);
    EXPECT_EQ(clicks, 1);

    engine::verification_run = false;
    twice(refresh_result_labels);
    EXPECT_FALSE(f().rverification_run->isChecked());
    EXPECT_TRUE(f().Temp3grid->isHidden());
    EXPECT_EQ(f().ptemp2->left(), 436);
    EXPECT_EQ(clicks, 2);

    // Outside experimental mode the layout is left as it was.
    cs().exp_active = false;
    engine::verification_run = true;
    twice(refresh_result_labels);
    EXPECT_FALSE(f().rverification_run->isChecked());
    EXPECT_EQ(clicks, 2);
}

// A single refresh clears both request flags, sets the computed-field colour, and stores both
// panel widths in the refresh state. It also writes the required resolution and the cycle time,
// and moves Combogasmt1 to -10.
TEST_F(RefreshTest, ResultLabelsStoreWidthsAndEndTheRestrictorRoad) {
    engine::restrictor_requested = true;
    refresh::column_changed = true;
    engine::solve_settings->required_resolution = 1.5;
    cs().gcxgc_cycle_time = 4;
    refresh_result_labels(*window);
    EXPECT_FALSE(engine::restrictor_requested);
    EXPECT_FALSE(refresh::column_changed);
    EXPECT_EQ(refresh::computed_field_colour, look::computed);
    EXPECT_EQ(refresh::mt_panel_width, f().pmtmain->width());
    EXPECT_EQ(refresh::fc_panel_width, f().pfcmain->width());
    EXPECT_EQ(text(f().resgreaterthan), "1.5");
    EXPECT_EQ(text(f().ecycle_time), "4");
    EXPECT_EQ(f().Combogasmt1->left(), -10);
}

} // namespace
