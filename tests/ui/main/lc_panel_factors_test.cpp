// The LC panel of the modeller after a refresh: the arrows of the design factors (pH, eluent blend,
// temperature), the eluent and additive fields a library opens for typing, and the caret that moves
// into the eluent-B share while the chromatographer steps through the library's runs.
#include "main_window_fixture.h"

#include "main/refresh_state.h"
#include "toolkit/edit.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/trackbar.h"

#include <string>

using namespace engine;

namespace {

constexpr int held_arrow = 7813135;    // the factor is set by the user's arrows
constexpr int varied_arrow = 15650184; // the design points vary the factor
constexpr int white = 16777215;
constexpr int locked = 15848599;

class LcPanelTest : public MainWindowTest {};

} // namespace

// A factor held by its arrows shows them when the library has more than one run of it (for the pH
// also only when the library varies the pH) and the full view is on; its arrow label is dark. A
// factor the design points vary hides its arrows and its label is light. The temperature label
// stands 13 pixels further right beside its arrows.
TEST_F(LcPanelTest, FactorArrowsShowForAHeldFactorWithSeveralLibraryRuns) {
    start();
    modeller();
    enum Factor { ph, eluent, temperature };
    struct row {
        Factor factor;
        bool varied;
        int runs;
        bool ph_in_library;
        bool simple;
        bool shown;
        int label_colour;
    } rows[] = {
        {ph, false, 2, true, false, true, held_arrow},
        {ph, false, 1, true, false, false, held_arrow},
        {ph, false, 2, false, false, false, held_arrow},
        {ph, false, 2, true, true, false, held_arrow},
        {ph, true, 2, true, false, false, varied_arrow},
        {eluent, false, 2, false, false, true, held_arrow},
        {eluent, false, 1, false, false, false, held_arrow},
        {eluent, false, 2, false, true, false, held_arrow},
        {eluent, true, 2, false, false, false, varied_arrow},
        {temperature, false, 2, false, false, true, held_arrow},
        {temperature, false, 2, false, true, false, held_arrow},
        {temperature, false, 1, false, false, false, varied_arrow},
        {temperature, true, 2, false, false, false, varied_arrow},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << "factor " << r.factor << ", varied " << r.varied << ", " << r.runs
                     << " runs, pH in library " << r.ph_in_library << ", simple " << r.simple);
        refine_ph[1] = r.factor == ph && r.varied;
        refine_eluents[1] = r.factor == eluent && r.varied;
        refine_temp[1] = r.factor == temperature && r.varied;
        cs().slv_aa_runs[1] = r.factor == ph ? r.runs : 1;
        cs().slv_b_runs[1] = r.factor == eluent ? r.runs : 1;
        cs().lc_temp_runs[1] = r.factor == temperature ? r.runs : 1;
        library_ph_on = r.ph_in_library;
        simple_view = r.simple;
        refreshTwice();
        const toolkit::Panel* arrows[] = {f().ppharrows, f().pbarrows, f().ptemparrows};
        const toolkit::Label* labels[] = {f().llefta, f().lleftb, f().lleftc};
        for (int k = ph; k <= temperature; ++k)
            EXPECT_EQ(arrows[k]->visible(), k == r.factor && r.shown) << "arrows of factor " << k;
        EXPECT_EQ(labels[r.factor]->fontColor(), r.label_colour);
        EXPECT_EQ(f().ldc->left(), r.factor == temperature && r.shown ? 316 : 303);
    }
}

// The eluent and additive fields are locked (the computed face, panels disabled) unless the library
// varies them: eluent A's first part from two eluent-A runs whose first part is above 1 (with both pH
// panels), eluent B's share from two eluent-B runs (its second part from three parts), the additive
// and pH from two additive runs with every run count known and the pH held (or the simple view), the
// additive of eluent B from two additive-B runs besides. The translator locks them all.
TEST_F(LcPanelTest, EluentFieldsALibraryOpensForTyping) {
    start();
    struct row {
        const char* name;
        int a_runs;
        double a_first_part;
        int b_runs, b_parts, additive_runs, temp_runs, additive_b_runs;
        bool additive_in_library, ph_in_library, ph_varied, simple, translator;
        const char* open;  // panels enabled
        const char* white; // of those, the ones with a white face
    } rows[] = {
        {"one run of each", 1, 2, 1, 1, 1, 1, 1, false, false, false, false, false, "", ""},
        {"eluent A", 2, 2, 1, 1, 1, 1, 1, false, false, false, false, false, "pwater1 pwater2 pph1 pph2",
         "pwater1 pwater2"},
        {"eluent A of a first part 1", 2, 1, 1, 1, 1, 1, 1, false, false, false, false, false, "", ""},
        {"eluent B", 1, 2, 2, 1, 1, 1, 1, false, false, false, false, false, "pmeoh1", "pmeoh1"},
        {"eluent B of three parts", 1, 2, 2, 3, 1, 1, 1, false, false, false, false, false, "pmeoh1 pmeoh2",
         "pmeoh1 pmeoh2"},
        {"additive", 1, 2, 1, 1, 2, 1, 1, true, false, false, false, false, "padda1", "padda1"},
        {"pH", 1, 2, 1, 1, 2, 1, 1, false, true, false, false, false, "pph1", "pph1"},
        {"pH and additive B", 1, 2, 1, 1, 2, 1, 2, false, true, false, false, false, "pph1 paddb1",
         "pph1 paddb1"},
        {"additive with the pH varied", 1, 2, 1, 1, 2, 1, 2, true, false, true, false, false, "", ""},
        {"additive with the pH varied, simple view", 1, 2, 1, 1, 2, 1, 1, true, false, true, true, false,
         "padda1", "padda1"},
        {"additive without a temperature run", 1, 2, 1, 1, 2, 0, 2, true, true, false, false, false, "", ""},
        {"additive B alone", 1, 2, 1, 1, 2, 1, 2, false, false, false, false, false, "", ""},
        {"translator", 2, 2, 2, 3, 2, 1, 2, true, true, false, false, true, "", ""},
    };
    toolkit::Panel* const panels[] = {f().pwater1, f().pwater2, f().pwater3, f().pmeoh1,
                                      f().pmeoh2,  f().pmeoh3,  f().padda1,  f().pph1,
                                      f().pph2,    f().ppaa12,  f().paddb1,  f().paddb12};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        cs().slv_a_runs[1] = r.a_runs;
        library_composition_1[1][1] = r.a_first_part;
        cs().slv_b_runs[1] = r.b_runs;
        cs().slv_b[1] = r.b_parts;
        cs().slv_aa_runs[1] = r.additive_runs;
        cs().lc_temp_runs[1] = r.temp_runs;
        cs().slv_ba_runs[1] = r.additive_b_runs;
        library_mm_on = r.additive_in_library;
        library_ph_on = r.ph_in_library;
        refine_ph[1] = r.ph_varied;
        simple_view = r.simple;
        cs().method_translate = r.translator;
        vi_translator_mode = false;
        for (toolkit::Panel* p : panels) {
            p->setEnabled(!QString::fromLatin1(r.open).contains(p->objectName()));
            p->setColor(0);
        }
        window->reset_slvab_addab(window.get());
        const QString open = QStringLiteral(" %1 ").arg(QString::fromLatin1(r.open));
        const QString whites = QStringLiteral(" %1 ").arg(QString::fromLatin1(r.white));
        for (const toolkit::Panel* p : panels) {
            const QString name = p->objectName();
            EXPECT_EQ(p->enabled(), open.contains(" " + name + " ")) << name.toStdString();
            EXPECT_EQ(p->color(), whites.contains(" " + name + " ") ? white : locked) << name.toStdString();
        }
    }
}

// Stepping through the library's runs on the Conditions page (the left program grid beyond the first
// run) puts the caret into the eluent-B share of a library with two eluent-B runs; on another page,
// or on the first run, the caret stays where it was.
TEST_F(LcPanelTest, TheCaretMovesIntoTheEluentShareWhileTheConditionsPageStepsThroughRuns) {
    start();
    modeller();
    cs().slv_b_runs[1] = 2;
    cs().slv_b[1] = 1;
    struct row {
        int left_run;
        int page;
        bool caret_in_share;
    } rows[] = {{2, 3, true}, {2, 2, false}, {2, 4, false}, {1, 3, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "run " << r.left_run << ", page " << r.page);
        f().einjvol1->setFocus();
        ASSERT_EQ(window->focusWidget(), f().einjvol1);
        refresh::left_run_slot = r.left_run;
        current_tab = r.page;
        window->reset_slvab_addab(window.get());
        EXPECT_EQ(window->focusWidget(), r.caret_in_share ? static_cast<QWidget*>(f().emeoh1) : f().einjvol1);
    }
}

// After a calculation in the modeller the result-layout radios (translator and van Deemter, with
// their captions) are live again, whatever an earlier layout greyed; the translator leaves them as
// they stand.
TEST_F(LcPanelTest, TheModellersRefreshMakesTheResultLayoutRadiosLive) {
    start();
    struct row {
        bool translator, van_deemter_view, before, after;
    } rows[] = {{false, false, false, true},
                {true, false, false, false},
                {true, false, true, true},
                {false, true, false, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "translator " << r.translator << ", van Deemter "
                                        << r.van_deemter_view << ", live before " << r.before);
        cs().method_translate = r.translator;
        vi_translator_mode = r.van_deemter_view;
        active_slot = 1;
        for (QWidget* w : {static_cast<QWidget*>(f().rvandeem), static_cast<QWidget*>(f().rlcmt),
                           static_cast<QWidget*>(f().lvandeem), static_cast<QWidget*>(f().lcmt)})
            w->setEnabled(r.before);
        window->reset_screen(window.get());
        EXPECT_EQ(f().rvandeem->enabled(), r.after);
        EXPECT_EQ(f().rlcmt->enabled(), r.after);
        EXPECT_EQ(f().lvandeem->enabled(), r.after);
        EXPECT_EQ(f().lcmt->enabled(), r.after);
    }
}

// Beside the method, the translator shows its figures (control method, translated run time, speed gain
// and resolution change), the speed label reading "Speed Gain"; the modeller hides them and counts the
// compounds separated. The van Deemter view leaves them as they stand.
TEST_F(LcPanelTest, TheTranslatorsFiguresShowBesideTheMethod) {
    start();
    struct row {
        const char* name;
        bool translator, van_deemter_view;
        bool shown_before, control_method, figures;
        const char* speed_caption;
    } rows[] = {{"modeller", false, false, true, false, false, "Compounds Separated"},
                {"translator", true, false, false, true, true, "Speed Gain"},
                {"van Deemter", false, true, true, true, true, "kept"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        cs().method_translate = r.translator;
        vi_translator_mode = r.van_deemter_view;
        for (QWidget* w : {static_cast<QWidget*>(f().econtrolmethod), static_cast<QWidget*>(f().pruntime2),
                           static_cast<QWidget*>(f().Pspeed2), static_cast<QWidget*>(f().preschange)})
            w->setVisible(r.shown_before);
        f().LLspeed->setCaption(QStringLiteral("kept"));
        refreshTwice();
        EXPECT_EQ(f().econtrolmethod->visible(), r.control_method);
        for (const toolkit::Panel* p : {f().pruntime2, f().Pspeed2, f().preschange})
            EXPECT_EQ(p->visible(), r.figures) << p->objectName().toStdString();
        EXPECT_EQ(f().LLspeed->caption().toStdString(), r.speed_caption);
    }
}

// The design-point browser of the method on screen (slot 1) names no other slot, and the result
// cover stands 175 pixels into the result panel.
TEST_F(LcPanelTest, TheDesignPointBrowserOfSlotOneNamesNoSlotAndTheCoverStandsAt175) {
    start();
    modeller();
    active_slot = 1;
    f().ldesignpointa->setCaption(QStringLiteral("7"));
    f().presultscover->setLeft(0);
    refreshTwice();
    EXPECT_EQ(f().ldesignpointa->caption(), QString());
    EXPECT_EQ(f().presultscover->left(), 175);
}

// The column temperature field of the modeller: open while the temperature is held by its arrows (a
// library of several temperature runs) or in the simple view, white inside the library's temperature
// range (its ends included) and yellow with magenta figures outside it; locked with the computed look
// otherwise, and always in the translator.
TEST_F(LcPanelTest, TheColumnTemperatureFieldIsOpenWhileHeldAndYellowOutsideTheLibrarysRange) {
    start();
    constexpr int yellow = 65535, magenta = 16711935, computed_text = 9257984;
    struct row {
        bool translator;
        int temp_runs;
        bool simple;
        double temperature;
        bool open;
        int face, font;
    } rows[] = {
        {false, 2, false, 40, true, white, 0},          {false, 2, false, 60, true, white, 0},
        {false, 2, false, 20, true, white, 0},          {false, 2, false, 60.5, true, yellow, magenta},
        {false, 2, false, 19.5, true, yellow, magenta}, {false, 1, false, 40, false, locked, computed_text},
        {false, 1, true, 70, true, yellow, magenta},    {true, 2, false, 40, false, locked, computed_text},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "translator " << r.translator << ", " << r.temp_runs
                                        << " runs, simple " << r.simple << ", " << r.temperature << " °C");
        cs().method_translate = r.translator;
        vi_translator_mode = false;
        simple_view = r.simple;
        refine_temp[1] = false;
        cs().lc_temp_runs[1] = r.temp_runs;
        library_temperatures[1][1] = 20;
        library_temperatures[1][2] = 60;
        method_table->level_temp[1][1] = r.temperature;
        f().pisotemp->setEnabled(!r.open);
        refreshTwice();
        EXPECT_EQ(f().pisotemp->enabled(), r.open);
        EXPECT_EQ(f().eisotemp1->color(), r.face);
        EXPECT_EQ(f().pisotemp->color(), r.face);
        EXPECT_EQ(f().eisotemp1->fontColor(), r.font);
    }
}

// The pH and additive fields of the modeller, while the pH is held by its arrows (or in the simple
// view) and the library has several additive runs: white inside the library's pH runs (from the
// first run's pH to the last's, both included), yellow with magenta figures outside them; the
// computed look otherwise. Library runs at pH 3, 5 and 7.
TEST_F(LcPanelTest, ThePhFieldsAreWhiteInsideTheLibrarysPhRunsAndYellowOutside) {
    start();
    modeller();
    constexpr int yellow = 65535, magenta = 16711935, computed_text = 9257984;
    struct row {
        bool ph_varied, simple;
        int runs;
        double ph;
        int face, font;
    } rows[] = {
        {false, false, 3, 4, white, 0},
        {false, false, 3, 3, white, 0},
        {false, false, 3, 7, white, 0},
        {false, false, 3, 2.5, yellow, magenta},
        {false, false, 3, 7.5, yellow, magenta},
        {false, false, 1, 4, locked, computed_text},
        {true, false, 3, 4, locked, computed_text},
        {true, true, 3, 8, yellow, magenta},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "pH varied " << r.ph_varied << ", simple " << r.simple << ", "
                                        << r.runs << " runs, pH " << r.ph);
        refine_ph[1] = r.ph_varied;
        simple_view = r.simple;
        cs().slv_aa_runs[1] = r.runs;
        cs().slv_a_runs[1] = cs().slv_b_runs[1] = cs().lc_temp_runs[1] = 1;
        library_ph_on = true;
        library_mm_on = true;
        library_condition_values_1[1][1] = 3;
        library_condition_values_1[1][2] = 5;
        library_condition_values_1[1][3] = 7;
        cs().ph_level[1][1] = r.ph;
        refreshTwice();
        for (const toolkit::Edit* e : {f().epha, f().eadda1}) {
            EXPECT_EQ(e->color(), r.face) << e->objectName().toStdString();
            EXPECT_EQ(e->fontColor(), r.font) << e->objectName().toStdString();
        }
        for (const toolkit::Panel* p : {f().pph1, f().padda1})
            EXPECT_EQ(p->color(), r.face) << p->objectName().toStdString();
        if (r.face != locked) {
            for (const toolkit::Edit* e : {f().ephb, f().eaddb1})
                EXPECT_EQ(e->color(), r.face) << e->objectName().toStdString();
        }
    }
}

// The LC panel by page: the page title; the translator's dwell and extra-column volumes of the
// translated method in place of the modeller's plate count (their units 412 pixels in, else 304; the
// van Deemter view moves nothing); the modeller's own dwell volume and extra-column volume open for
// typing, the translator's computed.
TEST_F(LcPanelTest, TheVolumeFieldsAndTheTitleFollowThePage) {
    start();
    constexpr int computed_text = 9257984;
    struct row {
        const char* name;
        bool translator, van_deemter_view;
        const char* title;
        bool volumes_before, plates_before, volumes_after, plates_after;
        int unit_left;
        bool modeller;
    } rows[] = {
        {"modeller", false, false, "Chromatogram Modeler", true, false, false, true, 304, true},
        {"translator", true, false, "Method Translator", false, true, true, false, 412, false},
        {"van Deemter", false, true, "kept", true, true, true, true, 0, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        cs().method_translate = r.translator;
        vi_translator_mode = r.van_deemter_view;
        f().Lmethodname->setCaption(QStringLiteral("kept"));
        for (QWidget* w :
             {static_cast<QWidget*>(f().pdwellvolumemax), static_cast<QWidget*>(f().pextravolume2)})
            w->setVisible(r.volumes_before);
        for (QWidget* w : {static_cast<QWidget*>(f().ptheorplates), static_cast<QWidget*>(f().ltplates),
                           static_cast<QWidget*>(f().ltplatesa), static_cast<QWidget*>(f().ltplatesb)})
            w->setVisible(r.plates_before);
        f().lml->setLeft(0);
        f().lul->setLeft(0);
        f().pdwellvolume->setEnabled(!r.modeller);
        f().pmaxpres->setEnabled(true);
        f().lcolumna->setVisible(true);
        refreshTwice();
        EXPECT_EQ(f().Lmethodname->caption().toStdString(), r.title);
        EXPECT_EQ(f().pdwellvolumemax->visible(), r.volumes_after);
        EXPECT_EQ(f().pextravolume2->visible(), r.volumes_after);
        for (const QWidget* w : {static_cast<QWidget*>(f().ptheorplates), static_cast<QWidget*>(f().ltplates),
                                 static_cast<QWidget*>(f().ltplatesa), static_cast<QWidget*>(f().ltplatesb)})
            EXPECT_EQ(!w->isHidden(), r.plates_after) << w->objectName().toStdString();
        EXPECT_EQ(f().lml->left(), r.unit_left);
        EXPECT_EQ(f().lul->left(), r.unit_left);
        EXPECT_EQ(f().pdwellvolume->enabled(), r.modeller);
        EXPECT_FALSE(f().pmaxpres->enabled());
        EXPECT_FALSE(f().lcolumna->visible());
        EXPECT_EQ(f().edwellvolumea->color(), r.modeller ? white : locked);
        EXPECT_EQ(f().edwellvolumea->fontColor(), r.modeller ? 0 : computed_text);
        EXPECT_EQ(f().eextracolumnvolumea->color(), r.modeller ? white : locked);
        EXPECT_EQ(f().eextracolumnvolumea->fontColor(), r.modeller ? 0 : computed_text);
        EXPECT_EQ(f().emaxpres->color(), locked);
        EXPECT_EQ(f().emaxpres->fontColor(), r.modeller ? 0 : computed_text);
    }
}

// The Speed and Efficiency goals translate at constant flow only: under another flow regulation they
// are cleared, greyed and hidden with their captions.
TEST_F(LcPanelTest, TheSpeedAndEfficiencyGoalsOnlyAtConstantFlow) {
    start();
    for (const int regulation : {1, 2}) {
        SCOPED_TRACE(regulation);
        const bool constant_flow = regulation == 1;
        method_table->regulation_mode[1] = regulation;
        cs().fast_run[1] = cs().best_eff[1] = true;
        for (QWidget* w : {static_cast<QWidget*>(f().Efficiency), static_cast<QWidget*>(f().Speed)})
            w->setEnabled(!constant_flow);
        for (QWidget* w : {static_cast<QWidget*>(f().lspeed), static_cast<QWidget*>(f().Speed),
                           static_cast<QWidget*>(f().Lefficiency), static_cast<QWidget*>(f().Efficiency)})
            w->setVisible(!constant_flow);
        window->reset_screena(window.get());
        EXPECT_EQ(f().Efficiency->enabled(), constant_flow);
        EXPECT_EQ(f().Speed->enabled(), constant_flow);
        EXPECT_EQ(f().lspeed->visible(), constant_flow);
        EXPECT_EQ(f().Speed->visible(), constant_flow);
        if (!constant_flow) {
            EXPECT_FALSE(f().Lefficiency->visible());
            EXPECT_FALSE(f().Efficiency->visible());
            EXPECT_FALSE(cs().fast_run[1]);
            EXPECT_FALSE(cs().best_eff[1]);
        }
    }
}

// Every figure of the LC panel shows the method's value in general notation: ruggedness tolerances,
// pH and additives with their names, extra-column (µL), dwell (mL) and detector volumes of both
// methods, rinses and efficiency (%), the plate count rounded to a whole plate, the hold-up time
// rounded to 0.01 min, and the column temperature (°C).
TEST_F(LcPanelTest, EveryFigureOfTheLcPanelShowsTheMethodsValue) {
    start();
    modeller();
    ruggedness_temp_tol[1] = 2;
    ruggedness_ph_tol[1] = 0.1;
    ruggedness_b_tol[1] = 1.5;
    ruggedness_seb_tol[1] = 0.25;
    ruggedness_tg_tol[1] = 3;
    ruggedness_flow_tol[1] = 0.05;
    cs().ph_level[1][1] = 4.5;
    cs().paa_level[1][1] = 12;
    cs().paa_level[1][2] = 3;
    cs().pba_level[1][1] = 7;
    cs().pba_level[1][2] = 2.5;
    additive_a_names[1][1] = "formic acid";
    additive_b_names[1][1] = "ammonia";
    extra_column_volume[1] = 12.5;
    extra_column_volume[54] = 7;
    cs().column_rinses[1] = 4;
    column_efficiency[1] = 87.25;
    cs().dwell_volume[1] = 0.6;
    cs().dwell_volume[54] = 0.35;
    cs().detector_volume[1] = 0.005;
    cs().detector_volume[54] = 0.002;
    cs().lc_plates[1][1] = 12345.6;
    method_table->level_dead_time[1][1] = 1.234;
    method_table->level_temp[1][1] = 35;
    f().lruntime->setCaption(QString());
    refreshTwice();
    const struct {
        const toolkit::Edit* field;
        const char* shown;
    } figures[] = {
        {f().erstemp, "2"},
        {f().ersph, "0.1"},
        {f().ersb, "1.5"},
        {f().ersseb, "0.25"},
        {f().erstg, "3"},
        {f().ersflow, "0.05"},
        {f().epha, "4.5"},
        {f().ephb, "4.5"},
        {f().eadda1, "12"},
        {f().eadda12, "3"},
        {f().eaddb1, "7"},
        {f().eaddb12, "2.5"},
        {f().eextracolumnvolumea, "12.5"},
        {f().eextravolume2, "7"},
        {f().eecv1, "12.5"},
        {f().eecv2, "7"},
        {f().ecolumnrinses, "4"},
        {f().ecolumnefficiency, "87.25"},
        {f().edwellvolumemax, "0.35"},
        {f().edv1, "0.6"},
        {f().edv2, "0.35"},
        {f().edwellvolumea, "0.6"},
        {f().edwellvolume2, "0.35"},
        {f().edetectorvolume, "0.005"},
        {f().edetectorvolume2, "0.002"},
        {f().elcplate1, "12346"},
        {f().elc_dead_time, "1.23"},
        {f().eisotemp1, "35"},
    };
    for (const auto& figure : figures)
        EXPECT_EQ(figure.field->text().toStdString(), figure.shown)
            << figure.field->objectName().toStdString();
    EXPECT_EQ(f().ladda1->caption().toStdString(), "formic acid");
    EXPECT_EQ(f().laddb1->caption().toStdString(), "ammonia");
    EXPECT_EQ(f().lruntime->caption().toStdString(), "Total Time");
    EXPECT_EQ(f().tcolumneff->position(), 87);
}

// The extra-column and dwell volumes of both methods are open for typing with the advanced options
// (white, panels enabled) and greyed without them; the compound-of-interest time, the translated
// flow and the critical pair's resolution stay open either way.
TEST_F(LcPanelTest, TheExtraColumnFieldsOpenWithTheAdvancedOptions) {
    start();
    modeller();
    constexpr int off_field = 16245691, off_panel = 15715717;
    for (const bool advanced : {true, false}) {
        SCOPED_TRACE(advanced ? "advanced" : "plain");
        adv = advanced;
        for (QWidget* w : {static_cast<QWidget*>(f().pecv1), static_cast<QWidget*>(f().pecv2),
                           static_cast<QWidget*>(f().ppdv1), static_cast<QWidget*>(f().ppdv2),
                           static_cast<QWidget*>(f().pcpa), static_cast<QWidget*>(f().pp1),
                           static_cast<QWidget*>(f().pinitialflow2)})
            w->setEnabled(!advanced);
        for (toolkit::Edit* e : {f().epa, f().einitialflow2, f().ecriticalpairrs}) {
            e->setColor(0);
            e->setFontColor(255);
        }
        refreshTwice();
        for (const toolkit::Edit* e : {f().eecv1, f().eecv2, f().edv1, f().edv2})
            EXPECT_EQ(e->color(), advanced ? white : off_field) << e->objectName().toStdString();
        for (const toolkit::Panel* p : {f().pecv1, f().pecv2, f().ppdv1, f().ppdv2}) {
            EXPECT_EQ(p->color(), advanced ? white : off_panel) << p->objectName().toStdString();
            EXPECT_EQ(p->enabled(), advanced) << p->objectName().toStdString();
        }
        for (const toolkit::Panel* p : {f().pcpa, f().pp1}) {
            EXPECT_EQ(p->color(), white) << p->objectName().toStdString();
            EXPECT_TRUE(p->enabled()) << p->objectName().toStdString();
        }
        EXPECT_TRUE(f().pinitialflow2->enabled());
        for (const toolkit::Edit* e : {f().epa, f().einitialflow2, f().ecriticalpairrs})
            EXPECT_EQ(e->color(), white) << e->objectName().toStdString();
        EXPECT_EQ(f().einitialflow2->fontColor(), 0);
        if (advanced) {
            EXPECT_EQ(f().epa->fontColor(), 0);
            EXPECT_EQ(f().ecriticalpairrs->fontColor(), 0);
        }
    }
}
