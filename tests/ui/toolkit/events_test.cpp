// The event rules the window handlers rely on: Enter/Exit on focus moves only, click on a change of
// the checked state, silent item index from code, change on every position move, key filters that
// drop or replace keys, Tab and Enter moving along a wrapping tab order, and the mouse events.
#include "toolkit/checkbox.h"
#include "toolkit/combobox.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/popupmenu.h"
#include "toolkit/radiobutton.h"
#include "toolkit/scrollbar.h"
#include "toolkit/trackbar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace {

// A shown, active window with three edits in tab order.
struct EditWindow {
    QWidget window;
    toolkit::Edit* a = new toolkit::Edit(&window);
    toolkit::Edit* b = new toolkit::Edit(&window);
    toolkit::Edit* c = new toolkit::Edit(&window);
    std::string log;

    EditWindow() {
        int left = 0;
        for (auto [edit, name] : {std::pair{a, 'a'}, std::pair{b, 'b'}, std::pair{c, 'c'}}) {
            edit->setBounds(left, 0, 60, 22);
            left += 70;
            edit->onEnter = [this, n = name] { log += std::string("+") + n; };
            edit->onExit = [this, n = name] { log += std::string("-") + n; };
        }
        window.resize(300, 40);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

void sendFocus(QWidget* w, QEvent::Type type, Qt::FocusReason reason) {
    QFocusEvent event(type, reason);
    QApplication::sendEvent(w, &event);
}

// Another window of 100 by 50 pixels, shown and made the active one.
void activateAnother(QWidget& other) {
    other.resize(100, 50);
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
}

} // namespace

TEST(EnterExit, FocusMovesBetweenControlsFireExitThenEnter) {
    EditWindow w;
    w.a->setFocus(Qt::OtherFocusReason);
    w.log.clear();
    w.b->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(w.log, "-a+b");
    w.log.clear();
    QTest::keyClick(w.b, Qt::Key_Tab);
    EXPECT_EQ(w.log, "-b+c");
    EXPECT_EQ(QApplication::focusWidget(), w.c);
}

TEST(EnterExit, OnlyFocusMovesInsideTheWindowCount) {
    struct Row {
        Qt::FocusReason reason;
        bool fires;
    };
    const Row rows[] = {
        {Qt::MouseFocusReason, true},    {Qt::TabFocusReason, true},   {Qt::BacktabFocusReason, true},
        {Qt::ShortcutFocusReason, true}, {Qt::OtherFocusReason, true}, {Qt::ActiveWindowFocusReason, false},
        {Qt::PopupFocusReason, false},
    };
    toolkit::Edit edit;
    int enters = 0;
    int exits = 0;
    edit.onEnter = [&] { ++enters; };
    edit.onExit = [&] { ++exits; };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.reason));
        // The control the user is in loses the focus to another window or a popup and gets it back.
        sendFocus(&edit, QEvent::FocusIn, Qt::TabFocusReason);
        enters = exits = 0;
        sendFocus(&edit, QEvent::FocusOut, r.reason);
        sendFocus(&edit, QEvent::FocusIn, r.reason);
        EXPECT_EQ(enters, r.fires ? 1 : 0);
        EXPECT_EQ(exits, r.fires ? 1 : 0);
        sendFocus(&edit, QEvent::FocusOut, Qt::TabFocusReason);
    }
}

// A click that reaches a control while another window is active moves the caret with no focus
// event; the activation that follows hands the focus to the clicked control. That is a move too:
// the control left is left (its entry is taken), the clicked one entered (its text is the one a
// refused entry brings back).
TEST(EnterExit, AClickIntoAnInactiveWindowLeavesOneControlAndEntersTheOther) {
    EditWindow w;
    w.a->setFocus(Qt::OtherFocusReason);
    QWidget other;
    ASSERT_NO_FATAL_FAILURE(activateAnother(other));
    w.log.clear();

    QTest::mouseClick(w.b, Qt::LeftButton);
    QApplication::setActiveWindow(&w.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    EXPECT_EQ(QApplication::focusWidget(), w.b);
    EXPECT_EQ(w.log, "-a+b");

    w.log.clear();
    w.c->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w.log, "-b+c") << "the moves that follow are reported once each";
}

// A control freed while the window is inactive (a row of a list rebuilt) does not make the window
// forget the control the user was in: the click that brings the window back still leaves it. A
// freed control the user was in is left without a call.
TEST(EnterExit, AFreedControlLeavesTheEnteredOneKnown) {
    for (const bool free_entered : {false, true}) {
        SCOPED_TRACE(free_entered ? "the entered control freed" : "another control freed");
        EditWindow w;
        auto* spare = new toolkit::Edit(&w.window);
        spare->setBounds(0, 30, 60, 22);
        w.a->setFocus(Qt::OtherFocusReason);
        QWidget other;
        ASSERT_NO_FATAL_FAILURE(activateAnother(other));
        w.log.clear();

        delete (free_entered ? w.a : spare);
        QTest::mouseClick(w.b, Qt::LeftButton);
        QApplication::setActiveWindow(&w.window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
        EXPECT_EQ(QApplication::focusWidget(), w.b);
        EXPECT_EQ(w.log, free_entered ? "+b" : "-a+b");
    }
}

TEST(EnterExit, AnotherWindowOrAPopupTakesTheFocusWithoutExit) {
    EditWindow w;
    w.a->setFocus(Qt::OtherFocusReason);
    w.log.clear();

    QWidget other;
    ASSERT_NO_FATAL_FAILURE(activateAnother(other));
    QApplication::setActiveWindow(&w.window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    EXPECT_EQ(w.log, "");

    toolkit::PopupMenu menu(&w.window);
    menu.addItem("Print", [] {});
    menu.popupAt(10, 10);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    menu.close();
    QApplication::processEvents();
    EXPECT_EQ(w.log, "");
    EXPECT_EQ(QApplication::focusWidget(), w.a);
}

TEST(CheckedClick, CheckBoxClicksWheneverItsStateChanges) {
    struct Row {
        const char* step;
        bool user;
        bool check;
        int clicks;
    };
    const Row rows[] = {
        {"code checks", false, true, 1},    {"code checks again", false, true, 0},
        {"code unchecks", false, false, 1}, {"code unchecks again", false, false, 0},
        {"user clicks", true, true, 1},     {"user clicks again", true, false, 1},
    };
    toolkit::CheckBox box;
    box.resize(120, 20);
    int clicks = 0;
    box.onClick = [&] { ++clicks; };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        clicks = 0;
        if (r.user)
            QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(6, 10));
        else
            box.setChecked(r.check);
        EXPECT_EQ(box.isChecked(), r.check);
        EXPECT_EQ(clicks, r.clicks);
    }
}

TEST(CheckedClick, RadioButtonClicksWhenItBecomesChecked) {
    QWidget group;
    toolkit::RadioButton single(&group);
    toolkit::RadioButton dual(&group);
    single.setBounds(0, 0, 100, 20);
    dual.setBounds(0, 30, 100, 20);
    std::string log;
    single.onClick = [&] { log += "s"; };
    dual.onClick = [&] { log += "d"; };
    struct Row {
        const char* step;
        std::function<void()> act;
        bool single_checked;
        bool dual_checked;
        const char* clicks;
    };
    const Row rows[] = {
        {"code checks single", [&] { single.setChecked(true); }, true, false, "s"},
        {"code checks single again", [&] { single.setChecked(true); }, true, false, ""},
        {"code checks dual", [&] { dual.setChecked(true); }, false, true, "d"},
        {"code unchecks dual", [&] { dual.setChecked(false); }, false, false, ""},
        {"user clicks single", [&] { QTest::mouseClick(&single, Qt::LeftButton, {}, QPoint(6, 10)); }, true,
         false, "s"},
        {"user clicks single again", [&] { QTest::mouseClick(&single, Qt::LeftButton, {}, QPoint(6, 10)); },
         true, false, ""},
        {"user clicks dual", [&] { QTest::mouseClick(&dual, Qt::LeftButton, {}, QPoint(6, 10)); }, false,
         true, "d"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        log.clear();
        r.act();
        EXPECT_EQ(single.isChecked(), r.single_checked);
        EXPECT_EQ(dual.isChecked(), r.dual_checked);
        EXPECT_EQ(log, r.clicks);
    }
}

TEST(ItemIndex, CodeIsSilentOnlyTheUsersChoiceFiresChange) {
    toolkit::ComboBox combo;
    combo.addItems({"Atm", "psi", "bar"});
    int changes = 0;
    combo.onChange = [&] { ++changes; };
    struct Row {
        int index;
        int expect;
    };
    for (const Row& r : {Row{2, 2}, Row{0, 0}, Row{-1, -1}, Row{7, -1}, Row{1, 1}}) {
        SCOPED_TRACE(r.index);
        combo.setItemIndex(r.index);
        EXPECT_EQ(combo.itemIndex(), r.expect);
    }
    EXPECT_EQ(changes, 0);
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.itemIndex(), 2);
    EXPECT_EQ(combo.text(), "bar");
    EXPECT_EQ(changes, 1);
}

// A list dropped down by the program shows its choices, and goes again when told.
TEST(ItemIndex, AListDroppedDownShowsItsChoices) {
    QWidget window;
    toolkit::ComboBox combo(&window);
    combo.addItems({"Atm", "psi", "bar"});
    combo.setGeometry(10, 10, 100, 22);
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    combo.setDroppedDown(true);
    EXPECT_TRUE(QTest::qWaitFor([&combo] { return combo.view()->isVisible(); }, 2000));
    combo.setDroppedDown(false);
    EXPECT_TRUE(QTest::qWaitFor([&combo] { return !combo.view()->isVisible(); }, 2000));
}

TEST(Position, ScrollAndTrackBarsFireChangeOnEveryMove) {
    toolkit::ScrollBar scroll;
    toolkit::TrackBar track;
    scroll.setMin(1);
    scroll.setMax(10);
    track.setMin(1);
    track.setMax(10);
    int scroll_changes = 0;
    int track_changes = 0;
    scroll.onChange = [&] { ++scroll_changes; };
    track.onChange = [&] { ++track_changes; };
    struct Row {
        int set;
        int expect_position;
        int changes;
    };
    const Row rows[] = {{5, 5, 1}, {5, 5, 0}, {10, 10, 1}, {99, 10, 0}, {-3, 1, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.set);
        scroll_changes = track_changes = 0;
        scroll.setPosition(r.set);
        track.setPosition(r.set);
        EXPECT_EQ(scroll.position(), r.expect_position);
        EXPECT_EQ(track.position(), r.expect_position);
        EXPECT_EQ(scroll_changes, r.changes);
        EXPECT_EQ(track_changes, r.changes);
    }
    scroll_changes = 0;
    QTest::keyClick(&scroll, Qt::Key_Down);
    EXPECT_EQ(scroll.position(), 2);
    EXPECT_EQ(scroll_changes, 1);
}

TEST(Position, ScrollBarRejectsBoundsBelowTheOtherBoundOrThePosition) {
    struct Row {
        const char* step;
        bool is_max;
        int value;
        bool accepted;
        int min, max, position, changes;
    };
    // Start: 1..10 at position 4.
    const Row rows[] = {
        {"max below min", true, 0, false, 1, 10, 4, 0},
        {"max below position", true, 3, false, 1, 10, 4, 0},
        {"max at position", true, 4, true, 1, 4, 4, 0},
        {"min above max", false, 11, false, 1, 10, 4, 0},
        {"min above position moves it", false, 6, true, 6, 10, 6, 1},
        {"min below", false, -5, true, -5, 10, 4, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        toolkit::ScrollBar bar;
        bar.setMin(1);
        bar.setMax(10);
        bar.setPosition(4);
        int changes = 0;
        bar.onChange = [&] { ++changes; };
        EXPECT_EQ(r.is_max ? bar.setMax(r.value) : bar.setMin(r.value), r.accepted);
        EXPECT_EQ(bar.min(), r.min);
        EXPECT_EQ(bar.max(), r.max);
        EXPECT_EQ(bar.position(), r.position);
        EXPECT_EQ(changes, r.changes);
    }
    // A bar of one position: either bound may be set to the other.
    toolkit::ScrollBar bar;
    bar.setMin(1);
    bar.setMax(10);
    bar.setPosition(1);
    EXPECT_TRUE(bar.setMax(1));
    EXPECT_EQ(bar.max(), 1);
    bar.setMax(10);
    bar.setPosition(10);
    EXPECT_TRUE(bar.setMin(10));
    EXPECT_EQ(bar.min(), 10);
}

namespace {
// The numeric filter of the window: digits, '.', '+' and Backspace pass; ',' is read as '.';
// Enter and Tab move to the next control; everything else is dropped.
void numericFilter(QWidget* sender, int& key) {
    if (key == 13 || key == 9) {
        toolkit::selectNext(sender);
        key = 0;
    } else if (key == ',') {
        key = '.';
    } else if (!(key == 8 || key == '.' || key == '+' || (key >= '0' && key <= '9'))) {
        key = 0;
    }
}
} // namespace

TEST(KeyFilter, DropsOrReplacesTypedCharacters) {
    struct Row {
        const char* typed;
        const char* text;
    };
    const Row rows[] = {{"12.5", "12.5"}, {"1a2b", "12"}, {"3,25", "3.25"},
                        {"-7", "7"},      {"1e2", "12"},  {"x y", ""}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        toolkit::Edit edit;
        edit.onKeyPress = [&](int& key) { numericFilter(&edit, key); };
        QTest::keyClicks(&edit, r.typed);
        EXPECT_EQ(edit.text(), r.text);
    }
}

TEST(KeyFilter, BackspacePassesOrIsDropped) {
    for (bool pass : {true, false}) {
        SCOPED_TRACE(pass);
        toolkit::Edit edit;
        edit.setText("123");
        edit.onKeyPress = [&](int& key) {
            if (key == 8 && !pass)
                key = 0;
        };
        QTest::keyClick(&edit, Qt::Key_End);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        EXPECT_EQ(edit.text(), pass ? "12" : "123");
    }
}

TEST(KeyFilter, ComboThatDropsEveryKeyKeepsItsChoice) {
    toolkit::ComboBox combo;
    combo.addItems({"Helium", "Hydrogen", "Nitrogen"});
    combo.setItemIndex(0);
    int changes = 0;
    combo.onChange = [&] { ++changes; };
    std::string seen;
    combo.onKeyPress = [&](int& key) {
        seen += static_cast<char>(key);
        key = 0;
    };
    QTest::keyClicks(&combo, "Nh");
    QTest::keyClick(&combo, Qt::Key_Tab);
    EXPECT_EQ(seen, "Nh\t");
    EXPECT_EQ(combo.itemIndex(), 0);
    EXPECT_EQ(changes, 0);
}

TEST(TabOrder, TabAndEnterWrapFromTheLastControlToTheFirst) {
    EditWindow w;
    for (auto* edit : {w.a, w.b, w.c})
        edit->onKeyPress = [edit](int& key) { numericFilter(edit, key); };
    struct Row {
        toolkit::Edit* from;
        Qt::Key key;
        toolkit::Edit* to;
    };
    const Row rows[] = {
        {w.a, Qt::Key_Return, w.b}, {w.b, Qt::Key_Enter, w.c}, {w.c, Qt::Key_Return, w.a},
        {w.a, Qt::Key_Tab, w.b},    {w.c, Qt::Key_Tab, w.a},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.from->x());
        r.from->setFocus(Qt::OtherFocusReason);
        w.log.clear();
        QTest::keyClick(r.from, r.key);
        EXPECT_EQ(QApplication::focusWidget(), r.to);
        EXPECT_EQ(w.log.substr(0, 2), std::string("-") + static_cast<char>('a' + r.from->x() / 70));
    }
}

TEST(TabOrder, NextControlSkipsHiddenDisabledAndNonTabStops) {
    EditWindow w;
    toolkit::Panel panel(&w.window); // panels never take the focus
    w.b->setEnabled(false);
    w.a->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(toolkit::selectNext(w.a), w.c);
    w.b->setEnabled(true);
    w.b->hide();
    EXPECT_EQ(toolkit::selectNext(w.c), w.a);
    EXPECT_EQ(toolkit::selectNext(w.a, false), w.c);
    // From the window itself: the first control of the tab order.
    EXPECT_EQ(toolkit::selectNext(&w.window), w.a);
}

// A field of which at least 8 pixel rows and columns show (or all of it, when it is smaller) is a tab
// stop; one cut off by its panel to 7 rows is not on the screen and Tab passes it.
TEST(TabOrder, AFieldCutOffByItsPanelIsPassed) {
    const struct {
        const char* field;
        QRect panel;  // in the window
        QRect bounds; // of the field, in the panel
        bool stop;
    } rows[] = {
        {"8 rows showing", {210, 0, 60, 8}, {0, 0, 60, 22}, true},
        {"7 rows showing", {210, 0, 60, 7}, {0, 0, 60, 22}, false},
        {"8 columns showing", {210, 0, 8, 30}, {0, 0, 60, 22}, true},
        {"7 columns showing", {210, 0, 7, 30}, {0, 0, 60, 22}, false},
        {"a small field, all of it showing", {210, 0, 60, 30}, {0, 0, 6, 6}, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.field);
        EditWindow w;
        auto* panel = new QWidget(&w.window);
        panel->setGeometry(r.panel);
        auto* field = new toolkit::Edit(panel);
        field->setGeometry(r.bounds);
        panel->show();
        QWidget::setTabOrder(w.a, field);
        QWidget::setTabOrder(field, w.b);
        EXPECT_EQ(toolkit::selectNext(w.a), r.stop ? static_cast<QWidget*>(field) : w.b);
    }
}

// A list the window passes over (no tab stop) is passed also when it is editable: its text part hands
// its focus on to the list.
TEST(TabOrder, AnEditableListThatIsNoStopIsPassed) {
    EditWindow w;
    auto* list = new toolkit::ComboBox(&w.window);
    list->setEditable(true);
    list->setFocusPolicy(Qt::ClickFocus);
    list->setGeometry(210, 0, 80, 22);
    list->show();
    QWidget::setTabOrder(w.a, list);
    QWidget::setTabOrder(list, w.b);
    EXPECT_EQ(toolkit::selectNext(w.a), w.b);
}

// With no other stop in its window, there is no next control; in a window not yet on the screen a
// hidden or disabled control is passed as well.
TEST(TabOrder, NoNextControlWithoutAnotherStopAndHiddenOnesPassedOffScreen) {
    QWidget lonely;
    auto* only = new toolkit::Edit(&lonely);
    only->setBounds(0, 0, 60, 22);
    (new toolkit::Panel(&lonely))->setBounds(65, 0, 30, 30);
    lonely.resize(100, 40);
    lonely.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lonely));
    EXPECT_EQ(toolkit::selectNext(only), nullptr);

    QWidget unshown;
    auto* a = new toolkit::Edit(&unshown);
    auto* b = new toolkit::Edit(&unshown);
    auto* c = new toolkit::Edit(&unshown);
    b->hide();
    EXPECT_EQ(toolkit::selectNext(a), c);
    b->show();
    b->setEnabled(false);
    EXPECT_EQ(toolkit::selectNext(a), c);
}

TEST(FormKeys, TheWindowFiltersKeysOnlyWhenNoControlHasTheFocus) {
    toolkit::Form form;
    auto* central = new QWidget(&form);
    form.setCentralWidget(central);
    auto* edit = new toolkit::Edit(central);
    edit->setBounds(10, 10, 80, 22);
    form.setClientSize(200, 100);
    std::string keys;
    form.onKeyPress = [&](int& key) {
        keys += static_cast<char>(key);
        key = 0;
    };
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return); // the edit lets Return through to its parent
    EXPECT_EQ(keys, "");
    edit->clearFocus();
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(keys, "\r");
    form.setFocus(); // the window itself holds the focus: still no control has it
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(keys, "\r\r");
    EXPECT_EQ(form.clientWidth(), 200);
    EXPECT_EQ(form.clientHeight(), 100);
}

// In a window, one Tab or Shift+Tab moves one tab stop on, from an edit and from a check box alike,
// and the window's own key filter never sees it.
TEST(FormKeys, TabMovesOneStopFromEditsAndButtons) {
    toolkit::Form form;
    auto* central = new QWidget(&form);
    form.setCentralWidget(central);
    auto* a = new toolkit::Edit(central);
    auto* b = new toolkit::Edit(central);
    auto* box = new toolkit::CheckBox(central);
    auto* c = new toolkit::Edit(central);
    int left = 10;
    for (QWidget* w : std::initializer_list<QWidget*>{a, b, box, c}) {
        w->setGeometry(left, 10, 60, 22);
        left += 70;
    }
    form.setClientSize(320, 60);
    std::string keys;
    form.onKeyPress = [&](int& key) { keys += static_cast<char>(key); };
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    struct Row {
        QWidget* from;
        Qt::KeyboardModifiers modifiers;
        QWidget* to;
    };
    const Row rows[] = {
        {a, Qt::NoModifier, b},      {b, Qt::NoModifier, box},    {box, Qt::NoModifier, c},
        {c, Qt::ShiftModifier, box}, {box, Qt::ShiftModifier, b},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.from->x());
        r.from->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(r.from, Qt::Key_Tab, r.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), r.to);
    }
    EXPECT_EQ(keys, "");
}

// Tab reaches a group of options once: at its chosen option, also when the program chose it after the
// user had been at another option of the group, or where nothing is chosen yet at the option last
// visited; a choice in another group does not count for this one, nor for an option of its own.
TEST(FormKeys, TabReachesAGroupOfOptionsAtItsChoice) {
    toolkit::Form form;
    auto* central = new QWidget(&form);
    form.setCentralWidget(central);
    auto* a = new toolkit::Edit(central);
    auto* group = new QWidget(central);
    toolkit::RadioButton* options[3];
    for (int i = 0; i < 3; ++i) {
        options[i] = new toolkit::RadioButton(group);
        options[i]->setBounds(0, i * 24, 90, 20);
    }
    auto* loose = new toolkit::RadioButton(group); // an option of its own, beside the group's
    loose->setAutoExclusive(false);
    loose->setBounds(0, 72, 90, 20);
    auto* other_group = new QWidget(central);
    auto* other = new toolkit::RadioButton(other_group);
    other->setBounds(0, 0, 90, 20);
    auto* c = new toolkit::Edit(central);
    a->setBounds(10, 10, 60, 22);
    group->setGeometry(80, 10, 100, 95);
    other_group->setGeometry(190, 10, 100, 30);
    c->setBounds(300, 10, 60, 22);
    other->setChecked(true);
    form.setClientSize(380, 110);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const std::pair<QWidget*, const char*> names[] = {{a, "a"},          {options[0], "1"}, {options[1], "2"},
                                                      {options[2], "3"}, {loose, "l"},      {other, "o"},
                                                      {c, "c"}};
    const auto stopsFromA = [&] {
        a->setFocus(Qt::OtherFocusReason);
        std::string stops = "a";
        for (int i = 0; i < 6 && QApplication::focusWidget() != c; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            for (const auto& [widget, name] : names)
                if (widget == QApplication::focusWidget())
                    stops += name;
        }
        return stops;
    };
    EXPECT_EQ(stopsFromA(), "a1loc") << "nothing chosen yet";
    QTest::mouseClick(options[1], Qt::LeftButton, {}, QPoint(6, 10));
    ASSERT_TRUE(options[1]->isChecked());
    EXPECT_EQ(stopsFromA(), "a2loc") << "the user chose the second option";
    options[2]->setChecked(true);
    EXPECT_EQ(stopsFromA(), "a3loc") << "then the program chose the third";
}

// A window's activation handler runs once each time the window becomes the active one, and on no
// other event (a resize, a paint, a key).
TEST(FormKeys, TheActivationHandlerRunsOncePerActivation) {
    toolkit::Form form;
    auto* central = new QWidget(&form);
    form.setCentralWidget(central);
    (new toolkit::Edit(central))->setBounds(10, 10, 80, 22);
    int activations = 0;
    form.onActivate = [&] { ++activations; };
    form.setClientSize(200, 100);
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::qWait(20);
    EXPECT_EQ(activations, 1);
    form.setClientSize(250, 120);
    form.repaint();
    QTest::keyClick(&form, Qt::Key_A);
    QTest::qWait(20);
    EXPECT_EQ(activations, 1);
    QWidget other;
    ASSERT_NO_FATAL_FAILURE(activateAnother(other));
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::qWait(20);
    EXPECT_EQ(activations, 2);
}

// A window closes with or without a close handler of its own; the handler runs once a close.
TEST(FormKeys, AWindowClosesWithOrWithoutAHandler) {
    toolkit::Form plain;
    plain.show();
    EXPECT_TRUE(plain.close());
    EXPECT_FALSE(plain.isVisible());
    toolkit::Form handled;
    int closes = 0;
    handled.onClose = [&] { ++closes; };
    handled.show();
    EXPECT_TRUE(handled.close());
    EXPECT_EQ(closes, 1);
}

TEST(Mouse, PanelsLabelsAndImagesReportEnterLeaveDownUpClickAndDoubleClick) {
    QWidget window;
    toolkit::Panel panel(&window);
    toolkit::Label label(&window);
    toolkit::Image image(&window);
    auto wire = [](auto& control, std::string& log) {
        control.setBounds(0, 0, 80, 30);
        control.onMouseEnter = [&] { log += "enter "; };
        control.onMouseLeave = [&] { log += "leave "; };
        control.onMouseDown = [&](const toolkit::MouseArgs& m) {
            log += "down " + std::to_string(m.x) + "," + std::to_string(m.y) + " ";
        };
        control.onMouseUp = [&](const toolkit::MouseArgs&) { log += "up "; };
        control.onClick = [&] { log += "click "; };
        control.onDblClick = [&] { log += "dbl "; };
    };
    std::string logs[3];
    wire(panel, logs[0]);
    wire(label, logs[1]);
    wire(image, logs[2]);
    QWidget* widgets[] = {&panel, &label, &image};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QWidget* w = widgets[i];
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(w, &enter);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(7, 9));
        QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(7, 9));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(7, 9));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w, &leave);
        EXPECT_EQ(logs[i], "enter down 7,9 up click dbl down 7,9 up leave ");
    }
}

TEST(Mouse, ReleaseOutsideTheControlIsNoClick) {
    toolkit::Panel panel;
    panel.setBounds(0, 0, 80, 30);
    int clicks = 0;
    panel.onClick = [&] { ++clicks; };
    QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(200, 5));
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(&panel, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 0);
}
