// A long, seeded walk over the translator page as a restless user drives it: numbers typed or pasted
// into every open field, in and out of their ranges, texts that are no number, the arrows of the
// gradient grids, the column lists, Isocratic and Gradient, the goals, Save as and Restore Program
// Default Settings. After every step the page shows only numbers, no negative time, volume or
// pressure, and a redraw from the engine's state changes no text: every figure describes the state.
// Between the steps the user now and then clicks into a field and leaves it with Tab, typing nothing:
// the page, its goal and the method it describes stay as they were.
// A failure names the seed and every step up to it, so that the walk can be replayed by hand, or
// alone with WALK_SEEDS=seed.
#include "../inputs/input_window_fixture.h"
#include "page_figures.h"
#include "screen_scan.h"

#include "toolkit/combobox.h"
#include "toolkit/image.h"
#include "toolkit/radiobutton.h"

#include "walk_seeds.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The figures of the page that are times (min), volumes (mL, µL), flows, pressures or their ratios, as
// named controls, and the prefixes of the gradient grids' columns of times and flows.
const char* const never_negative[] = {
    "Runtime1", "Runtime2", "ecp2",      "esolventchange", "epa",          "epb",
    "einjvol1", "einjvol2", "edv1",      "edv2",           "eecv1",        "eecv2",
    "Speed2",   "snchange", "reschange", "emaxpres",       "einitialflow", "einitialflow2"};
const char* const never_negative_columns[] = {"pramp", "eramp", "ehold"};

bool mustNotBeNegative(const QString& name) {
    for (const char* n : never_negative)
        if (name == QLatin1String(n))
            return true;
    for (const char* n : never_negative_columns)
        if (name.startsWith(QLatin1String(n)))
            return true;
    return false;
}

class TranslatorWalk : public InputWindowTest {
protected:
    // Draws are made from the generator's raw output, so that a seed walks the same steps with every
    // standard library.
    std::mt19937 rng;
    std::vector<std::string> steps;

    unsigned below(unsigned n) { return static_cast<unsigned>(rng() % n); }

    void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    void paste(toolkit::Edit* field, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 4, field->height() / 2));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    bool reachable(QWidget* w) { return reachableOnPage(w, window.get()); }

    // The open number fields of the method panel (the saved list and its title aside).
    std::vector<toolkit::Edit*> openFields() {
        std::vector<toolkit::Edit*> out;
        for (toolkit::Edit* e : f().pmtmain->findChildren<toolkit::Edit*>())
            if (reachable(e) && e->isEnabled() && !e->isReadOnly() && !f().pmySurm->isAncestorOf(e) &&
                e != f().etitle)
                out.push_back(e);
        return out;
    }
    template <class W> std::vector<W*> shown() {
        std::vector<W*> out;
        for (W* w : f().pmtmain->findChildren<W*>())
            if (reachable(w) && w->isEnabled())
                out.push_back(w);
        return out;
    }

    // A text a user may enter: mostly plain decimals from 0.0000001 to 99999 with up to five digits,
    // some small whole numbers, and some texts that are no number at all.
    QString someText() {
        static const char* const odd[] = {"0", "-1", "+0", "abc", "", "1e3", "-0.5", "00", ".5", "7."};
        const unsigned kind = below(10);
        if (kind == 0)
            return QString::fromLatin1(odd[below(std::size(odd))]);
        if (kind <= 3)
            return QString::number(1 + below(20));
        const int decimals = static_cast<int>(below(8));
        return QString::number((1 + below(99999)) / std::pow(10.0, decimals), 'f', decimals);
    }

    // The gradient's own steps: a step count of 2 to 16 (the field takes 2 to 8), or a time typed into
    // a row of the program before, at or past its neighbours, far past the next row, at the top of the
    // range or beyond it. An isocratic method is made a gradient first.
    bool program_steps = false;
    std::string programStep() {
        if (f().ppdefault->isVisible()) { // "Save as Program Default Settings" waits for its answer
            toolkit::Panel* answer = below(2) == 0 ? f().psavedefault : f().pdefaultno;
            click(answer);
            return "click " + answer->objectName().toStdString();
        }
        if (!reachable(f().elclevels) && reachable(f().rgradient)) { // an isocratic method
            click(f().rgradient);
            return "click rgradient";
        }
        if (below(3) == 0) {
            if (!reachable(f().elclevels))
                return "no step count";
            const QString steps = QString::number(2 + below(15));
            typeAndTab(f().elclevels, steps);
            return "type \"" + steps.toStdString() + "\" into elclevels";
        }
        std::vector<toolkit::Edit*> rows;
        for (toolkit::Edit* e :
             {f().pramp11, f().pramp12, f().pramp13, f().pramp14, f().pramp15, f().pramp16, f().pramp17})
            if (reachable(e) && e->isEnabled())
                rows.push_back(e);
        if (rows.empty())
            return "no time row";
        const std::size_t row = below(static_cast<unsigned>(rows.size()));
        // The time a row shows; a row before the first or after the last reads 0.
        const auto timeOf = [&](std::size_t r) { return r < rows.size() ? rows[r]->text().toDouble() : 0.0; };
        const double around[] = {timeOf(row - 1), timeOf(row + 1), timeOf(rows.size() - 1),
                                 3 * timeOf(row + 1) + 1, 4000};
        const unsigned pick = below(7);
        const double sign = below(3) - 1.0; // before, at or after the chosen time
        const double offset = sign * 0.5 * below(5);
        const QString text = pick < 5 ? QString::number(around[pick] + offset, 'f', 2) : someText();
        typeAndTab(rows[row], text);
        return "type \"" + text.toStdString() + "\" into " + rows[row]->objectName().toStdString();
    }

    // One step of the walk; returns what it did, in the user's words.
    std::string step() {
        if (program_steps && (below(3) == 0 || f().ppdefault->isVisible()))
            return programStep();
        const unsigned kind = below(20);
        if (kind < 12) {
            const auto fields = openFields();
            if (fields.empty())
                return "no open field";
            toolkit::Edit* field = fields[below(static_cast<unsigned>(fields.size()))];
            const QString text = someText();
            const bool pasted = below(3) == 0;
            const std::string what = std::string(pasted ? "paste \"" : "type \"") + text.toStdString() +
                                     "\" into " + field->objectName().toStdString();
            if (pasted)
                paste(field, text);
            else
                typeAndTab(field, text);
            return what;
        }
        if (kind < 15) {
            const auto arrows = shown<toolkit::Image>();
            if (arrows.empty())
                return "no arrow";
            toolkit::Image* arrow = arrows[below(static_cast<unsigned>(arrows.size()))];
            click(arrow);
            return "click " + arrow->objectName().toStdString();
        }
        if (kind < 17) {
            const auto radios = shown<toolkit::RadioButton>();
            if (radios.empty())
                return "no option";
            toolkit::RadioButton* r = radios[below(static_cast<unsigned>(radios.size()))];
            click(r);
            return "click " + r->objectName().toStdString();
        }
        if (kind < 19) {
            const auto lists = shown<toolkit::ComboBox>();
            if (lists.empty())
                return "no list";
            toolkit::ComboBox* box = lists[below(static_cast<unsigned>(lists.size()))];
            if (box->count() == 0)
                return "empty list " + box->objectName().toStdString();
            const int index = static_cast<int>(below(static_cast<unsigned>(box->count())));
            box->setItemIndex(index);
            Q_EMIT box->activated(index);
            return "choose item " + std::to_string(index) + " of " + box->objectName().toStdString();
        }
        toolkit::Panel* button = below(2) == 0 ? f().pfcorg : f().pfctra;
        click(button);
        return "click " + button->objectName().toStdString();
    }

    // What is wrong with the page now: no numbers, negative figures, texts a redraw changes.
    std::vector<std::string> faults() {
        std::vector<std::string> out;
        for (const QString& s : screen_scan::non_numbers_on_screen(*window))
            out.push_back("no number: " + s.toStdString());
        static const QRegularExpression negative(QStringLiteral(R"(^\s*-\s*\d*\.?\d*[1-9])"));
        for (toolkit::Edit* e : f().pmtmain->findChildren<toolkit::Edit*>())
            if (shownOnPage(e, window.get()) && mustNotBeNegative(e->objectName()) &&
                negative.match(e->text()).hasMatch())
                out.push_back("negative: " + e->objectName().toStdString() + ": " + e->text().toStdString());
        const PageFigures before = pageFigures(*window);
        window->reset_screen(nullptr);
        for (const std::string& d : before.differences(pageFigures(*window)))
            out.push_back("redraw changes " + d.substr(0, 300));
        return out;
    }

    // Passes through a field are drawn from a generator of their own, so that a seed walks the steps it
    // always walked.
    std::mt19937 pass_rng;
    std::string goal() {
        for (toolkit::RadioButton* r : {f().Speed, f().Custom, f().Translate, f().Efficiency})
            if (r->isChecked())
                return r->objectName().toStdString();
        return "none";
    }
    // A click into an open field and Tab, without typing: what it changed of the page or the goal. (A
    // field that stores on every exit writes its shown value again, which may be the method's value
    // rounded to the figures shown; the page it draws is the same.)
    std::vector<std::string> passThrough() {
        const auto fields = openFields();
        if (fields.empty())
            return {};
        toolkit::Edit* field = fields[pass_rng() % fields.size()];
        steps.push_back("pass through " + field->objectName().toStdString());
        const PageFigures page = pageFigures(*window);
        const std::string goal_before = goal();
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
        QTest::keyClick(field, Qt::Key_Tab);
        std::vector<std::string> out;
        for (const std::string& d : page.differences(pageFigures(*window)))
            out.push_back("the pass changes " + d.substr(0, 300));
        if (goal() != goal_before)
            out.push_back("the pass changes the goal: " + goal_before + " | " + goal());
        return out;
    }

    void walk(std::uint32_t seed, int length) {
        rng.seed(seed);
        pass_rng.seed(seed);
        steps.clear();
        // Every walk starts as the program starts on a fresh install, whatever walked before it: a
        // default method saved by an earlier walk would otherwise be the method it starts on.
        emptyFolder();
        startShown();
        toolkit::setMessageHook([this](toolkit::MessageKind, const QString& text) {
            messages.push_back(text);
            return toolkit::Choice::Yes;
        });
        for (int i = 0; i < length; ++i) {
            steps.push_back(step());
            auto found = faults();
            if (found.empty() && pass_rng() % 3 == 0) {
                found = passThrough();
                if (found.empty())
                    found = faults();
            }
            if (!found.empty())
                FAIL() << "seed " << seed << ", after step " << steps.size() << ":\n"
                       << walkReport(found, steps);
        }
    }
};

TEST_F(TranslatorWalk, EveryStepLeavesNumbersThatARedrawKeeps) {
    const auto asked = walk_seeds::asked();
    for (std::uint32_t seed : asked.value_or(std::vector<std::uint32_t>{1, 2, 3, 4}))
        walk(seed, 250);
    // Walks that once left a refused gradient time showing a text the program no longer held, after
    // the time arrows or Restore Program Default Settings had rewritten it under the caret.
    if (!asked)
        for (std::uint32_t seed : {107u, 130u})
            walk(seed, 60);
}

// Programs of every length the step count is given, with times typed in and out of order in every row.
TEST_F(TranslatorWalk, ProgramsWithTimesInAnyOrderKeepEveryFigurePositive) {
    program_steps = true;
    for (std::uint32_t seed : walk_seeds::or_own({21, 22, 23, 24}))
        walk(seed, 250);
}

// A walk replays from its seed whatever walked before it: a default method of five levels, saved
// through "Save as Program Default Settings" after one walk, is not the method the next walk of the
// same seed starts on. It takes the same steps and ends on the same page.
TEST_F(TranslatorWalk, AWalkReplaysAfterADefaultMethodWasSaved) {
    program_steps = true;
    walk(21, 40);
    const std::vector<std::string> first_steps = steps;
    const PageFigures first_page = pageFigures(*window);

    typeAndTab(f().elclevels, QStringLiteral("5"));
    click(f().pfcorg);
    click(f().psavedefault);
    ASSERT_TRUE(QFile::exists(folder() + QStringLiteral("/default mt.ldr")));

    walk(21, 40);
    EXPECT_EQ(steps, first_steps);
    std::vector<std::string> changed;
    for (const std::string& d : first_page.differences(pageFigures(*window)))
        changed.push_back(d.substr(0, 300));
    EXPECT_EQ(changed, std::vector<std::string>{});
}

} // namespace
