// A dwell volume of the method to be translated typed key by key or pasted, in the window started as
// the program starts it: a number below the smallest a Double holds is 0 mL, whether its figures are
// written out in full (the keys give no exponent) or pasted with an exponent; the smallest a Double
// holds, a negative volume and numbers up to the largest a Double holds and beyond it are refused
// with "ERR", and the field keeps the volume it had.
#include "input_window_fixture.h"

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

} // namespace
