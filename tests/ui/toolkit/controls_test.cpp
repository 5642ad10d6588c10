// Control looks and contents: colours as integers (converted both ways and read back exactly),
// geometry, captions, grid cells and their colours, the glossary's rich text.
#include "toolkit/checkbox.h"
#include "toolkit/colors.h"
#include "toolkit/combobox.h"
#include "toolkit/edit.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/panel.h"
#include "toolkit/radiobutton.h"
#include "toolkit/richedit.h"
#include "toolkit/rtf.h"
#include "toolkit/stringgrid.h"

#include "own_process.h"

#include <QAbstractTextDocumentLayout>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdlib>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// A panel and a label of one size, dressed alike: white caption on blue.
void dressAlike(toolkit::Panel& panel, toolkit::Label& label, int width, int height, const char* caption) {
    for (auto* w : {static_cast<QWidget*>(&panel), static_cast<QWidget*>(&label)})
        w->setGeometry(0, 0, width, height);
    panel.setColor(14590993);
    label.setColor(14590993);
    panel.setFontColor(16777215);
    label.setFontColor(16777215);
    panel.setCaption(caption);
    label.setCaption(caption);
}

} // namespace

TEST(Colors, IntegersAreRedPlus256GreenPlus65536Blue) {
    struct Row {
        int value;
        int r, g, b;
    };
    const Row rows[] = {
        {0, 0, 0, 0},
        {255, 255, 0, 0},
        {65280, 0, 255, 0},
        {16711680, 0, 0, 255},
        {65535, 255, 255, 0},
        {16777215, 255, 255, 255},
        {14590993, 17, 164, 222},
        {16243082, 138, 217, 247},
        {9982989, 13, 84, 152},
        {5242703, 79, 255, 79},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        const QColor c = toolkit::toQColor(r.value);
        EXPECT_EQ(c.red(), r.r);
        EXPECT_EQ(c.green(), r.g);
        EXPECT_EQ(c.blue(), r.b);
        EXPECT_EQ(toolkit::fromQColor(c), r.value);
        EXPECT_EQ(toolkit::fromQColor(QColor(r.r, r.g, r.b, 40)), r.value); // alpha is dropped
    }
    // Bits above the colour are ignored rather than giving an invalid colour.
    EXPECT_EQ(toolkit::fromQColor(toolkit::toQColor(0x0100FF00)), 0x00FF00);
    EXPECT_EQ(toolkit::fromQColor(toolkit::toQColor(-1)), 16777215);
}

TEST(Colors, EveryControlReadsBackTheColoursItWasGiven) {
    QWidget window;
    toolkit::Panel panel(&window);
    toolkit::Label label(&window);
    toolkit::Edit edit(&window);
    toolkit::CheckBox check(&window);
    toolkit::RadioButton radio(&window);
    toolkit::ComboBox combo(&window);
    toolkit::StringGrid grid(&window);
    toolkit::Memo memo(&window);
    const auto check_colors = [](auto& control, const char* kind) {
        SCOPED_TRACE(kind);
        for (int value : {14590993, 16243082, 65535, 0}) {
            control.setColor(value);
            control.setFontColor(16777215 - value);
            EXPECT_EQ(control.color(), value);
            EXPECT_EQ(control.fontColor(), 16777215 - value);
        }
    };
    check_colors(panel, "panel");
    check_colors(label, "label");
    check_colors(edit, "edit");
    check_colors(check, "check box");
    check_colors(radio, "radio button");
    check_colors(combo, "combo box");
    check_colors(grid, "grid");
    check_colors(memo, "memo");
}

// The palette is what gets painted: it must follow every change of either colour, also when a control
// is given back a colour it had, or the colour of its text as background.
TEST(Colors, ThePaletteFollowsEveryChangeOfColour) {
    struct step {
        int color, font_color;
    };
    const step steps[] = {{255, 0}, {255, 255}, {0, 255}, {0, 255}, {16777215, 0}, {255, 16777215}, {0, 0}};
    QWidget window;
    toolkit::Panel panel(&window);
    toolkit::Label label(&window);
    toolkit::Edit edit(&window);
    const auto follow = [&steps](auto& control, const char* kind) {
        SCOPED_TRACE(kind);
        for (const step& s : steps) {
            SCOPED_TRACE(testing::Message() << s.color << " on " << s.font_color);
            control.setColor(s.color);
            control.setFontColor(s.font_color);
            for (auto group : {QPalette::Active, QPalette::Inactive}) {
                EXPECT_EQ(toolkit::fromQColor(control.palette().color(group, QPalette::Window)), s.color);
                EXPECT_EQ(toolkit::fromQColor(control.palette().color(group, QPalette::Base)), s.color);
                EXPECT_EQ(toolkit::fromQColor(control.palette().color(group, QPalette::WindowText)),
                          s.font_color);
                EXPECT_EQ(toolkit::fromQColor(control.palette().color(group, QPalette::Text)), s.font_color);
            }
        }
    };
    follow(panel, "panel");
    follow(label, "label");
    follow(edit, "edit");
}

TEST(Looks, PanelPaintsItsColourAndCaption) {
    toolkit::Panel panel;
    panel.setBounds(0, 0, 120, 40);
    panel.setColor(14590993);
    panel.setFontColor(16777215);
    panel.setBevel(toolkit::Bevel::None);
    const QImage empty = panel.grab().toImage();
    EXPECT_EQ(toolkit::fromQColor(empty.pixelColor(60, 20)), 14590993);
    panel.setCaption("Solve");
    EXPECT_EQ(panel.caption(), "Solve");
    const QImage captioned = panel.grab().toImage();
    int light = 0; // caption ink: near the white font colour, far from the blue background
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x)
            light += captioned.pixelColor(x, y).red() > 150;
    EXPECT_GT(light, 10);
}

// A raised panel is lit on its left and top edges and shaded on its right and bottom ones, a lowered
// panel the other way round, a flat one shows its face to the edge.
TEST(Looks, PanelBevelsAreRaisedLoweredOrFlat) {
    const struct {
        toolkit::Bevel bevel;
        const char* edges; // left, top, right, bottom against the face: "+" lighter, "-" darker, "=" the face
    } rows[] = {
        {toolkit::Bevel::Raised, "++--"},
        {toolkit::Bevel::Lowered, "--++"},
        {toolkit::Bevel::None, "===="},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.edges);
        toolkit::Panel panel;
        panel.setBounds(0, 0, 120, 40);
        panel.setColor(10526880); // a middle grey
        panel.setBevel(r.bevel);
        EXPECT_EQ(panel.bevel(), r.bevel);
        const QImage image = panel.grab().toImage();
        const int face = image.pixelColor(60, 20).lightness();
        std::string edges;
        for (const QPoint p : {QPoint(0, 20), QPoint(60, 0), QPoint(119, 20), QPoint(60, 39)}) {
            const int l = image.pixelColor(p).lightness();
            edges += l > face ? '+' : l < face ? '-' : '=';
        }
        EXPECT_EQ(edges, r.edges);
    }
}

// A panel's caption stands at the height of a centred label's caption of the same size, so the
// captions of a row of panels and labels line up; panels of odd and even heights are both checked.
TEST(Looks, PanelCaptionIsCentredLikeALabelCaption) {
    const auto inkRows = [](QWidget& w) {
        const QImage image = w.grab().toImage();
        int first = -1;
        int last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).red() > 150) {
                    if (first < 0)
                        first = y;
                    last = y;
                }
        return std::pair(first, last);
    };
    for (int height = 17; height <= 26; ++height) {
        SCOPED_TRACE(height);
        toolkit::Panel panel;
        panel.setBevel(toolkit::Bevel::None);
        toolkit::Label label;
        label.setAlignment(Qt::AlignCenter);
        dressAlike(panel, label, 120, height, "Solve");
        const auto rows = inkRows(panel);
        EXPECT_GE(rows.first, 0);
        EXPECT_EQ(rows, inkRows(label));
    }
}

// Across the panel too the caption stands where a centred label's caption stands, on panels of odd
// and even widths, flat or raised, with captions of odd and even widths: the same pixels are inked.
TEST(Looks, PanelCaptionStandsWhereACentredLabelsCaptionStands) {
    const auto ink = [](QWidget& w) {
        const QImage image = w.grab().toImage();
        QList<QPoint> inked;
        for (int y = 2; y < image.height() - 2; ++y) // inside a bevel's edge
            for (int x = 2; x < image.width() - 2; ++x)
                if (image.pixelColor(x, y).red() > 150)
                    inked.append(QPoint(x, y));
        return inked;
    };
    for (const toolkit::Bevel bevel : {toolkit::Bevel::None, toolkit::Bevel::Raised})
        for (const int width : {120, 121})
            for (const char* caption : {"Solve", "Dual", "1.25 mL"}) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(bevel) << " " << width << " " << caption);
                toolkit::Panel panel;
                panel.setBevel(bevel);
                toolkit::Label label;
                label.setAlignment(Qt::AlignCenter);
                dressAlike(panel, label, width, 24, caption);
                const QList<QPoint> inked = ink(panel);
                EXPECT_GT(inked.size(), 10);
                EXPECT_EQ(inked, ink(label));
            }
}

// A caption set to one side keeps 2 pixels more from the panel's edge than a label's caption does.
TEST(Looks, APanelCaptionToOneSideKeepsTwoPixelsFromTheEdge) {
    const auto ink = [](QWidget& w) {
        const QImage image = w.grab().toImage();
        QList<QPoint> inked;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).red() > 150)
                    inked.append(QPoint(x, y));
        return inked;
    };
    for (const auto& [side, shift] : {std::pair{Qt::AlignLeft, 2}, {Qt::AlignRight, -2}}) {
        SCOPED_TRACE(shift);
        toolkit::Panel panel;
        panel.setBevel(toolkit::Bevel::None);
        panel.setCaptionAlignment(side | Qt::AlignVCenter);
        toolkit::Label label;
        label.setAlignment(side | Qt::AlignVCenter);
        dressAlike(panel, label, 120, 24, "Solve");
        QList<QPoint> moved = ink(label);
        ASSERT_GT(moved.size(), 10);
        for (QPoint& p : moved)
            p.rx() += shift;
        EXPECT_EQ(ink(panel), moved);
    }
}

TEST(Looks, GeometryFontAndOwnFlags) {
    QWidget window;
    toolkit::Label label(&window);
    label.setBounds(10, 20, 30, 40);
    label.setLeft(460);
    label.setTop(246);
    label.setWidth(500);
    label.setHeight(19);
    EXPECT_EQ(label.left(), 460);
    EXPECT_EQ(label.top(), 246);
    EXPECT_EQ(label.width(), 500);
    EXPECT_EQ(label.height(), 19);
    label.setFontSize(9);
    label.setFontStyle(toolkit::Bold | toolkit::Underline);
    EXPECT_EQ(label.fontSize(), 9);
    EXPECT_EQ(label.fontStyle(), toolkit::Bold | toolkit::Underline);
    label.setFontStyle(toolkit::Bold);
    EXPECT_EQ(label.fontStyle(), toolkit::Bold);
    label.setHint("Calculate Simple Gradients");
    EXPECT_EQ(label.toolTip(), "Calculate Simple Gradients");
    label.setShowHint(false);
    EXPECT_EQ(label.toolTip(), "");
    EXPECT_EQ(label.hint(), "Calculate Simple Gradients");
    label.setShowHint(true);
    EXPECT_EQ(label.toolTip(), "Calculate Simple Gradients");
    // Visible and Enabled are the control's own flags, whatever its (hidden) window is.
    EXPECT_TRUE(label.visible());
    EXPECT_FALSE(label.isVisible());
    window.setEnabled(false);
    EXPECT_TRUE(label.enabled());
    label.setEnabled(false);
    EXPECT_FALSE(label.enabled());
    label.hide();
    EXPECT_FALSE(label.visible());
}

// A field flashes a value in a colour over its own text for the time given, then shows its text again;
// its text is not changed by the flash.
TEST(Looks, AFlashShowsItsTextOverTheFieldForItsTime) {
    toolkit::Edit edit;
    edit.setBounds(0, 0, 120, 24);
    edit.setText("1.0");
    edit.flash("2.5", 255, 30); // red
    EXPECT_EQ(edit.shownText(), "2.5");
    EXPECT_EQ(edit.shownColour(), 255);
    const QImage image = edit.grab().toImage();
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 160 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
        }
    EXPECT_GT(red, 5);
    EXPECT_EQ(edit.text(), "1.0");
    EXPECT_TRUE(QTest::qWaitFor([&edit] { return edit.shownText() == "1.0"; }, 5000)) << "the flash ended";
    EXPECT_EQ(edit.text(), "1.0");
}

// A second flash while the first still shows stays for its own time: the end of the first one's time
// does not take it away.
TEST(Looks, ALaterFlashOutlivesTheTimeOfAnEarlierOne) {
    toolkit::Edit edit;
    edit.setBounds(0, 0, 120, 24);
    edit.setText("1.0");
    edit.flash("ERR", 255, 20);
    edit.flash("2.5", 255, 5000);
    QTest::qWait(200);
    EXPECT_EQ(edit.shownText(), "2.5");
}

// A flashed value stands where the field's own text stands, left or right aligned, so the eye does
// not jump.
TEST(Looks, AFlashStandsWhereTheFieldsTextStands) {
    const auto firstInkColumn = [](const QImage& image, auto ink) {
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (ink(image.pixelColor(x, y)))
                    return x;
        return -1;
    };
    for (const Qt::Alignment alignment : {Qt::AlignLeft, Qt::AlignRight}) {
        SCOPED_TRACE(alignment == Qt::AlignLeft ? "left" : "right");
        toolkit::Edit edit;
        edit.setBounds(0, 0, 120, 24);
        edit.setAlignment(alignment | Qt::AlignVCenter);
        edit.setText("8.5");
        const int text_x =
            firstInkColumn(edit.grab().toImage(), [](const QColor& c) { return c.lightness() < 128; });
        edit.flash("8.5", 255, 5000); // red
        const int flash_x = firstInkColumn(edit.grab().toImage(), [](const QColor& c) {
            return c.red() > 160 && c.green() < 90 && c.blue() < 90;
        });
        ASSERT_GE(text_x, 0);
        EXPECT_NEAR(flash_x, text_x, 1);
    }
}

// Text margins set on a field leave less room for its text.
TEST(Looks, AFieldsTextMarginsTakeRoomFromItsText) {
    toolkit::Edit edit;
    edit.setBounds(0, 0, 120, 24);
    QString whole;
    while (edit.showsWhole(whole + "8"))
        whole += "8";
    ASSERT_GT(whole.size(), 3);
    edit.setTextMargins(30, 0, 0, 0);
    EXPECT_FALSE(edit.showsWhole(whole));
    const int eight = edit.fontMetrics().horizontalAdvance("8");
    EXPECT_TRUE(edit.showsWhole(whole.left(whole.size() - (30 + eight - 1) / eight)));
}

// A value is shown whole when it fits inside the field's frame with 2 pixels clear on either side: in
// a field just that wide all of its ink is on the screen, one pixel narrower it counts as cut.
TEST(Looks, AValueJustFittingBetweenTheFieldsMarginsIsShownWhole) {
    const auto inkColumns = [](const QImage& image) {
        int columns = 0;
        for (int x = 0; x < image.width(); ++x) {
            bool ink = false;
            for (int y = 0; y < image.height() && !ink; ++y)
                ink = image.pixelColor(x, y).lightness() < 128;
            columns += ink;
        }
        return columns;
    };
    for (const char* value : {"10.6667", "2.5", "127.33333"}) {
        SCOPED_TRACE(value);
        toolkit::Edit edit;
        edit.setText(value);
        const int frame = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit);
        const int just = edit.fontMetrics().horizontalAdvance(value) + 2 * frame + 2 * 2;
        edit.setBounds(0, 0, 400, 24);
        const int whole = inkColumns(edit.grab().toImage());
        edit.setBounds(0, 0, just, 24);
        EXPECT_TRUE(edit.showsWhole(value));
        EXPECT_EQ(inkColumns(edit.grab().toImage()), whole);
        edit.setBounds(0, 0, just - 1, 24);
        EXPECT_FALSE(edit.showsWhole(value));
    }
}

TEST(Grid, CellsByColumnAndRowWithSizes) {
    toolkit::StringGrid grid;
    grid.setColCount(5);
    grid.setRowCount(4);
    grid.setDefaultRowHeight(19);
    grid.setColWidth(1, 120);
    grid.setCell(1, 0, "   Name");
    grid.setCell(4, 3, "1.52");
    grid.setCell(5, 0, "outside"); // no such column: ignored
    EXPECT_EQ(grid.cell(1, 0), "   Name");
    EXPECT_EQ(grid.cell(4, 3), "1.52");
    EXPECT_EQ(grid.cell(0, 0), "");
    EXPECT_EQ(grid.cell(5, 0), "");
    EXPECT_EQ(grid.cell(0, 1), ""); // nor written into the first cell of the next row
    grid.setCell(-1, 1, "before");  // no such column either
    EXPECT_EQ(grid.cell(4, 0), ""); // nor written into the last cell of the row before
    grid.setCell(0, 2, "Peak 2");
    EXPECT_EQ(grid.cell(0, 2), "Peak 2");
    EXPECT_EQ(grid.rowHeight(2), 19);
    EXPECT_EQ(grid.colWidth(1), 120);
    grid.setRowCount(6);
    EXPECT_EQ(grid.rowHeight(5), 19);
    EXPECT_EQ(grid.defaultRowHeight(), 19);
    grid.setDefaultColWidth(70);
    grid.setColCount(6);
    EXPECT_EQ(grid.defaultColWidth(), 70);
    EXPECT_EQ(grid.colWidth(5), 70);    // a column added later takes the default width
    EXPECT_EQ(grid.cell(4, 3), "1.52"); // kept when rows are added
}

// Without a draw-cell handler the fixed row and column are shaded and the cells after them take the
// grid's colour; a grid can also have no rows at all.
TEST(Grid, FixedCellsAreShadedTheOthersTakeTheGridsColour) {
    toolkit::StringGrid grid;
    grid.setBounds(0, 0, 200, 100);
    grid.setColCount(2);
    grid.setRowCount(3);
    grid.setFixedCols(1);
    grid.setFixedRows(1);
    grid.setDefaultColWidth(90);
    grid.setDefaultRowHeight(20);
    grid.setColor(16777215); // white
    const QImage image = grid.grab().toImage();
    const QColor fixed = grid.fixedColor();
    ASSERT_NE(toolkit::fromQColor(fixed), 16777215);
    const auto shade = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        const bool near = std::abs(c.red() - fixed.red()) + std::abs(c.green() - fixed.green()) +
                              std::abs(c.blue() - fixed.blue()) <=
                          12;
        return near ? QStringLiteral("fixed") : c == Qt::white ? QStringLiteral("white") : c.name();
    };
    EXPECT_EQ(shade(45, 10), "fixed");  // row 0, column 0
    EXPECT_EQ(shade(135, 10), "fixed"); // row 0, column 1
    EXPECT_EQ(shade(45, 30), "fixed");  // row 1, column 0
    EXPECT_EQ(shade(135, 30), "white"); // row 1, column 1
    EXPECT_EQ(shade(135, 50), "white");

    grid.setRowCount(0);
    EXPECT_EQ(grid.rowCount(), 0);
}

// However many rows and columns are fixed, those are shaded and the rest take the grid's colour.
TEST(Grid, AsManyRowsAndColumnsAreShadedAsAreFixed) {
    const struct {
        int cols, rows;
        const char* shades; // rows of cells, "F" shaded, "W" white
    } rows[] = {
        {0, 0, "WWW/WWW/WWW"},
        {1, 1, "FFF/FWW/FWW"},
        {2, 0, "FFW/FFW/FFW"},
        {0, 2, "FFF/FFF/WWW"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.shades);
        toolkit::StringGrid grid;
        grid.setBounds(0, 0, 200, 80);
        grid.setColCount(3);
        grid.setRowCount(3);
        grid.setDefaultColWidth(60);
        grid.setDefaultRowHeight(20);
        grid.setColor(16777215); // white
        grid.setFixedCols(r.cols);
        grid.setFixedRows(r.rows);
        EXPECT_EQ(grid.fixedCols(), r.cols);
        EXPECT_EQ(grid.fixedRows(), r.rows);
        const QImage image = grid.grab().toImage();
        QString shades;
        for (int row = 0; row < 3; ++row) {
            if (row > 0)
                shades += '/';
            for (int col = 0; col < 3; ++col)
                shades += image.pixelColor(30 + 60 * col, 10 + 20 * row) == Qt::white ? 'W' : 'F';
        }
        EXPECT_EQ(shades, r.shades);
    }
}

TEST(Grid, DrawCellHandlerGivesEachCellItsColours) {
    toolkit::StringGrid grid;
    grid.setBounds(0, 0, 200, 100);
    grid.setColCount(2);
    grid.setRowCount(3);
    grid.setFixedCols(0);
    grid.setFixedRows(0);
    grid.setDefaultColWidth(90);
    grid.setDefaultRowHeight(20);
    grid.onDrawCell = [](int col, int row, toolkit::CellLook& look) {
        look.color = row == 1 ? 10769152 : 16645629;
        look.fontColor = row == 1 ? 16777215 : 0;
        (void)col;
    };
    const QImage image = grid.grab().toImage();
    EXPECT_EQ(toolkit::fromQColor(image.pixelColor(80, 10 + 20 + 2)), 10769152);
    EXPECT_EQ(toolkit::fromQColor(image.pixelColor(80, 10 + 2)), 16645629);
}

namespace {

// The text a rich edit shows of a rich-text document: as the edit gives its plain text, or raw, with
// the breaks of paragraphs and lines as U+2029 and U+2028.
QString shownText(const QByteArray& rtf, bool raw = false) {
    toolkit::RichEdit edit;
    edit.loadBytes(rtf);
    return raw ? edit.document()->toRawText() : edit.toPlainText();
}

// The colour a run of the edit's text is drawn in, "" where it keeps the edit's own.
QString colourOf(const QTextCharFormat& look) {
    return look.hasProperty(QTextFormat::ForegroundBrush) ? look.foreground().color().name() : QString();
}

} // namespace

TEST(RichText, GlossaryRtfKeepsTextParagraphsAndEmphasis) {
    const QByteArray rtf =
        R"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}}{\colortbl;\red255\green0\blue0;\red0\green0\blue255;}
{\*\generator Writer;}\f0\fs24 {\b Hold-up time} is the time of an unretained peak.\par
\cf1 Dwell volume\cf0  delays the gradient \u8212? in mL.\par
Caf\'e9 \{braces\}, pH 2\'963, \'80 and \'9f.\par
\cf2 Acetonitrile\cf0  at 100\u-251?.}
)";
    ASSERT_TRUE(toolkit::looksLikeRtf(rtf));
    toolkit::RichEdit edit;
    edit.loadBytes(rtf);
    const QString text = edit.toPlainText();
    EXPECT_TRUE(text.contains("Hold-up time is the time of an unretained peak."));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Dwell volume delays the gradient \u2014 in mL.")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Caf\u00e9 {braces}, pH 2\u20133, \u20ac and \u0178.")));
    EXPECT_FALSE(text.contains("Arial"));
    EXPECT_FALSE(text.contains("Writer"));
    // A character above U+7FFF is written as a negative code: -251 is U+FF05, the full-width percent.
    EXPECT_TRUE(text.contains(QString::fromUtf8("Acetonitrile at 100\uff05.")));
    EXPECT_EQ(edit.document()->blockCount(), 4);
    const QTextDocument& doc = *edit.document();
    EXPECT_GE(doc.find("Hold-up time").charFormat().fontWeight(), QFont::Bold);
    EXPECT_LT(doc.find("is the time").charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(colourOf(doc.find("Dwell volume").charFormat()), "#ff0000");
    EXPECT_EQ(colourOf(doc.find("delays").charFormat()), "");
    EXPECT_EQ(colourOf(doc.find("Acetonitrile").charFormat()), "#0000ff");
}

// A paragraph that holds text keeps 12 pixels free above and below it; a blank one takes no room, so
// that a blank line between two entries sets them no further apart, and a document that ends in a blank
// paragraph ends in an empty line without that room. A line break is text.
TEST(RichText, ABlankParagraphTakesNoRoom) {
    const struct {
        const char* rtf;
        QStringList paragraphs; // "|" where the paragraph has no room around it
    } rows[] = {
        {R"(A\par\par B)", {"A", "B"}},
        {R"(A\par\par\par B\par)", {"A", "B", "|"}},
        {R"(\par\par A)", {"A"}},
        {R"({\fonttbl{\f0 Arial;}}\par A)", {"A"}},
        {R"(\par)", {"|"}},
        {R"(A\line\par\line\par B)", {"A\u2028", "\u2028", "B"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.rtf);
        toolkit::RichEdit edit;
        edit.loadBytes(QByteArray("{\\rtf1 ") + r.rtf + "}");
        QStringList paragraphs;
        for (QTextBlock b = edit.document()->begin(); b.isValid(); b = b.next()) {
            const QTextBlockFormat look = b.blockFormat();
            if (look.topMargin() == 12 && look.bottomMargin() == 12)
                paragraphs << b.text();
            else if (look.topMargin() == 0 && look.bottomMargin() == 0 && b.text().isEmpty())
                paragraphs << "|";
            else
                paragraphs << "?" + b.text();
        }
        EXPECT_EQ(paragraphs, r.paragraphs);
    }
}

// A file cut short keeps the text before the cut; a character escape cut after its first digit
// reads nothing past the end and leaves that digit as text.
TEST(RichText, DamagedRtfGivesWhatWasReadWithoutFailing) {
    const std::pair<const char*, const char*> rows[] = {
        {"{\\rtf1 unclosed {\\b group", "unclosed group"},
        {"{\\rtf1 }}}} extra", " extra"},
        {"{\\rtf1 cut \\'4", "cut 4"},
        {"{\\rtf1 cut \\'", "cut "},
        {"{\\rtf1 \\", ""},
        {"{\\rtf1{\\colortbl;{\\*\\x y}\\red255;}Text}", "Text"}, // a group inside the colour table
    };
    for (const auto& [damaged, text] : rows) {
        SCOPED_TRACE(damaged);
        EXPECT_EQ(shownText(damaged), QString::fromUtf8(text));
    }
}

// Page furniture and document information are groups: only a group that starts with such a word is
// left out. The same word after text or after another word of its group leaves the group's text shown.
TEST(RichText, OnlyAGroupThatStartsWithADestinationIsLeftOut) {
    const std::pair<const char*, const char*> rows[] = {
        {R"({\info hidden}shown)", "shown"},
        {R"({a \info b}c)", "a bc"},
        {R"({\b \info x}y)", "xy"},
    };
    for (const auto& [rtf, text] : rows) {
        SCOPED_TRACE(rtf);
        EXPECT_EQ(shownText(QByteArray("{\\rtf1 ") + rtf + "}"), QString::fromUtf8(text));
    }
}

// The typographic words and symbols of a glossary, and character escapes in either case, give their
// characters; page furniture (headers, footers), document information and destinations this reader
// does not know give nothing.
TEST(RichText, TypographicWordsGiveTheirCharacters) {
    const struct {
        const char* rtf;
        const char* text; // UTF-8
    } rows[] = {
        {R"(a\emdash b)", "a\u2014b"},
        {R"(2\endash 3)", "2\u20133"},
        {R"(\bullet C18)", "\u2022C18"},
        {R"(\lquote s\rquote )", "\u2018s\u2019"},
        {R"(\ldblquote d\rdblquote )", "\u201cd\u201d"},
        {R"(10\~mL)", "10\u00a0mL"},
        {R"(C\_18)", "C\u201118"},
        {R"(a\tab b)", "a\tb"},
        {R"(a\line b)", "a\u2028b"},
        {R"(a\sect b)", "a\u2029b"},
        {R"(a{\header H\par}{\footer F}{\info{\author A}}{\*\unknown U}b)", "ab"},
        {R"(\'a9 \'A9 \'fc\'FC 5 \'b5m 40 \'B0C)",
         "\u00a9 \u00a9 \u00fc\u00fc 5 \u00b5m 40 \u00b0C"}, // either case
        {R"(a\'09b)", "a\tb"},
        {R"(pH\'4z 3)", "pH 3"}, // one digit no hexadecimal one: the escape gives nothing
        // Line and paragraph ends written as characters break the line only; the text controls' frame
        // marks (U+FDD0, U+FDD1) are no characters of the text.
        {R"(a\'0ab\'0dc\u8233?d\u-560?e\u-559?f)", "a\u2028b\u2028c\u2028d\ufffde\ufffdf"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.rtf);
        EXPECT_EQ(shownText(QByteArray("{\\rtf1 ") + r.rtf + "}", true), QString::fromUtf8(r.text));
    }
}

// A character escape of no hexadecimal digits is dropped; a "plain" inside a hidden group keeps it
// hidden.
TEST(RichText, BadEscapesAreDroppedAndHiddenGroupsStayHidden) {
    EXPECT_EQ(shownText(R"({\rtf1{\info{\title Hidden\plain  title}}pH\'zz 3, caf\'e9})"),
              QString::fromUtf8("pH 3, caf\u00e9"));
}

// The characters after a \u escape stand in for it in readers without Unicode and are skipped,
// also when they are \'hh escapes themselves; \uc sets how many there are.
TEST(RichText, UnicodeEscapesSkipTheirStandInCharacters) {
    EXPECT_EQ(shownText(R"({\rtf1 Caf\u233\'e9 at \u8364\'80 5, {\uc2 pH 2\u8211\'96\'963}, 4?})"),
              QString::fromUtf8("Caf\u00e9 at \u20ac 5, pH 2\u20133, 4?"));
    // "plain" ends the emphasis, not the count of stand-ins.
    EXPECT_EQ(shownText(R"({\rtf1 {\uc2\b\plain pH 2\u8211\'96\'963}})"), QString::fromUtf8("pH 2\u20133"));
    // "uc0": no stand-ins, the next character is text; a negative count is none either.
    EXPECT_EQ(shownText(R"({\rtf1 {\uc0 5 \u181 m} {\uc-1 40 \u176 C}})"),
              QString::fromUtf8("5 \u00b5m 40 \u00b0C"));
}

// Each emphasis, size and colour word of a glossary reaches the page the edit shows, and ends where
// its group, its "0" form or "plain" ends it. Colour table entries are red, green and blue from 0 each:
// an entry gives only what it names (a tint word beside them changes none); entry 0 and entries beyond
// the table leave the text uncoloured.
TEST(RichText, EmphasisSizeAndColourReachThePage) {
    const QByteArray rtf =
        R"({\rtf1{\colortbl;\red0\green128\blue0\ctint255;\blue255;\red17\green164\blue222;\green255;})"
        R"({\b Bold}Upright \b Thick\b0 Thin {\i Slanted}Straight {\ul Under\ulnone Over}{\ul Lined\ul0 Bare})"
        R"({\fs20 Ten}{\fs0 Twelve}{\b\i\ul\fs40 All\plain None})"
        R"(\cf1 Green\cf2 Blue\cf3 Teal\cf4 Lime\cf0 Automatic\cf5 Beyond})";
    toolkit::RichEdit edit;
    edit.loadBytes(rtf);
    const struct {
        const char* word;
        bool bold, italic, underline;
        double points;
        const char* colour; // "" when the text keeps the edit's own colour
    } rows[] = {
        {"Bold", true, false, false, 12, ""},
        {"Upright", false, false, false, 12, ""},
        {"Thick", true, false, false, 12, ""},
        {"Thin", false, false, false, 12, ""},
        {"Slanted", false, true, false, 12, ""},
        {"Straight", false, false, false, 12, ""},
        {"Under", false, false, true, 12, ""},
        {"Over", false, false, false, 12, ""},
        {"Lined", false, false, true, 12, ""},
        {"Bare", false, false, false, 12, ""},
        {"Ten", false, false, false, 10, ""},
        {"Twelve", false, false, false, 12, ""},
        {"All", true, true, true, 20, ""},
        {"None", false, false, false, 12, ""},
        {"Green", false, false, false, 12, "#008000"},
        {"Blue", false, false, false, 12, "#0000ff"},
        {"Teal", false, false, false, 12, "#11a4de"},
        {"Lime", false, false, false, 12, "#00ff00"},
        {"Automatic", false, false, false, 12, ""},
        {"Beyond", false, false, false, 12, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.word);
        const QTextCursor found =
            edit.document()->find(QString::fromLatin1(r.word), 0, QTextDocument::FindCaseSensitively);
        ASSERT_FALSE(found.isNull());
        const QTextCharFormat format = found.charFormat();
        EXPECT_EQ(format.fontWeight() >= QFont::Bold, r.bold);
        EXPECT_EQ(format.fontItalic(), r.italic);
        EXPECT_EQ(format.fontUnderline(), r.underline);
        EXPECT_EQ(format.fontPointSize(), r.points);
        EXPECT_EQ(colourOf(format), QString::fromLatin1(r.colour));
    }
}

// Where a \u escape is followed by a group's end or a control word instead of its stand-in, nothing
// of those is skipped: the group still ends there and the paragraph still breaks.
TEST(RichText, AUnicodeEscapeWithoutItsStandInSkipsNothingThatFollows) {
    toolkit::RichEdit edit;
    edit.loadBytes(R"({\rtf1 {\b A\u8212}B\u8212\par C})");
    EXPECT_EQ(edit.toPlainText(), QString::fromUtf8("A\u2014B\u2014\nC"));
    const QTextCursor b = edit.document()->find("B");
    ASSERT_FALSE(b.isNull());
    EXPECT_LT(b.charFormat().fontWeight(), QFont::Bold);
}

// A memo's lines are the lines the user sees in it: none in an empty memo, an empty one where a line
// is left blank.
TEST(Memo, LinesAreTheLinesShown) {
    const struct {
        const char* text;
        QStringList lines;
    } rows[] = {
        {"", {}},
        {"1.52", {"1.52"}},
        {"1.52\n3.07", {"1.52", "3.07"}},
        {"\n3.07", {"", "3.07"}},
        {"1.52\n", {"1.52", ""}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        toolkit::Memo memo;
        memo.setPlainText(r.text);
        EXPECT_EQ(memo.lines(), r.lines);
    }
}

// A paragraph longer than 2000 characters is broken into paragraphs of at most 2000, each at the last
// blank of its last quarter (after the blank) where there is one, else at 2000 characters; every
// character is kept and shorter paragraphs stay as they are.
TEST(RichText, LongParagraphsAreBrokenAtABlankOfTheirLastQuarter) {
    QByteArray words; // "dwell volume; " is 14 characters, blanks at 5 and 13 of each
    for (int i = 0; i < 200; ++i)
        words += "dwell volume; ";
    const struct {
        const char* name;
        QByteArray text;
        std::vector<int> lengths;
    } rows[] = {
        {"2000 characters", QByteArray(2000, 'x'), {2000}},
        {"2001 characters", QByteArray(2001, 'x'), {2000, 1}},
        {"5000 characters", QByteArray(5000, 'x'), {2000, 2000, 1000}},
        {"a blank at 1400, before the last quarter",
         QByteArray(1400, 'x') + ' ' + QByteArray(1100, 'x'),
         {2000, 501}},
        {"a blank at 1499, just before it", QByteArray(1499, 'x') + ' ' + QByteArray(1001, 'x'), {2000, 501}},
        {"a blank at 1600, in the last quarter",
         QByteArray(1600, 'x') + ' ' + QByteArray(900, 'x'),
         {1601, 900}},
        {"words: the last blank before 2000 is at 1993", words, {1994, 806}},
        {"a short paragraph first", "short\n" + QByteArray(2001, 'x'), {5, 2000, 1}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        toolkit::RichEdit edit;
        edit.loadBytes(r.text);
        while (edit.loading())
            edit.showNextStep();
        std::vector<int> lengths;
        QString text;
        for (QTextBlock b = edit.document()->begin(); b.isValid(); b = b.next()) {
            lengths.push_back(static_cast<int>(b.text().size()));
            text += b.text();
        }
        EXPECT_EQ(lengths, r.lengths);
        EXPECT_EQ(text, QString::fromLatin1(r.text).remove('\n'));
    }
}

// A long document shows a step at a time, each of whole paragraphs, until their characters, 32 more
// for each run of one look and 16 more for each paragraph, reach 4096; the first step at once, with
// the load. 262,144 characters in one line are 131 paragraphs of 2000 and one of 144, each paragraph
// of one run counting 2048: two to a step. One-character lines count 49 each: 84 to a step (83 make
// 4067). Blank lines after a first one count 16 each: the first line's 49 and 253 of them reach 4097,
// and 256 make a later step. A line of alternating bold and upright characters, in rich text, is
// paragraphs of 2000 runs: one to a step. Every character shows in the end, and nothing more after.
TEST(RichText, ALongDocumentShowsInStepsOfWholeParagraphs) {
    QByteArray spans = "{\\rtf1 ";
    for (int k = 0; k < 3000; ++k)
        spans += "{\\b x}y";
    spans += "}";
    const struct {
        const char* name;
        QByteArray bytes;
        int first_paragraphs, paragraphs, steps, characters;
    } rows[] = {
        {"one line of 262,144 characters", QByteArray(262144, 'x'), 2, 132, 66, 262144},
        {"10,000 one-character lines", QByteArray("x\n").repeated(10000), 84, 10000, 120, 10000},
        {"a line and 9,999 blank lines", "x" + QByteArray(10000, '\n'), 254, 10000, 40, 1},
        {"3000 bold characters between upright ones", spans, 1, 3, 3, 6000},
        {"a short document", "Dwell volume\nHold-up time", 2, 2, 1, 24},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        toolkit::RichEdit edit;
        edit.loadBytes(r.bytes);
        EXPECT_EQ(edit.document()->blockCount(), r.first_paragraphs);
        int steps = 1;
        for (; edit.loading() && steps < 1000000; ++steps) {
            const int before = edit.document()->blockCount();
            edit.showNextStep();
            EXPECT_GT(edit.document()->blockCount(), before) << "a step shows something";
        }
        EXPECT_FALSE(edit.loading());
        EXPECT_EQ(steps, r.steps);
        EXPECT_EQ(edit.document()->blockCount(), r.paragraphs);
        // The characters, without the breaks between the paragraphs.
        EXPECT_EQ(edit.document()->characterCount() - r.paragraphs, r.characters);
        edit.showNextStep();
        EXPECT_EQ(edit.document()->blockCount(), r.paragraphs) << "nothing more to show";
    }

    // Another document set in the edit ends the steps: nothing of the one loaded before goes into it.
    toolkit::RichEdit edit;
    edit.loadBytes(QByteArray(262144, 'x'));
    ASSERT_TRUE(edit.loading());
    edit.setDocument(new QTextDocument(&edit));
    edit.showNextStep();
    EXPECT_FALSE(edit.loading());
    EXPECT_TRUE(edit.document()->isEmpty());
}

// A font size asked for beyond the largest word processors set, 1638 points (3276 half points), is
// shown at 1638 points; smaller sizes stay as asked.
TEST(RichText, FontSizesStopAtTheLargestWordProcessorsSet) {
    const struct {
        const char* size;
        double points;
    } rows[] = {
        {"\\fs20", 10},      {"\\fs3275", 1637.5},  {"\\fs3276", 1638},
        {"\\fs3277", 1638},  {"\\fs4000", 1638},    {"\\fs20000", 1638},
        {"\\fs65535", 1638}, {"\\fs1000000", 1638}, {"\\fs99999999", 1638},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.size);
        const toolkit::RichText page = toolkit::readRtf(QByteArray("{\\rtf1") + r.size + " W\\line W}");
        ASSERT_EQ(page.size(), 1u);
        ASSERT_EQ(page[0].runs.size(), 1u);
        EXPECT_EQ(page[0].runs[0].look.fontPointSize(), r.points);
    }
}

// A Unicode escape names a character of 16 bits, above U+7FFF as a negative number: 0 and numbers
// beyond (above 65535, below -32768) show the replacement character U+FFFD, as does a NUL character
// written as a byte; the characters next to them and the escapes within the range keep theirs.
TEST(RichText, EscapesOfNoCharacterShowTheReplacementCharacter) {
    const struct {
        const char* rtf;
        const char* text; // UTF-8
    } rows[] = {
        {R"(a\u0?b)", "a\ufffdb"},     {R"(a\u-0?b)", "a\ufffdb"},     {R"(a\u99999999?b)", "a\ufffdb"},
        {R"(a\u65536?b)", "a\ufffdb"}, {R"(a\u-32769?b)", "a\ufffdb"}, {R"(a\u-99999999?b)", "a\ufffdb"},
        {R"(a\'00b)", "a\ufffdb"},     {R"(a\u1?b)", "a\u0001b"},      {R"(a\u233?b)", "a\u00e9b"},
        {R"(a\u65533?b)", "a\ufffdb"}, {R"(a\u65535?b)", "a\uffffb"},  {R"(a\u-32768?b)", "a\u8000b"},
        {R"(a\u-1?b)", "a\uffffb"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.rtf);
        EXPECT_EQ(shownText(QByteArray("{\\rtf1 ") + r.rtf + "}", true), QString::fromUtf8(r.text));
    }
    // 65,536 of them show as many replacement characters: the document holds text.
    toolkit::RichEdit edit;
    edit.loadBytes("{\\rtf1\\uc0 " + QByteArray("\\u0 ").repeated(65536) + "}");
    while (edit.loading())
        edit.showNextStep();
    EXPECT_TRUE(edit.holdsText());
    QString text;
    for (QTextBlock b = edit.document()->begin(); b.isValid(); b = b.next())
        text += b.text();
    EXPECT_EQ(text, QString(65536, QChar(0xFFFD)));
}

// A file is rich text only where its text begins "{\rtf", behind a UTF-8 byte order mark where there is
// one: any other first byte before "{\rtf1 x}", and any other byte in place of one of "{\rtf", leave
// the file plain text, shown as its characters; a file that begins with another group shows its
// braces.
TEST(RichText, OnlyAFileThatBeginsAsRichTextIsReadAsRichText) {
    const struct {
        const char* name;
        QByteArray bytes;
        bool rich;
        const char* shown; // UTF-8
    } rows[] = {
        {"rich text", "{\\rtf1\\ansi hello\\par}", true, "hello\n"},
        {"behind a byte order mark", "\xEF\xBB\xBF{\\rtf1\\ansi hello\\par}", true, "hello\n"},
        {"a blank first", " {\\rtf1\\ansi hello\\par}", false, " {\\rtf1\\ansi hello\\par}"},
        {"a line end first", "\r\n{\\rtf1 hello}", false, "\n{\\rtf1 hello}"},
        {"a group of plain text", "{Dwell volume} the volume from the mixer to the column", false,
         "{Dwell volume} the volume from the mixer to the column"},
        {"a brace alone", "{", false, "{"},
        {"rich text's word in capitals", "{\\RTF1 hello}", false, "{\\RTF1 hello}"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(toolkit::looksLikeRtf(r.bytes), r.rich);
        EXPECT_EQ(shownText(r.bytes), QString::fromUtf8(r.shown));
    }
    const QByteArray rich = "{\\rtf1 x}";
    for (int c = 0; c < 256; ++c) {
        SCOPED_TRACE(c);
        const QByteArray before = static_cast<char>(c) + rich;
        EXPECT_FALSE(toolkit::looksLikeRtf(before));
        EXPECT_TRUE(shownText(before).contains("rtf1 x}"));
        for (int at = 0; at < 5; ++at) {
            QByteArray other = rich;
            if (other[at] == static_cast<char>(c))
                continue;
            other[at] = static_cast<char>(c);
            EXPECT_FALSE(toolkit::looksLikeRtf(other)) << at;
        }
    }
}

namespace {

QByteArray repeatedUpTo256KB(const QByteArray& head, const QByteArray& piece, const QByteArray& tail) {
    QByteArray bytes = head;
    while (bytes.size() + piece.size() + tail.size() <= 256 * 1024)
        bytes += piece;
    return bytes + tail;
}

} // namespace

// Text laid out 8,388,608 pixels tall held the window for good. Laid out as the glossary lays it out,
// at 570 pixels, no text stands taller than 1,000,000 pixels, and none did at the first step or after
// any other: the paragraphs that would end beyond that are left out, and a last line says so. Each of
// these was laid out taller: a font asked for at 10,000 points (shown at 1638) with 545 line breaks,
// 3,831 bytes; words in fonts of 200 to 32,767 points; a quarter of a megabyte of one-character
// paragraphs at 12 points, of line breaks at 36 points and of blank plain lines. Spacing and table rows
// of 1,000 points asked for, a glossary of the shipped kind at 256 KB and one line at 500,000 points
// asked for stand within it and show whole. The text shown is the beginning of the document's; where it
// is cut, it reaches beyond 700,000 pixels (no paragraph can stand 300,000 tall). A step that never
// ended fails the test from the process it runs in.
TEST(RichText, NoTextStandsTallerThanAMillionPixels) {
    runInOwnProcess(180, [] {
        const QString note = QStringLiteral(
            "The rest of the text is not shown: it would stand more than 1,000,000 pixels tall.");
        const QByteArray words = QByteArray("word ").repeated(3000);
        const QByteArray shipped_kind = "{\\b Dwell volume}\\par The volume from the point where the eluents "
                                        "meet to the column inlet. A gradient reaches the column this volume "
                                        "late.\\par\\par ";
        const struct {
            const char* name;
            QByteArray bytes;
            const char* begins;
            bool cut;
        } rows[] = {
            {"10,000 points, 545 line breaks",
             "{\\rtf1\\fs20000 " + QByteArray("W\\line ").repeated(545) + "}", "W\u2028W\u2028", true},
            {"2000 points, 3,000 words", "{\\rtf1\\fs4000 " + words + "}", "word word", true},
            {"500 points, 3,000 words", "{\\rtf1\\fs1000 " + words + "}", "word word", true},
            {"200 points, 20,000 words", "{\\rtf1\\fs400 " + QByteArray("word ").repeated(20000) + "}",
             "word word", true},
            {"32,767.5 points, 3,000 words", "{\\rtf1\\fs65535 " + words + "}", "word word", true},
            {"one-character paragraphs at 12 points", repeatedUpTo256KB("{\\rtf1\\fs24 ", "x\\par ", "}"),
             "xx", true},
            {"line breaks at 36 points", repeatedUpTo256KB("{\\rtf1\\fs72 ", "x\\line ", "}"),
             "x\u2028x\u2028", true},
            {"blank plain lines", "x" + QByteArray(256 * 1024 - 1, '\n'), "x", true},
            {"1,000 points of spacing asked for",
             "{\\rtf1\\sb20000\\sa20000\\sl20000\\slmult0 " + QByteArray("x\\par ").repeated(1000) + "}",
             "xx", false},
            {"table rows 1,000 points high",
             "{\\rtf1 " + QByteArray("\\trowd\\trrh20000\\cellx500 x\\cell\\row ").repeated(1000) + "}", "xx",
             false},
            {"the shipped kind", repeatedUpTo256KB("{\\rtf1\\fs20 ", shipped_kind, "}"), "Dwell volume",
             false},
            {"500,000 points asked for", "{\\rtf1\\fs1000000 W\\line W}", "W\u2028W", false},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            ASSERT_LE(r.bytes.size(), 256 * 1024);
            toolkit::RichEdit edit;
            edit.resize(910, 584);
            edit.setWrapWidth(570);
            // How far down the text ends, above the note that may follow it.
            const auto textEnd = [&edit, &note] {
                const QTextDocument& shown = *edit.document();
                QTextBlock last = shown.lastBlock();
                if (last.text() == note)
                    last = last.previous();
                return last.isValid() ? shown.documentLayout()->blockBoundingRect(last).bottom() : 0.0;
            };
            edit.loadBytes(r.bytes);
            EXPECT_LE(textEnd(), 1000000) << "at the first step";
            for (int step = 2; edit.loading(); ++step) {
                edit.showNextStep();
                ASSERT_LE(textEnd(), 1000000) << "at step " << step;
                ASSERT_LE(edit.document()->documentLayout()->documentSize().height(), 1000100);
            }
            const bool cut = edit.document()->lastBlock().text() == note;
            EXPECT_EQ(cut, r.cut);
            if (cut) {
                EXPECT_GT(textEnd(), 700000);
            }
            QString text;
            for (QTextBlock b = edit.document()->begin(); b.isValid() && b.text() != note; b = b.next())
                text += b.text();
            EXPECT_TRUE(text.startsWith(QString::fromUtf8(r.begins))) << text.left(20).toStdString();
        }
    });
}

TEST(RichText, EditShowsRtfOrPlainTextAndWrapsAtAWidth) {
    toolkit::RichEdit edit;
    edit.loadBytes("{\\rtf1 {\\b Resolution}: separation of two peaks.\\par}");
    EXPECT_EQ(edit.toPlainText().trimmed(), "Resolution: separation of two peaks.");
    edit.loadBytes("Dwell volume");
    EXPECT_EQ(edit.toPlainText(), "Dwell volume");
    edit.setWrapWidth(570);
    EXPECT_EQ(edit.lineWrapMode(), QTextEdit::FixedPixelWidth);
    EXPECT_EQ(edit.lineWrapColumnOrWidth(), 570);
    edit.setWrapWidth(0);
    EXPECT_EQ(edit.lineWrapMode(), QTextEdit::WidgetWidth) << "0: at the edit's own width";
    edit.moveCaretToEnd();
    EXPECT_EQ(edit.textCursor().position(), edit.document()->characterCount() - 1)
        << "the caret after the text";
    EXPECT_GT(edit.textCursor().position(), 0);
}
