// The control classes the window designs promote to: each is found by its class name and kind.
#include "toolkit/chart.h"
#include "toolkit/checkbox.h"
#include "toolkit/combobox.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"
#include "toolkit/popupmenu.h"
#include "toolkit/radiobutton.h"
#include "toolkit/richedit.h"
#include "toolkit/scrollbar.h"
#include "toolkit/stringgrid.h"
#include "toolkit/trackbar.h"

#include <gtest/gtest.h>
#include <memory>

// Each row pairs a control with the class name its meta-object must report and a Qt class it must
// inherit; parenting every control to window lets the window delete them all when the test ends.
TEST(ToolkitClasses, EachClassCarriesItsNameAndBase) {
    QWidget window;
    struct Row {
        QWidget* widget;
        const char* name;
        const char* base;
    };
    const Row rows[] = {
        {new toolkit::Panel(&window), "toolkit::Panel", "QFrame"},
        {new toolkit::Label(&window), "toolkit::Label", "QLabel"},
        {new toolkit::Edit(&window), "toolkit::Edit", "QLineEdit"},
        {new toolkit::CheckBox(&window), "toolkit::CheckBox", "QCheckBox"},
        {new toolkit::RadioButton(&window), "toolkit::RadioButton", "QRadioButton"},
        {new toolkit::ComboBox(&window), "toolkit::ComboBox", "QComboBox"},
        {new toolkit::StringGrid(&window), "toolkit::StringGrid", "QTableWidget"},
        {new toolkit::ScrollBar(&window), "toolkit::ScrollBar", "QScrollBar"},
        {new toolkit::TrackBar(&window), "toolkit::TrackBar", "QSlider"},
        {new toolkit::Image(&window), "toolkit::Image", "QLabel"},
        {new toolkit::RichEdit(&window), "toolkit::RichEdit", "QTextEdit"},
        {new toolkit::Memo(&window), "toolkit::Memo", "QPlainTextEdit"},
        {new toolkit::PopupMenu(&window), "toolkit::PopupMenu", "QMenu"},
        {new toolkit::Chart(&window), "toolkit::Chart", "QChartView"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_STREQ(r.widget->metaObject()->className(), r.name);
        // inherits() walks the meta-object chain by class name, so a control that only wraps a
        // base would fail here.
        EXPECT_TRUE(r.widget->inherits(r.base));
    }
    // rows[0] is the Panel: the cast to Panel succeeds, while the cast to Label gives null,
    // showing casts go by the exact class and not just QWidget.
    EXPECT_NE(qobject_cast<toolkit::Panel*>(rows[0].widget), nullptr);
    EXPECT_EQ(qobject_cast<toolkit::Label*>(rows[0].widget), nullptr);
}

// Window designs set the toolkit's own properties by name; each must reach its setter.
TEST(ToolkitClasses, DesignPropertiesReachTheSetters) {
    toolkit::Panel panel;
    // setProperty returns true only for a declared property; an unknown name would be stored as a
    // dynamic property and return false.
    EXPECT_TRUE(panel.setProperty("caption", "Design Points"));
    // Colours are integers of red plus 256 green plus 65536 blue: 14590993 is red 17, green 164,
    // blue 222.
    EXPECT_TRUE(panel.setProperty("color", 14590993));
    EXPECT_TRUE(panel.setProperty("fontColor", 16777215));
    EXPECT_TRUE(panel.setProperty("bevel", static_cast<int>(toolkit::Bevel::Lowered)));
    EXPECT_EQ(panel.caption(), "Design Points");
    EXPECT_EQ(panel.color(), 14590993);
    EXPECT_EQ(panel.fontColor(), 16777215);
    EXPECT_EQ(panel.bevel(), toolkit::Bevel::Lowered);

    toolkit::StringGrid grid;
    // All five names get 2, so defaultRowHeight 2 is what rowHeight(1) reads back below.
    for (const char* name : {"colCount", "rowCount", "fixedCols", "fixedRows", "defaultRowHeight"})
        EXPECT_TRUE(grid.setProperty(name, 2)) << name;
    EXPECT_EQ(grid.colCount(), 2);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.fixedRows(), 2);
    EXPECT_EQ(grid.rowHeight(1), 2);

    toolkit::ScrollBar bar;
    // Min and max go in before position, so 3 already lies within 1 to 6 when it is set.
    EXPECT_TRUE(bar.setProperty("min", 1));
    EXPECT_TRUE(bar.setProperty("max", 6));
    EXPECT_TRUE(bar.setProperty("position", 3));
    EXPECT_EQ(bar.position(), 3);

    toolkit::ComboBox combo;
    // Two items make index 1 a valid choice for itemIndex.
    combo.addItems({" Compounds", " Conditions"});
    EXPECT_TRUE(combo.setProperty("itemIndex", 1));
    EXPECT_EQ(combo.itemIndex(), 1);
}
