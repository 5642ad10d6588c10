// The peak table: cell formats (row numbers, retention times, resolutions, widths), the header in the
// time unit shown, the translator's rows of the named compounds and the column widths of the
// measured-runs layout.
#include "result_fixture.h"

#include "lc/named_compounds.h"
#include "lc/probe_series.h"
#include "results/peak_table.h"
#include "toolkit/label.h"
#include "toolkit/stringgrid.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace engine;

TEST(PeakTableCells, FormatsOfTheTranslationLayout) {
    const struct {
        int i;
        const char* text;
    } numbers[] = {{9, "    9"}, {10, "  10"}, {99, "  99"}, {100, " 100"}, {1000, "1000"}};
    for (const auto& n : numbers)
        EXPECT_EQ(results::peak_number_cell(n.i), n.text) << n.i;
    const struct {
        double t;
        const char* text;
    } times[] = {{1.5, "      1.500"},    {10, "    10.000"},
                 {12.25, "    12.250"},   {100, "  100.000"},
                 {123.4567, "  123.457"}, {1000, "1000.000"},
                 {1234.5, "1234.500"},    {std::numeric_limits<double>::quiet_NaN(), "        Nan"}};
    for (const auto& t : times)
        EXPECT_EQ(results::retention_time_cell(t.t), t.text) << t.t;
    const struct {
        double rs;
        const char* text;
    } resolutions[] = {{10, " 10.00"}, {10.5, "  10.5"}, {1.234, "  1.23"}, {0, "  0.00"}};
    for (const auto& r : resolutions)
        EXPECT_EQ(results::resolution_cell(r.rs), r.text) << r.rs;
    EXPECT_EQ(results::peak_width_cell(0.25), "  0.2500");
    EXPECT_EQ(results::measured_number_cell(9), "   9");
    EXPECT_EQ(results::measured_number_cell(10), " 10");
}

// The translator's table lists the named compounds under the translated method in elution order;
// a compound kept on the column has no peak number and is named last.
TEST_F(ResultTest, PeakTableListsTheNamedCompoundsInElutionOrderInTheTimeUnitShown) {
    Ui::TForm1& f = make_window();
    common_stuff& cs = *engine_state;
    cs.method_translate = true;
    cs.comp_no[1] = probe_compound_count; // the probe series of the translation check is not listed
    named_compounds.count = 3;
    named_compounds.name[1] = "squalane";
    named_compounds.name[2] = "phenol";
    named_compounds.name[3] = "uracil";
    named_peak_list& peaks = named_peaks_translated;
    peaks.count = 3;
    peaks.eluted = 2;
    peaks.order[1] = 3;
    peaks.order[2] = 2;
    peaks.order[3] = 1;
    peaks.ret_s[3] = 90;
    peaks.resolution[3] = 10;
    peaks.width_s[3] = 6;
    peaks.ret_s[2] = 150;
    peaks.width_s[2] = 7.5;
    peaks.ret_s[1] = 60000;
    const struct {
        int factor;
        const char* unit;
        const char* time1;
        const char* time2;
        const char* width;
    } units[] = {{60, "min", "      1.500", "      2.500", "  0.1000"},
                 {1, "sec", "    90.000", "  150.000", "  6.0000"}};
    for (const auto& u : units) {
        SCOPED_TRACE(u.unit);
        time_unit_factor = u.factor;
        time_unit_text = u.unit;
        column_slot = 1;
        results::ResetGrid(*window);
        EXPECT_EQ(column_slot, 1);
        EXPECT_EQ(f.StringGrid3->cell(2, 0), QStringLiteral("    tR(%1)").arg(u.unit));
        EXPECT_EQ(f.StringGrid3->cell(4, 0), QStringLiteral("  pw(%1)").arg(u.unit));
        EXPECT_EQ(f.StringGrid3->cell(0, 0), "Pk #");
        ASSERT_EQ(f.StringGrid1->rowCount(), 4);
        const std::vector<std::vector<QString>> rows = {
            {"    1", "uracil", u.time1, " 10.00", u.width},
            {"    2", "phenol", u.time2, "", QStringLiteral("  ") + (u.factor == 60 ? "0.1250" : "7.5000")},
            {"", "squalane", " not eluted", "", ""}};
        for (int r = 1; r <= 3; ++r)
            for (int c = 0; c < 5; ++c)
                EXPECT_EQ(f.StringGrid1->cell(c, r), rows[r - 1][c]) << "row " << r << " column " << c;
        EXPECT_EQ(f.StringGrid1->colWidth(1), 111);
        EXPECT_EQ(f.StringGrid1->rowHeight(1), 19);
    }
    EXPECT_TRUE(f.StringGrid3->visible());

    named_compounds.count = 0;
    peaks.count = peaks.eluted = 0;
    results::ResetGrid(*window);
    EXPECT_EQ(f.StringGrid1->rowCount(), 1) << "the header row, no compounds";
    EXPECT_EQ(f.StringGrid3->cell(1, 0), "   Name");
}

// The modeller's table lists the method's compounds by name with the times, resolutions and widths
// of the slot shown, in rows 19 pixels high under their header; it names no method above it. The
// translator's table names the translation.
TEST_F(ResultTest, ModellerTableListsTheCompoundsOfTheSlotShown) {
    Ui::TForm1& f = make_window();
    common_stuff& cs = *engine_state;
    cs.method_translate = false;
    cs.exp_active = false;
    optimizer_mode = true;
    cs.comp_no[1] = 2;
    cs.comp_name[1][1] = "uracil";
    cs.comp_name[1][2] = "phenol";
    column_slot = 3;
    cs.ret_comp[3][1] = 90;
    cs.ret_comp[3][2] = 150;
    cs.resolution[3][1] = 2.5;
    cs.resolution[3][2] = 0;
    cs.width_comp[3][1] = 6;
    cs.width_comp[3][2] = 7.5;
    f.StringGrid1->setDefaultRowHeight(10);
    f.StringGrid3->setDefaultRowHeight(10);
    f.StringGrid3->setVisible(false);
    f.lpeaktable->setVisible(true);
    results::ResetGrid(*window);
    ASSERT_EQ(f.StringGrid1->rowCount(), 3);
    const std::vector<std::vector<QString>> rows = {{"    1", "uracil", "      1.500", "  2.50", "  0.1000"},
                                                    {"    2", "phenol", "      2.500", "  0.00", "  0.1250"}};
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(f.StringGrid1->cell(c, r), rows[r - 1][c]) << "row " << r << " column " << c;
    EXPECT_EQ(f.StringGrid1->rowHeight(1), 19);
    EXPECT_EQ(f.StringGrid3->rowHeight(0), 19);
    EXPECT_TRUE(f.StringGrid3->visible());
    EXPECT_FALSE(f.lpeaktable->visible());

    cs.method_translate = true;
    f.lpeaktable->setCaption(QString());
    results::ResetGrid(*window);
    EXPECT_TRUE(f.lpeaktable->visible());
    EXPECT_EQ(f.lpeaktable->caption(), "Peaks of the Translation");
}

// In the modeller's table a compound that a library simulation holds at 1000 min (60000 s) has not
// eluted: it shows no time, resolution or width; outside library mode nothing is held and the row
// reads 1000 min.
TEST_F(ResultTest, ModellerTableListsACompoundHeldAtTheElutionMarkAsNotEluted) {
    Ui::TForm1& f = make_window();
    common_stuff& cs = *engine_state;
    cs.method_translate = false;
    cs.exp_active = false;
    optimizer_mode = true;
    cs.comp_no[1] = 2;
    cs.comp_name[1][1] = "uracil";
    cs.comp_name[1][2] = "squalane";
    column_slot = 3;
    cs.ret_comp[3][1] = 90;
    cs.ret_comp[3][2] = 60000;
    cs.resolution[3][1] = 0;
    cs.resolution[3][2] = 0;
    cs.width_comp[3][1] = 6;
    cs.width_comp[3][2] = 120;
    for (const bool library : {true, false}) {
        SCOPED_TRACE(library);
        cs.lib_active = library;
        results::ResetGrid(*window);
        ASSERT_EQ(f.StringGrid1->rowCount(), 3);
        const std::vector<QString> held = {"    2", "squalane", " not eluted", "", ""};
        const std::vector<QString> eluted = {"    2", "squalane", "1000.000", "  0.00", "  2.0000"};
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(f.StringGrid1->cell(c, 2), (library ? held : eluted)[c]) << "column " << c;
        EXPECT_EQ(f.StringGrid1->cell(2, 1), "      1.500");
    }
}

TEST_F(ResultTest, MeasuredRunsLayoutShowsTheColumnsItsInputHas) {
    Ui::TForm1& f = make_window();
    engine_state->method_translate = false;
    engine_state->exp_active = true;
    measured_runs->peak_count = 1;
    measured_runs->peak_time[1][1] = 120;
    measured_runs->fit_time[1][1] = 126;
    measured_runs->peak_time[2][1] = 240;
    measured_runs->fit_time[2][1] = 234;
    measured_runs->alt_peak_time[1][1] = 1234.5; // retention indices of the two runs
    measured_runs->alt_peak_time[2][1] = 1300.25;
    const struct {
        bool index_input, third_run, fit;
        int kovats, ver, meld;
    } cases[] = {{false, false, false, 0, 0, 0}, {true, true, true, 36, 40, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index_input);
        measured_runs->alt_input = c.index_input;
        verification_run = c.third_run;
        second_fit_phase = c.fit;
        results::ResetGrid(*window);
        ASSERT_EQ(f.StringGrid1->colCount(), 11);
        for (int col : {2, 5})
            EXPECT_EQ(f.StringGrid1->colWidth(col), c.kovats);
        EXPECT_EQ(f.StringGrid1->colWidth(9), c.ver);
        EXPECT_EQ(f.StringGrid1->colWidth(10), c.meld);
        EXPECT_EQ(f.StringGrid3->cell(3, 0), " tR1 exp");
        EXPECT_EQ(f.StringGrid1->cell(3, 1), "   2.000");
        EXPECT_EQ(f.StringGrid1->cell(10, 1), "0.20") << "(6 s + 6 s) / 60";
        EXPECT_EQ(f.StringGrid1->cell(6, 1), "   4.000");
        if (c.index_input) {
            EXPECT_EQ(f.StringGrid1->cell(2, 1), "1234.50");
            EXPECT_EQ(f.StringGrid1->cell(5, 1), "1300.25");
        }
    }

    // The index column: the retention index to one decimal, then ln kw (two decimals, six wide) and S
    // of the model row of the run pair shown (runs 3 and 4: row 2).
    engine_state->ret_index[1][1] = 1234.56;
    measured_runs->measured_lcw[1][1] = 9.99;
    measured_runs->measured_lcs[1][1] = 9.9;
    measured_runs->measured_lcw[2][1] = 3.456;
    measured_runs->measured_lcs[2][1] = -4.2;
    peak_table_run = 4;
    results::ResetGrid(*window);
    EXPECT_EQ(f.StringGrid1->cell(8, 1), "1234.6   3.46  -4.2");
}
