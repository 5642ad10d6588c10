// A dwell volume of the method to be translated typed key by key or pasted, in the window started as
// the program starts it: a number below the smallest a Double holds is 0 mL, whether its figures are
// written out in full (the keys give no exponent) or pasted with an exponent; the smallest a Double
// holds, a negative volume and numbers up to the largest a Double holds and beyond it are refused
// with "ERR", and the field keeps the volume it had. An exponent at the edge of a 64-bit integer reads
// as its figures and exponent stand in every volume field of both methods.
#include "../main/screen_scan.h"
#include "input_window_fixture.h"

#include "state/display_statics.h"
#include "state/slot_roles.h"

#include <QClipboard>
#include <QGuiApplication>

#include <string>

namespace {

class WrittenOutNumberWindow : public InputWindowTest {
protected:
    void paste(toolkit::Edit* field, const std::string& text) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 4, field->height() / 2));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Tab);
    }
};

std::string zeros(int n) {
    return std::string(static_cast<std::size_t>(n), '0');
}

// Written out, 1e-324 is "0." with 323 zeros and a 1, 1e-401 "0." with 400 zeros and a 1, and 1e308 a
// 1 with 308 zeros; the field takes 0 to 1000 mL.
TEST_F(WrittenOutNumberWindow, ADwellVolumeReadsAlikeTypedInFullOrPastedWithAnExponent) {
    struct Row {
        std::string text;
        bool typed;        // also typed key by key (the keys give digits and '.' only)
        const char* shown; // the field afterwards; none: refused with "ERR", the old volume kept
        double held;
    };
    const Row rows[] = {
        // below the smallest a Double holds: 0 mL
        {"0." + zeros(323) + "1", true, "0", 0},
        {"1e-324", false, "0", 0},
        {"0." + zeros(323) + "24", true, "0", 0},
        {"2.4e-324", false, "0", 0},
        {"0." + zeros(400) + "1", true, "0", 0},
        {"1e-401", false, "0", 0},
        // the smallest a Double holds: no save keeps it, refused
        {"0." + zeros(323) + "49", true, nullptr, 0},
        {"4.9e-324", false, nullptr, 0},
        // ordinary volumes, and a negative one
        {"0.5", true, "0.5", 0.5},
        {"5e-1", false, "0.5", 0.5},
        {"1000", true, "1000", 1000},
        {"-0.5", false, nullptr, 0},
        // the largest a Double holds, 1e308 and just beyond the largest: far above the field's range
        {"17976931348623157" + zeros(292), true, nullptr, 0},
        {"1.7976931348623157e308", false, nullptr, 0},
        {"1" + zeros(308), true, nullptr, 0},
        {"1e308", false, nullptr, 0},
        {"17976931348623159" + zeros(292), true, nullptr, 0},
        {"1.7976931348623159e308", false, nullptr, 0},
    };
    for (const Row& r : rows) {
        for (const bool typing : {false, true}) {
            if (typing && !r.typed)
                continue;
            SCOPED_TRACE((typing ? "typed " : "pasted ") +
                         (r.text.size() > 40 ? r.text.substr(0, 20) + "... (" +
                                                   std::to_string(r.text.size()) + " characters)"
                                             : r.text));
            startShown();
            toolkit::Edit* dwell = f().edv1;
            const QString before = dwell->text();
            const double held_before = cs().dwell_volume[1];
            ASSERT_NE(held_before, 0) << "the start's dwell volume tells a taken 0 from a kept volume";
            if (typing)
                typeAndTab(dwell, QString::fromStdString(r.text));
            else
                paste(dwell, r.text);
            if (r.shown) {
                EXPECT_EQ(waits, std::vector<int>{});
                EXPECT_EQ(dwell->text().toStdString(), r.shown);
                EXPECT_EQ(cs().dwell_volume[1], r.held);
            } else {
                EXPECT_EQ(waits, std::vector<int>{550}) << "\"ERR\" for its time";
                EXPECT_EQ(dwell->text().toStdString(), before.toStdString());
                EXPECT_EQ(cs().dwell_volume[1], held_before);
            }
        }
    }
}

// A volume pasted with an exponent at the edge of a 64-bit integer, into the dwell, extra-column and
// detector volumes of the method to be translated and of its translation: far above a Double it is
// refused with "ERR" and the field keeps its volume (once it showed "+Inf" and the page worked with
// it), far below it reads 0 mL; the page never shows an infinity.
TEST_F(WrittenOutNumberWindow, AVolumeWithAnExponentAtTheEdgeOfA64BitIntegerReadsAsItStands) {
    using engine::original_slot;
    using engine::translated_slot;
    struct Field {
        toolkit::Edit* Ui::TForm1::*edit;
        double (*held)();
    };
    const Field fields[] = {
        {&Ui::TForm1::edv1, [] { return cs().dwell_volume[original_slot]; }},
        {&Ui::TForm1::edv2, [] { return cs().dwell_volume[translated_slot]; }},
        {&Ui::TForm1::eecv1, [] { return engine::extra_column_volume[original_slot]; }},
        {&Ui::TForm1::eecv2, [] { return engine::extra_column_volume[translated_slot]; }},
        {&Ui::TForm1::edetectorvolume, [] { return cs().detector_volume[original_slot]; }},
        {&Ui::TForm1::edetectorvolume2, [] { return cs().detector_volume[translated_slot]; }},
    };
    struct Row {
        const char* pasted;
        bool refused; // else read as 0 mL
    };
    const Row rows[] = {
        {"1e9223372036854775807", true},      {"10e9223372036854775806", true},
        {"100e9223372036854775806", true},    {"0.1e9223372036854775807", true},
        {"1e9223372036854775808", true},      {"0.001e-9223372036854775807", false},
        {"0.01e-9223372036854775808", false}, {"1e-9223372036854775809", false},
    };
    startShown();
    for (const Field& field : fields) {
        toolkit::Edit* edit = f().*field.edit;
        SCOPED_TRACE(edit->objectName().toStdString());
        for (const Row& r : rows) {
            SCOPED_TRACE(r.pasted);
            typeAndTab(edit, QStringLiteral("0.5"));
            ASSERT_EQ(field.held(), 0.5);
            const QString shown = edit->text();
            waits.clear();
            paste(edit, r.pasted);
            if (r.refused) {
                EXPECT_EQ(waits, std::vector<int>{550}) << "\"ERR\" for its time";
                EXPECT_EQ(edit->text(), shown);
                EXPECT_EQ(field.held(), 0.5);
            } else {
                EXPECT_EQ(waits, std::vector<int>{});
                EXPECT_EQ(edit->text().toDouble(), 0);
                EXPECT_EQ(field.held(), 0);
            }
            EXPECT_EQ(screen_scan::non_numbers_on_screen(*window), QStringList{});
        }
    }
}

} // namespace
