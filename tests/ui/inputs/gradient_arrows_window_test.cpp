// The gradient-time arrows as a new user meets them, on the window started as the program starts it
// (no default method saved yet): the nudges of a translation into a system with the longer dwell time
// (start %B raised, times cut) keep every figure of the page a number, and the time arrows step the
// level times from the first start.
#include "../main/screen_scan.h"
#include "input_window_fixture.h"

#include "inputs/gradient_grid.h"
#include "toolkit/combobox.h"
#include "toolkit/image.h"
#include "toolkit/panel.h"

#include "walk_seeds.h"

#include <QTest>

#include <cstdint>
#include <random>
#include <vector>

using namespace engine;
using inputs::gradient::levelTime;
using inputs::gradient::percentB;

namespace {

class GradientArrowsWindow : public InputWindowTest {
protected:
    void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }

    // Chooses an item of a list by its text, as a pick from the dropped list does.
    void choose(toolkit::ComboBox* box, const QString& item) {
        const int index = box->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        box->setItemIndex(index);
        Q_EMIT box->activated(index);
    }

    QStringList nonNumbers() { return screen_scan::non_numbers_on_screen(*window); }
};

// After "Restore Program Default Settings" the user moves the translation to a system that delays the
// gradient more (a narrow column at a low flow, or a large dwell volume) and presses the arrows of the
// translated gradient's first or second row: the start %B is raised or the times are cut, and the
// page shows numbers only, then and after the next restore.
TEST_F(GradientArrowsWindow, NudgingATranslationWithTheLongerDwellKeepsThePageInNumbers) {
    struct Case {
        const char* what;
        const char* column;       // chosen in the translation's Common Dimensions, or none
        const char* dwell_volume; // typed as the translated Dwell Volume (mL), or none
        int row;                  // the arrow's row of the translated gradient
        int raise_b, cut_tenths;
    };
    const Case cases[] = {
        {"100 × 2.1 mm, 1.8 µm; start %B raised", "100, 2.1, 1.8", nullptr, 1, 1, 0},
        {"translated dwell volume 3 mL; times cut", nullptr, "3", 2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dwell_shift_1 = dwell_shift_2 = 0; // as the program starts; the engine start leaves them
        startShown();
        click(f().pfctra); // Restore Program Default Settings
        if (c.column)
            choose(f().combophase1, QString::fromUtf8(c.column));
        if (c.dwell_volume)
            typeAndTab(f().edv2, QString::fromUtf8(c.dwell_volume));
        ASSERT_TRUE(nonNumbers().isEmpty()) << nonNumbers().join('\n').toStdString();
        const int levels_before = engine_state->max_pres_level2[54];

        click(c.row == 1 ? f().itgup5 : f().itgup6);
        EXPECT_EQ(dwell_shift_1, c.raise_b);
        EXPECT_EQ(dwell_shift_2, c.cut_tenths);
        EXPECT_TRUE(nonNumbers().isEmpty()) << nonNumbers().join('\n').toStdString();
        // The nudge splits the first ramp: one level more, the start raised by the nudge, and
        // level times that rise.
        ASSERT_EQ(engine_state->max_pres_level2[54], levels_before + 1);
        EXPECT_EQ(f().pres21->text(), QString::number(c.raise_b));
        for (int L = 2; L < engine_state->max_pres_level2[54]; ++L)
            EXPECT_GT(levelTime(54, L), levelTime(54, L - 1)) << "level " << L;
        for (toolkit::Edit* e : {f().Runtime2, f().esolventchange, f().Speed2, f().pramp21, f().pres22})
            EXPECT_FALSE(e->text().trimmed().isEmpty()) << e->objectName().toStdString();

        click(f().pfctra);
        EXPECT_TRUE(nonNumbers().isEmpty())
            << "after the next restore: " << nonNumbers().join('\n').toStdString();
    }
}

// Two columns of 250 × 4.6 mm, 5 µm and a translated system whose dwell volume (1.1 mL against 0.1 mL,
// at 1 mL/min) delays the gradient 1 min more. The arrows beside the translated rows 1 and 2 raise the
// start by whole %B and cut the first ramp by 0.1 min: the first ramp is split at half the extra delay
// (0.5 min) on the line from the raised start to the ramp's end, and the rest of the program keeps its
// %B, its shape and its top. The nudges in force are named above the grid; every peak still elutes.
class DwellNudgesWindow : public GradientArrowsWindow {
protected:
    struct Row {
        double time_min, b;
        bool operator==(const Row&) const = default;
    };

    // The translated program as the page shows it: time and %B of each filled row.
    std::vector<Row> translatedRows() {
        const toolkit::Edit* times[] = {f().pramp20, f().pramp21, f().pramp22, f().pramp23, f().pramp24,
                                        f().pramp25, f().pramp26, f().pramp27, f().eramp28};
        const toolkit::Edit* b[] = {f().pres21, f().pres22, f().pres23, f().pres24, f().pres25,
                                    f().pres26, f().pres27, f().pres28, f().epres29};
        std::vector<Row> rows;
        for (int k = 0; k < 9 && b[k]->isVisibleTo(window.get()) && !b[k]->text().trimmed().isEmpty(); ++k)
            rows.push_back({times[k]->text().toDouble(), b[k]->text().toDouble()});
        return rows;
    }

    // The two columns and dwell volumes above, and the original program typed row by row (time of the
    // row's start, %B) after its number of steps.
    void enterMethod(const std::vector<Row>& program) {
        typeAndTab(f().Length1, QStringLiteral("250"));
        typeAndTab(f().Length2, QStringLiteral("250"));
        typeAndTab(f().Diameter2, QStringLiteral("4.6"));
        typeAndTab(f().Film2, QStringLiteral("5"));
        typeAndTab(f().edv1, QStringLiteral("0.1"));
        typeAndTab(f().edv2, QStringLiteral("1.1"));
        typeAndTab(f().elclevels, QString::number(program.size()));
        toolkit::Edit* times[] = {f().pramp11, f().pramp12, f().pramp13};
        toolkit::Edit* b[] = {f().pres11, f().pres12, f().pres13, f().pres14};
        for (std::size_t k = 0; k < program.size(); ++k) {
            if (k > 0)
                typeAndTab(times[k - 1], QString::number(program[k].time_min));
            typeAndTab(b[k], QString::number(program[k].b));
        }
    }

    QStringList peaksNotEluted() {
        QStringList names;
        for (int r = 1; r < f().StringGrid1->rowCount(); ++r)
            if (f().StringGrid1->cell(2, r).contains(QStringLiteral("not eluted")))
                names << f().StringGrid1->cell(1, r);
        return names;
    }

    toolkit::Image* arrow(int row, int direction) {
        if (row == 1)
            return direction > 0 ? f().itgup5 : f().itgdown5;
        return direction > 0 ? f().itgup6 : f().itgdown6;
    }
};

TEST_F(DwellNudgesWindow, TheArrowsRaiseTheStartAndCutTheFirstRampOfARisingProgram) {
    struct Click {
        int row, direction, times;
    };
    struct Case {
        const char* what;
        std::vector<Row> program;
        std::vector<Click> clicks;
        std::vector<Row> expect;
        const char* caption;
    };
    const Case cases[] = {
        // 6 + round(94 × 0.5 / 10) = 11 at the split.
        {"5 → 100 %B in 10 min, start raised",
         {{0, 5}, {10, 100}},
         {{1, +1, 1}},
         {{0, 6}, {0.5, 11}, {10, 100}},
         "Start +1 %B"},
        // 6 + round(89 × 0.5 / 30) = 7.
        {"5 → 95 %B in 30 min, start raised",
         {{0, 5}, {30, 95}},
         {{1, +1, 1}},
         {{0, 6}, {0.5, 7}, {30, 95}},
         "Start +1 %B"},
        // 5 + round(90 × 0.5 / 29.9) = 7; the ramp ends 0.1 min earlier.
        {"5 → 95 %B in 30 min, first ramp cut",
         {{0, 5}, {30, 95}},
         {{2, +1, 1}},
         {{0, 5}, {0.5, 7}, {29.9, 95}},
         "First ramp -0.1 min"},
        // 8 + round(52 × 0.5 / 10) = 11; the second ramp keeps its %B and times.
        {"5 → 60 → 95 %B, start raised 3 %B and 0.2 min cut",
         {{0, 5}, {10, 60}, {30, 95}},
         {{1, +1, 4}, {1, -1, 1}, {2, +1, 2}},
         {{0, 8}, {0.5, 11}, {9.8, 60}, {29.8, 95}},
         "Start +3 %B, -0.2 min"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dwell_shift_1 = dwell_shift_2 = 0;
        startShown();
        enterMethod(c.program);
        ASSERT_EQ(translatedRows(), c.program);
        EXPECT_FALSE(f().lmethodtimea->isVisibleTo(window.get()));
        for (const Click& k : c.clicks)
            for (int i = 0; i < k.times; ++i)
                click(arrow(k.row, k.direction));
        EXPECT_EQ(translatedRows(), c.expect);
        EXPECT_TRUE(f().lmethodtimea->isVisibleTo(window.get()));
        EXPECT_EQ(f().lmethodtimea->caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(peaksNotEluted(), QStringList{});
        EXPECT_TRUE(nonNumbers().isEmpty()) << nonNumbers().join('\n').toStdString();
    }
}

// The nudges belong to the translation they were made on: after another gradient time of the original
// they are gone from the program and from the page, and they stay gone when the time is typed back.
TEST_F(DwellNudgesWindow, NudgesDoNotCarryIntoAnotherTranslation) {
    dwell_shift_1 = dwell_shift_2 = 0;
    startShown();
    enterMethod({{0, 5}, {30, 95}});
    click(f().itgup5);
    click(f().itgup6);
    ASSERT_EQ(translatedRows(), (std::vector<Row>{{0, 6}, {0.5, 7}, {29.9, 95}}));
    ASSERT_EQ(f().lmethodtimea->caption(), QStringLiteral("Start +1 %B, -0.1 min"));

    typeAndTab(f().pramp11, QStringLiteral("20"));
    EXPECT_EQ(translatedRows(), (std::vector<Row>{{0, 5}, {20, 95}}));
    EXPECT_FALSE(f().lmethodtimea->isVisibleTo(window.get()));
    typeAndTab(f().pramp11, QStringLiteral("30"));
    EXPECT_EQ(translatedRows(), (std::vector<Row>{{0, 5}, {30, 95}}));
    EXPECT_FALSE(f().lmethodtimea->isVisibleTo(window.get()));
    EXPECT_EQ(dwell_shift_1, 0);
    EXPECT_EQ(dwell_shift_2, 0);
}

// A program of eight levels that starts with a hold, translated into the system that delays the gradient
// 1 min more: 0 %B held for 0.5 min, 0 → 100 %B up to 10 min, then 100 %B to the levels the step count
// adds a minute apart (11 to 15 min), the last level without a time. The translated hold goes
// (0.5 − 1 < 0.01) and every time moves back 0.5 min; the arrow then splits the first ramp at
// round(10 × 0.5 / 2) / 10 = 0.2 min (ties to even) and the eighth level, the run end, shows below the
// grid. It stays 0 as the program left it: moved back with the rest it read -0.5 min.
TEST_F(DwellNudgesWindow, ARemovedHoldLeavesTheRunEndOfALongProgramAtZero) {
    struct Case {
        const char* what;
        int row;
        std::vector<Row> expect;
    };
    const Case cases[] = {
        // 1 + round(99 × 0.2 / 9.5) = 1 + round(2.08) = 3 at the split.
        {"start raised by 1 %B",
         1,
         {{0, 1}, {0.2, 3}, {9.5, 100}, {10.5, 100}, {11.5, 100}, {12.5, 100}, {13.5, 100}, {14.5, 100}}},
        // The first ramp and every later level end 0.1 min earlier; 0 + round(100 × 0.2 / 9.4) = 2.
        {"first ramp cut by 0.1 min",
         2,
         {{0, 0}, {0.2, 2}, {9.4, 100}, {10.4, 100}, {11.4, 100}, {12.4, 100}, {13.4, 100}, {14.4, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dwell_shift_1 = dwell_shift_2 = 0;
        startShown();
        enterMethod({{0, 0}, {0.5, 0}, {10, 100}});
        typeAndTab(f().elclevels, QStringLiteral("8"));
        ASSERT_EQ(engine_state->max_pres_level2[1], 8);
        click(arrow(c.row, +1));
        ASSERT_EQ(engine_state->max_pres_level2[54], 8);
        std::vector<Row> rows = translatedRows();
        ASSERT_GE(rows.size(), 8u);
        rows.resize(8);
        EXPECT_EQ(rows, c.expect);
        EXPECT_EQ(f().eramp28->text().toStdString(), "0");
        EXPECT_TRUE(nonNumbers().isEmpty()) << nonNumbers().join('\n').toStdString();
    }
}

// Any number of clicks on the four arrows, in a seeded random order: the translated program of a rising
// method never falls, starts no lower than the original, reaches the original's top, and its times
// are never negative and rise.
TEST_F(DwellNudgesWindow, AnySequenceOfClicksKeepsTheProgramRising) {
    const std::vector<Row> programs[] = {
        {{0, 5}, {30, 95}},
        {{0, 20}, {0.8, 24}, {10, 95}},
        {{0, 5}, {10, 60}, {30, 95}},
    };
    for (const std::uint32_t seed : walk_seeds::or_own({23})) {
        // One series of clicks runs on through the three programs.
        std::mt19937 random(seed);
        for (const auto& program : programs) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << program.size()
                                            << "-row program from " << program[0].b << " %B");
            dwell_shift_1 = dwell_shift_2 = 0;
            startShown();
            enterMethod(program);
            for (int i = 0; i < 12; ++i) {
                const int row = 1 + static_cast<int>(random() % 2);
                const int direction = random() % 3 == 0 ? -1 : +1;
                // Runs of clicks go past the room the nudges have.
                const int times = 1 + static_cast<int>(random() % 6);
                for (int k = 0; k < times; ++k)
                    click(arrow(row, direction));
                SCOPED_TRACE(testing::Message() << "after click " << i << ": raise " << dwell_shift_1
                                                << ", cut " << dwell_shift_2);
                const std::vector<Row> rows = translatedRows();
                ASSERT_GE(rows.size(), program.size());
                EXPECT_GE(rows.front().b, program.front().b);
                EXPECT_EQ(rows.back().b, program.back().b);
                for (std::size_t r = 1; r < rows.size(); ++r) {
                    EXPECT_GE(rows[r].b, rows[r - 1].b) << "row " << r + 1;
                    EXPECT_GT(rows[r].time_min, rows[r - 1].time_min) << "row " << r + 1;
                }
                EXPECT_EQ(rows.front().time_min, 0);
            }
        }
    }
}

// A fresh install has no saved or default method: the time arrows of the gradient still move a level
// time by 0.1 min from the first start (10 → 10.1 → 10 min on the default 10-min gradient).
TEST_F(GradientArrowsWindow, TimeArrowsStepFromTheFirstStart) {
    startShown();
    ASSERT_EQ(f().pramp11->text(), "10");
    click(f().itgup2);
    EXPECT_DOUBLE_EQ(levelTime(1, 1), 10.1);
    EXPECT_EQ(f().pramp11->text(), "10.1");
    click(f().itgdown2);
    EXPECT_DOUBLE_EQ(levelTime(1, 1), 10);
    EXPECT_EQ(f().pramp11->text(), "10");
}

// The caret stays in a gradient time while the arrows or Restore Program Default Settings rewrite it:
// the field then goes back to, and compares with, the text the page shows, not the one it showed when
// the caret came in. A refused time puts back the shown text, and typing the old time again is a
// change that reaches the program; either way a redraw keeps the text.
TEST_F(GradientArrowsWindow, AFieldRewrittenUnderTheCaretGoesBackToItsNewText) {
    struct Case {
        const char* what;
        const char* levels; // typed as the number of levels first, or none
        bool second;        // the caret in the second time (level 3's) rather than the first
        bool arrow;         // the first time's up arrow, 10 → 10.1 min
        bool restore;       // then Restore Program Default Settings (a 10-min, 2-level gradient)
        const char* typed;  // then typed over the time, left with Tab
        const char* shown;  // the text the field shows after that
        double first_time;  // level 1's time, min
        int level_count;
    };
    const Case cases[] = {
        {"a time beyond 4000 min is refused", nullptr, false, true, false, "55678", "10.1", 10.1, 2},
        {"the time shown on entering is a change", nullptr, false, true, false, "10", "10", 10, 2},
        {"after Restore a refused time shows the default", nullptr, false, true, true, "55678", "10", 10, 2},
        {"a level Restore takes away stays empty", "3", true, false, true, "9", "", 10, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startShown();
        ASSERT_EQ(f().pramp11->text(), "10");
        if (c.levels)
            typeAndTab(f().elclevels, QString::fromLatin1(c.levels));
        toolkit::Edit* field = c.second ? f().pramp12 : f().pramp11;
        ASSERT_FALSE(field->text().isEmpty());
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
        ASSERT_EQ(focused(), field);
        if (c.arrow) {
            click(f().itgup2);
            ASSERT_EQ(f().pramp11->text(), "10.1");
        }
        if (c.restore)
            click(f().pfctra);
        ASSERT_EQ(focused(), field);

        typeAndTab(field, QString::fromLatin1(c.typed));
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
        EXPECT_DOUBLE_EQ(levelTime(1, 1), c.first_time);
        EXPECT_EQ(engine_state->max_pres_level2[1], c.level_count);
        window->reset_screen(nullptr);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.shown));
    }
}

} // namespace
