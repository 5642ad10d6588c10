// The edit protocol of the numeric fields: what a valid, an unchanged and a refused entry store and
// recompute, the "ERR" display, the key filters and the Tab order that wraps.
#include "input_fixture.h"

#include "inputs/edit_protocol.h"
#include "toolkit/combobox.h"
#include "toolkit/form.h"

#include <QTest>
#include <QVBoxLayout>
#include <cmath>

namespace {

using inputs::Outcome;

// A length field of the translated column.
inputs::FieldRow lengthRow() {
    return {"Length2", 54,
            [](int) {
                return inputs::Range{0.001, 100000};
            },
            [](int s, double v) { engine::engine_state->lengths[s] = v; }, inputs::Recompute::Translation};
}

struct ProtocolCase {
    const char* what;
    const char* shown;
    const char* typed;
    Outcome outcome;
    bool recompute;
    double stored; // NAN: nothing stored (the length keeps its marker -1)
    const char* text_after;
    bool err_shown;
};

const ProtocolCase protocol_cases[] = {
    {"unchanged: nothing stored, nothing recomputed", "3", "3", Outcome::Unchanged, false, NAN, "3", false},
    {"30 typed over 30.00 recomputes", "30.00", "30", Outcome::Changed, true, 30, "30", false},
    {"exponent", "3", "1e2", Outcome::Changed, true, 100, "1e2", false},
    {"leading blanks", "3", "  7.5", Outcome::Changed, true, 7.5, "  7.5", false},
    {"on the lower bound", "3", "0.001", Outcome::Changed, true, 0.001, "0.001", false},
    {"on the upper bound", "3", "100000", Outcome::Changed, true, 100000, "100000", false},
    {"below the lower bound", "3", "0.0009", Outcome::Refused, false, NAN, "3", true},
    {"above the upper bound", "3", "100000.1", Outcome::Refused, false, NAN, "3", true},
    // a pasted text is read as the same keys typed: blanks around it dropped, a comma as the point
    {"trailing blank", "3", "5 ", Outcome::Changed, true, 5, "5", false},
    {"decimal comma", "3", "2,5", Outcome::Changed, true, 2.5, "2.5", false},
    {"a unit after the number", "3", "5 mm", Outcome::Refused, false, NAN, "3", true},
    {"second decimal point", "3", "1.2.3", Outcome::Refused, false, NAN, "3", true},
    {"sign alone", "3", "+", Outcome::Refused, false, NAN, "3", true},
    {"letters", "3", "abc", Outcome::Refused, false, NAN, "3", true},
    {"emptied field: refused without a word", "3", "", Outcome::Refused, false, NAN, "3", false},
};

class EditProtocol : public input_test::InputTest {};

TEST_F(EditProtocol, StoresAndRecomputesByTheRulesOfTheField) {
    for (const auto& c : protocol_cases) {
        SCOPED_TRACE(c.what);
        cs().lengths[54] = -1;
        waits.clear();
        Outcome outcome{};
        const bool recompute = typeInto(lengthRow(), c.shown, c.typed, &outcome);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(recompute, c.recompute);
        if (std::isnan(c.stored))
            EXPECT_EQ(cs().lengths[54], -1);
        else
            EXPECT_DOUBLE_EQ(cs().lengths[54], c.stored);
        EXPECT_EQ(field.text(), c.text_after);
        ASSERT_EQ(waits.size(), c.err_shown ? 1u : 0u);
        if (c.err_shown) {
            EXPECT_EQ(waits[0].ms, 550);
            EXPECT_EQ(waits[0].text, "ERR");
            EXPECT_EQ(waits[0].font_colour, 255);
            EXPECT_EQ(field.fontColor(), 0);
        }
    }
}

// A text that the check lets through as 0 but that is no number (a lone point or sign and point)
// is refused with "ERR": the field gets its text back and no store runs at all.
TEST_F(EditProtocol, ALonePointIsRefusedAndNothingIsHalfWritten) {
    int stores = 0;
    const inputs::FieldRow volume{"edv2", 54,
                                  [](int) {
                                      return inputs::Range{0, 1000};
                                  },
                                  [](int, double) {}, inputs::Recompute::KeepFlow};
    for (const char* typed : {".", "-.", "+."}) {
        SCOPED_TRACE(typed);
        waits.clear();
        field.setText("0.25");
        inputs::enterField(field);
        field.setText(typed);
        const Outcome outcome = inputs::exitField(field, check, volume.range(54), [&](double) { ++stores; });
        EXPECT_EQ(outcome, Outcome::Refused);
        EXPECT_EQ(field.text(), "0.25");
        EXPECT_EQ(waits.size(), 1u);
    }
    EXPECT_EQ(stores, 0);
}

TEST_F(EditProtocol, EnterKeepsTheTextOfTheFieldForItsExit) {
    field.setText("150");
    inputs::enterField(field);
    EXPECT_EQ(engine::saved_edit_text, "150");
}

TEST_F(EditProtocol, ADoubleClickChoosesTheQuantityTheColumnHolds) {
    inputs::selectControlledQuantity(5, 3);
    EXPECT_EQ(cs().type_regulation[5], 3);
    EXPECT_EQ(engine::controlled_quantity[5], 3);
}

TEST(HoverColour, LeavingGivesBackTheColourFromBeforeTheHover) {
    toolkit::Edit panel;
    panel.setColor(14590993);
    int kept = 0;
    inputs::hoverEnter(panel, kept);
    EXPECT_EQ(panel.color(), inputs::hover_face);
    inputs::hoverLeave(panel, kept);
    EXPECT_EQ(panel.color(), 14590993);
}

struct KeyCase {
    inputs::KeyFilter filter;
    const char* passes;
    const char* dropped;
};

// Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z reach the filters as 1, 3, 22, 24 and 26; other control
// characters (Ctrl+B 2, Ctrl+Y 25) are dropped like letters.
const KeyCase key_cases[] = {
    {inputs::KeyFilter::Unsigned, "0123456789.+\b\x01\x03\x16\x18\x1a", "- aeE;*/\x02\x19"},
    {inputs::KeyFilter::Signed, "0123456789.+-\b\x01\x03\x16\x18\x1a", " aeE;\x02\x19"},
    {inputs::KeyFilter::SignedBlank, "0123456789.+- \b\x01\x03\x16\x18\x1a", "aeE;\x02\x19"},
    {inputs::KeyFilter::DropAll, "", "0123456789.+- \b\raZ\x01\x03\x16\x18\x1a"},
};

TEST(KeyFilters, PassTheirCharactersAndDropEveryOtherKey) {
    toolkit::Edit edit;
    for (const auto& c : key_cases) {
        SCOPED_TRACE(static_cast<int>(c.filter));
        for (const char* k = c.passes; *k; ++k) {
            int key = *k;
            inputs::filterKey(c.filter, &edit, key);
            EXPECT_EQ(key, *k) << "key " << int(*k);
        }
        for (const char* k = c.dropped; *k; ++k) {
            int key = *k;
            inputs::filterKey(c.filter, &edit, key);
            EXPECT_EQ(key, 0) << "key " << int(*k);
        }
        // A decimal comma is the decimal point in every numeric field; a list drops it.
        int comma = ',';
        inputs::filterKey(c.filter, &edit, comma);
        EXPECT_EQ(comma, c.filter == inputs::KeyFilter::DropAll ? 0 : '.');
    }
}

// A window with three numeric fields and a list, in tab order.
struct FilteredWindow {
    toolkit::Form window;
    QWidget client;
    toolkit::Edit first, second, last;
    toolkit::ComboBox list;
    int last_exits = 0;

    FilteredWindow() {
        auto* layout = new QVBoxLayout(&client);
        for (QWidget* w : {static_cast<QWidget*>(&first), static_cast<QWidget*>(&second),
                           static_cast<QWidget*>(&list), static_cast<QWidget*>(&last)})
            layout->addWidget(w);
        window.setCentralWidget(&client);
        for (toolkit::Edit* e : {&first, &second, &last})
            e->onKeyPress = [e](int& key) { inputs::filterKey(inputs::KeyFilter::Unsigned, e, key); };
        list.addItems({"Atm", "psi", "bar"});
        list.setItemIndex(1);
        list.onKeyPress = [this](int& key) { inputs::filterKey(inputs::KeyFilter::DropAll, &list, key); };
        last.onExit = [this] { ++last_exits; };
        window.show();
    }
};

TEST(KeyFilters, EnterAndTabMoveOnAndTheLastFieldWrapsToTheFirst) {
    FilteredWindow w;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    w.first.setFocus();
    QTest::keyClicks(&w.first, "1a2-5.e");
    EXPECT_EQ(w.first.text(), "125.");
    QTest::keyClick(&w.first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &w.second);
    QTest::keyClick(&w.second, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &w.list);

    // The list drops every key but Tab: typing chooses nothing, Enter keeps the focus, Tab moves on
    // to the next field as it does from every field.
    QTest::keyClicks(&w.list, "b");
    QTest::keyClick(&w.list, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &w.list);
    EXPECT_EQ(w.list.itemIndex(), 1);
    QTest::keyClick(&w.list, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &w.last);
    EXPECT_EQ(w.list.itemIndex(), 1);
    EXPECT_EQ(w.last_exits, 0);

    w.last.setFocus();
    QTest::keyClick(&w.last, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &w.first);
    EXPECT_EQ(w.last_exits, 1);
    w.last.setFocus();
    QTest::keyClick(&w.last, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &w.first);
    EXPECT_EQ(w.last_exits, 2);
}

} // namespace
