// A decimal comma typed into the number fields of the window started as the program starts it: each
// family of fields (lengths and volumes, %B and pressures, level flows) reads it as the decimal point,
// never as a digit separator that multiplies the value by ten.
#include "input_window_fixture.h"

#include "inputs/gradient_grid.h"
#include "toolkit/busywait.h"
#include "toolkit/combobox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStringList>

#include <QTest>

namespace {

class DecimalCommaWindow : public InputWindowTest {};

// "2,1" typed into the translated internal diameter is 2.1 mm: the translated flow scales with the
// bore's square from the start-up's 0.58 mL/min at 3 mm, 0.58 × (2.1 / 3)² = 0.284 mL/min, where a
// 21 mm bore would give a hundred times that.
TEST_F(DecimalCommaWindow, ACommaInTheTranslatedBoreIsTheDecimalPoint) {
    startShown();
    typeAndTab(f().Diameter2, QStringLiteral("2,1"));
    EXPECT_EQ(f().Diameter2->text(), "2.1");
    EXPECT_DOUBLE_EQ(engine::engine_state->u[54], 2.1);
    EXPECT_NEAR(inputs::gradient::levelFlow(54, 1), 0.284, 0.005);
    EXPECT_EQ(f().einitialflow2->text(), "0.28");
    EXPECT_EQ(messages.size(), messages_at_start) << "no warning needed: the entry is what was meant";
}

// Pasted as a user copies a figure from a report: " 2.1 " and "2,1" are the 2.1 mm bore the same keys
// typed give (0.58 × (2.1 / 3)² = 0.284 mL/min); a text with its unit stays refused with "ERR" and the
// bore keeps the 3 mm it had.
TEST_F(DecimalCommaWindow, APastedBoreIsReadAsTheSameKeysTyped) {
    struct Case {
        const char* pasted;
        const char* shown;
        double bore_mm;
        const char* flow;
    } cases[] = {{" 2.1 ", "2.1", 2.1, "0.28"}, {"2,1", "2.1", 2.1, "0.28"}, {"2.1 mm", "3", 3.0, "0.58"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted);
        startShown();
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        toolkit::Edit* bore = f().Diameter2;
        QTest::mouseClick(bore, Qt::LeftButton, {}, QPoint(bore->width() - 4, bore->height() / 2));
        QTest::keyClick(bore, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(bore, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(bore, Qt::Key_Tab);
        EXPECT_EQ(f().Diameter2->text(), QString::fromLatin1(c.shown));
        EXPECT_DOUBLE_EQ(engine::engine_state->u[54], c.bore_mm);
        EXPECT_EQ(f().einitialflow2->text(), QString::fromLatin1(c.flow));
    }
}

// Thousands as a report writes them, pasted: "1,000" injections, "1,500" µL and "1,000" mm read with the
// comma as the decimal point would be 1 injection, 1.5 µL and 1 mm, taken without a word. They are
// refused with "ERR" and each field keeps what it held; beside them a decimal comma before one, two or
// four digits, and blanks round a figure, still read as the same keys typed.
TEST_F(DecimalCommaWindow, PastedThousandsAreRefusedAndADecimalCommaBesideThemIsRead) {
    struct Case {
        toolkit::Edit* Ui::TForm1::*field;
        const char* pasted;
        bool refused;
        double value; // stored after the paste when taken
        double (*stored)();
    };
    const auto injections = [] { return static_cast<double>(engine::no_injections); };
    const auto volume = [] { return engine::engine_state->lc_inj_vol[engine::original_slot]; };
    const auto length = [] { return engine::engine_state->lengths[engine::original_slot]; };
    const Case cases[] = {
        {&Ui::TForm1::eno_injections, "1,000", true, 0, injections},
        {&Ui::TForm1::eno_injections, "12,500", true, 0, injections},
        {&Ui::TForm1::einjvol1, "1,500", true, 0, volume},
        {&Ui::TForm1::einjvol1, "12,500.5", true, 0, volume},
        {&Ui::TForm1::Length1, "1,000", true, 0, length},
        {&Ui::TForm1::Length1, " 1,000 ", true, 0, length},
        {&Ui::TForm1::eno_injections, " 25 ", false, 25, injections},
        {&Ui::TForm1::einjvol1, "2,5", false, 2.5, volume},
        {&Ui::TForm1::einjvol1, "1,25", false, 1.25, volume},
        {&Ui::TForm1::Length1, "250,5", false, 250.5, length},
        {&Ui::TForm1::Length1, "1,5000", false, 1.5, length},
        {&Ui::TForm1::Length1, " 2.1 ", false, 2.1, length},
    };
    for (const Case& c : cases) {
        startShown();
        toolkit::Edit* field = f().*c.field;
        SCOPED_TRACE(field->objectName().toStdString() + " <- \"" + c.pasted + "\"");
        ASSERT_TRUE(field->isVisible());
        const QString before = field->text();
        const double held = c.stored();
        QStringList shown_in_waits;
        const toolkit::BusyWaitHook old =
            toolkit::setBusyWaitHook([&](int) { shown_in_waits << field->shownText(); });
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Tab);
        toolkit::setBusyWaitHook(old);
        if (c.refused) {
            EXPECT_EQ(shown_in_waits.join(' ').toStdString(), "ERR");
            EXPECT_EQ(field->text().toStdString(), before.toStdString());
            EXPECT_EQ(c.stored(), held);
        } else {
            EXPECT_TRUE(shown_in_waits.isEmpty()) << shown_in_waits.join(' ').toStdString();
            EXPECT_DOUBLE_EQ(c.stored(), c.value);
        }
    }
}

// One field of each key filter: the value stored is the decimal the user meant.
TEST_F(DecimalCommaWindow, EveryFamilyOfNumberFieldsReadsTheCommaAsThePoint) {
    struct Case {
        const char* family;
        toolkit::Edit* Ui::TForm1::*field;
        const char* typed;
        double expect;
        double (*stored)();
    };
    const Case cases[] = {
        {"length in mm", &Ui::TForm1::Length1, "12,5", 12.5, [] { return engine::engine_state->lengths[1]; }},
        {"volume in mL", &Ui::TForm1::edv2, "0,5", 0.5,
         [] { return engine::engine_state->dwell_volume[54]; }},
        {"%B (signed)", &Ui::TForm1::pres11, "2,5", 2.5, [] { return inputs::gradient::percentB(1, 1); }},
        {"level flow (signed, blank)", &Ui::TForm1::einitialflow, "0,8", 0.8,
         [] { return inputs::gradient::levelFlow(1, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        startShown();
        typeAndTab(f().*c.field, QString::fromLatin1(c.typed));
        EXPECT_DOUBLE_EQ(c.stored(), c.expect);
    }
}

// The Common Dimensions boxes show the column typed, length, bore and particle size, whole: after
// "2,71" in the translated bore the box reads "100, 2.71, 2.7" from its first digit to its last.
TEST_F(DecimalCommaWindow, TheCommonDimensionsShowADecimalBoreWhole) {
    startShown();
    typeAndTab(f().Diameter2, QStringLiteral("2,71"));
    typeAndTab(f().Diameter1, QStringLiteral("4,62"));
    const struct {
        toolkit::ComboBox* box;
        const char* text;
    } rows[] = {{f().combophase1, "100, 2.71, 2.7"}, {f().cavailablecolumns, "150, 4.62, 5"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        QLineEdit* edit = r.box->lineEdit();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QString::fromLatin1(r.text));
        // A line edit keeps 2 pixels clear on each side of its text, and 1 for the caret.
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), edit->contentsRect().width() - 5);
    }
}

} // namespace
