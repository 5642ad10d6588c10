// Fields whose value divides a calculation (flows, column lengths, diameters, particle sizes, the
// column factor): a 0 typed into one is refused with "ERR" and its old text comes back, so that no
// dead time, gradient time or speed gain becomes a division by zero and the page keeps its numbers.
#include "../main/screen_scan.h"
#include "input_fixture.h"
#include "input_window_fixture.h"

#include "inputs/gradient_flow.h"
#include "inputs/instrument_fields.h"

#include <map>

using namespace engine;

namespace {

// The visible text of every edit of the page, by name.
std::map<QString, QString> editTexts(const QWidget& page) {
    std::map<QString, QString> texts;
    for (const toolkit::Edit* e : page.findChildren<toolkit::Edit*>())
        if (e->isVisibleTo(&page))
            texts[e->objectName()] = e->text();
    return texts;
}

// The fields whose text differs, as "name: before -> after".
std::string changedTexts(const std::map<QString, QString>& before, const std::map<QString, QString>& after) {
    QStringList changed;
    for (const auto& [name, text] : after) {
        const auto was = before.find(name);
        const QString old = was == before.end() ? QStringLiteral("(hidden)") : was->second;
        if (old != text)
            changed << name + ": " + old + " -> " + text;
    }
    return changed.join('\n').toStdString();
}

class DivisorFieldsWindow : public InputWindowTest {};

// The user's sequence: the translated flow typed as 0 and left with Tab. Every other divisor field of
// the translator page is held to the same rule; each 0 shows "ERR" once, the field gets its text
// back, nothing is recomputed and no figure of the page changes.
TEST_F(DivisorFieldsWindow, AZeroInADividingFieldIsRefusedAndThePageStaysAsItWas) {
    startShown();
    struct Case {
        toolkit::Edit* field;
        const char* typed;
    };
    const Case cases[] = {
        {f().einitialflow2, "0"},  {f().einitialflow2, "0.00"},
        {f().einitialflow2, "-0"}, {f().einitialflow, "0"},
        {f().ehold11, "0"},        {f().Length1, "0"},
        {f().Length2, "0"},        {f().Diameter1, "0"},
        {f().Diameter2, "0"},      {f().Film1, "0"},
        {f().Film2, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString() + " := " + c.typed);
        ASSERT_TRUE(c.field->isVisibleTo(window.get()));
        const auto before = editTexts(*window);
        const double translated_flow = method_table->level_flow[54][1];
        waits.clear();
        markRecompute();
        typeAndTab(c.field, QString::fromLatin1(c.typed));
        EXPECT_EQ(waits, std::vector<int>{550}) << "ERR shown once";
        EXPECT_FALSE(recomputed());
        EXPECT_EQ(method_table->level_flow[54][1], translated_flow);
        EXPECT_EQ(changedTexts(before, editTexts(*window)), "");
        EXPECT_TRUE(screen_scan::non_numbers_on_screen(*window).isEmpty())
            << screen_scan::non_numbers_on_screen(*window).join('\n').toStdString();
    }
    // The smallest positive flow a translation may carry is taken.
    waits.clear();
    typeAndTab(f().einitialflow2, QStringLiteral("0.0001"));
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(method_table->level_flow[54][1], 0.0001);
    EXPECT_TRUE(screen_scan::non_numbers_on_screen(*window).isEmpty())
        << screen_scan::non_numbers_on_screen(*window).join('\n').toStdString();
}

class DivisorFieldRows : public input_test::InputTest {};

// Rows whose field the page does not show in every mode: the flows of the right grid (the
// translation's first flow, or levels 5 to 8 of an edited program) and the column factor of the
// method to be translated, which divides the gradient-time factor of the translation. Bounds as a
// chromatographer states them: a flow above 0 (the finest step of a translated flow, 0.0001 mL/min,
// is allowed), a column factor from 0.01.
TEST_F(DivisorFieldRows, ZeroIsRefusedTheSmallestPositiveValueIsTaken) {
    struct Case {
        const inputs::FieldRow* row;
        const char* typed;
        bool taken;
    };
    using inputs::gradient::right_flows;
    const Case cases[] = {
        {&inputs::gradient::einitialflow2, "0", false},
        {&inputs::gradient::einitialflow2, "0.0001", true},
        {&right_flows[0], "0", false},
        {&right_flows[0], "0.0001", true},
        {&right_flows[1], "0", false},
        {&right_flows[3], "0", false},
        {&right_flows[3], "0.0001", true},
        {&inputs::instrument::esolid_dia1, "0", false},
        {&inputs::instrument::esolid_dia1, "0.009", false},
        {&inputs::instrument::esolid_dia1, "0.01", true},
    };
    for (bool translating : {true, false}) {
        cs().method_translate = translating;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.row->edit) + " := " + c.typed + (translating ? ", translating" : ""));
            waits.clear();
            const inputs::Outcome outcome = typeIntoText(*c.row, QString::fromLatin1(c.typed));
            EXPECT_EQ(outcome == inputs::Outcome::Refused, !c.taken);
            EXPECT_EQ(waits.size(), c.taken ? 0u : 1u);
        }
    }
}

} // namespace

// The first click of a user who comes back from another window lands in a field before the window
// is active again. A refused entry there brings back that field's own text, not the text of the
// field the caret was in before, and the page keeps describing the method.
TEST_F(DivisorFieldsWindow, ARefusedEntryAfterAClickIntoTheInactiveWindowBringsBackTheFieldsOwnText) {
    startShown();
    typeAndTab(f().Length1, QStringLiteral("150"));
    QWidget other;
    other.resize(100, 50);
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    QTest::mouseClick(f().Diameter1, Qt::LeftButton, {}, QPoint(4, f().Diameter1->height() / 2));
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ASSERT_EQ(focused(), f().Diameter1);
    waits.clear();
    QTest::keyClick(f().Diameter1, Qt::Key_Home);
    QTest::keyClick(f().Diameter1, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClicks(f().Diameter1, QStringLiteral("1400"));
    QTest::keyClick(f().Diameter1, Qt::Key_Tab);
    EXPECT_EQ(waits, std::vector<int>{550}) << "ERR shown once";
    EXPECT_EQ(f().Diameter1->text(), QStringLiteral("4.6"));
    EXPECT_EQ(engine_state->u[1], 4.6);
}
