// The nesting of an HTML glossary as the text controls read it: the depth, the tables and the lists at
// which a glossary is refused, and the reading of tags that a count of '<' and '>' would get wrong
// (comments, declarations, quoted attributes, capitals, tags closed in themselves, closes a tag implies).
#include "toolkit/html_nesting.h"

#include "toolkit/rtf.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

QString times(int n, const QString& piece) {
    QString out;
    out.reserve(piece.size() * n);
    for (int k = 0; k < n; ++k)
        out += piece;
    return out;
}

QString times(int n, const char* piece) {
    return times(n, QString::fromLatin1(piece));
}

// n tables, each in the one cell of the one before, each closed.
QString nestedTables(int n) {
    return times(n, "<table><tr><td>") + "x" + times(n, "</td></tr></table>");
}

// A table of `rows` rows of two cells: a term and what it means.
QString termTable(int rows) {
    return "<table>" + times(rows, "<tr><td>Dwell volume</td><td>mixer to column inlet</td></tr>") +
           "</table>";
}

// Why it is refused, in the words that tell the reason apart; "" when it is shown.
const char* const depth = "its HTML elements nest more than 128 deep";
const char* const tables = "its tables nest more than 4 deep";
const char* const cells = "its tables hold more than 4096 cells";
const char* const items = "its lists hold more than 4096 items";
const char* const styles = "its style sheets hold 512 rules";

struct row {
    const char* name;
    QString html;
    const char* refused;
};

void expectVerdicts(const std::vector<row>& rows) {
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const QString why = toolkit::htmlNestingProblem(r.html);
        if (*r.refused == '\0') {
            EXPECT_EQ(why, QString()) << why.toStdString();
        } else {
            EXPECT_TRUE(why.startsWith(QString::fromLatin1(r.refused))) << why.toStdString();
        }
    }
}

// The bounds, one step either side, and the glossaries that froze or killed the window: tables nested
// 20 deep (78 s), 3,000 deep and 4,000 unclosed rows of cells (the program died), 40,000 <b><i> (42 s),
// 20,000 <ul><li> (24 s).
TEST(HtmlNesting, TheBoundsAndTheGlossariesThatHeldTheWindow) {
    expectVerdicts({
        {"128 elements deep", times(128, "<span>") + "x", ""},
        {"129 elements deep", times(129, "<span>") + "x", depth},
        {"128 deep inside html and body", "<html><body>" + times(126, "<div>") + "x", ""},
        {"129 deep inside html and body", "<html><body>" + times(127, "<div>") + "x", depth},
        {"tables 4 deep", nestedTables(4), ""},
        {"tables 5 deep", nestedTables(5), tables},
        {"tables 20 deep", nestedTables(20), tables},
        {"tables 3000 deep", nestedTables(3000), tables},
        {"4000 unclosed rows of cells", times(4000, "<table><tr><td>") + "x", tables},
        {"40000 <b><i>", times(40000, "<b><i>") + "x", depth},
        {"20000 <ul><li>", times(20000, "<ul><li>") + "x", depth},
        {"4096 cells in one table", termTable(2048), ""},
        {"4098 cells in one table", termTable(2049), cells},
        {"4096 cells in many tables", times(2048, termTable(1)), ""},
        {"a cell spanning 4097 columns", "<table><tr><td colspan=\"4097\">x</td></tr></table>", cells},
        {"4096 list items", "<ul>" + times(4096, "<li>retention factor") + "</ul>", ""},
        {"4097 list items", "<ul>" + times(4097, "<li>retention factor") + "</ul>", items},
        // The style element and the emphases: 512 rules times 2,048 elements is 1,048,576 matches.
        {"512 rules for 2048 elements",
         "<style>" + times(512, "b{color:red}") + "</style>" + times(2047, "<b>x</b>"), ""},
        {"512 rules for 2049 elements",
         "<style>" + times(512, "b{color:red}") + "</style>" + times(2048, "<b>x</b>"), styles},
        {"braces outside a style sheet", "<p>" + times(100000, "{") + times(4096, "<b>x</b>"), ""},
        {"4097 list items in two lists", "<ol>" + times(2048, "<li>k") + "</ol><ul>" + times(2049, "<li>k"),
         items},
    });
}

// Tags as the reader reads them: a comment or declaration hides the tags up to where the reader ends
// it, a quoted attribute its '>' and '<', a tag closed in itself or one that holds nothing nests
// nothing; names are read in any case and with characters written by number; a paragraph closes what
// a paragraph before it left open, a cell its cell and an item its item.
TEST(HtmlNesting, TagsAreReadAsTheTextControlsReadThem) {
    expectVerdicts({
        {"a comment", "<p>" + times(200, "<!-- <b> -->") + "x", ""},
        {"tags in one comment", "<!--" + times(200, "<b>") + "-->x", ""},
        {"a comment without its end", "<!--" + times(200, "<b>"), ""},
        {"a comment ended by -->", "<!---->" + times(200, "<b>"), depth},
        {"\"<!--->\" ends no comment", "<!--->" + times(200, "<b>"), ""},
        {"a declaration ends at its first '>'", "<!DOCTYPE html>" + times(200, "<b>"), depth},
        {"CDATA ends at its first '>'", "<![CDATA[ a > b" + times(200, "<b>") + "]]>", depth},
        {"'>' and a close in quotes", times(129, "<b title=\"a > b </b>\">") + "x", depth},
        {"'>' and a close in single quotes", times(129, "<b title='a > b </b>'>") + "x", depth},
        {"a close in quotes after a backslash", times(129, "<b title='it\\'s </b>'>") + "x", depth},
        {"closed each time", times(200, "<b title=\"x>y\">x</b>"), ""},
        {"capitals", times(5, "<TABLE><Tr><tD>") + "x", tables},
        {"capitals closed", times(200, "<B>x</b>"), ""},
        {"a name by number", times(5, "<t&#97;ble><tr><td>") + "x", tables},
        {"closed in themselves", times(200, "<b/><span title=a/><i />") + "x", ""},
        {"elements that hold nothing", "<p>" + times(300, "<br><img src=\"data:,\"><hr>"), ""},
        {"a close of an element not open", times(200, "</b><b>x</b>"), ""},
        {"a close closes what it holds", times(100, "<div><b><i><u>x</div>"), ""},
        {"paragraphs close their inline elements", times(300, "<p><b><i>term"), ""},
        {"cells close their cell", "<table><tr>" + times(300, "<td><b>x"), ""},
        {"rows close their row", "<table>" + times(300, "<tr><td><b>x"), ""},
        {"stray cells get one table", times(300, "<td>x"), ""},
        {"items close their item", "<ul>" + times(300, "<li>x"), ""},
        {"but not an item left inside a <b>", "<ul>" + times(64, "<li><b>x"), depth},
        {"definitions close theirs", "<dl>" + times(300, "<dt><b>x<dd><i>y"), ""},
        {"items nest in lists", times(65, "<ul><li>") + "x", depth},
        {"a stray cell closes up to its row", times(300, "<td><table>") + "x", ""},
        {"tables in stray cells", times(5, "<td><table><tr>") + "x", tables},
    });
}

// A rich-text glossary's groups nest as deep as its author likes: the page made of it is paragraphs of
// spans, never deeper.
TEST(HtmlNesting, ARichTextPageNestsNothingWhateverItsGroups) {
    for (int groups : {1000, 100000}) {
        SCOPED_TRACE(groups);
        const QByteArray rtf = "{\\rtf1 " + QByteArray(groups, '{') + "\\b Dwell volume" +
                               QByteArray(groups, '}') + "\\par " + QByteArray(groups, '{') + "\\i unclosed";
        const QString page = toolkit::rtfToHtml(rtf);
        EXPECT_EQ(toolkit::htmlNestingProblem(page), QString());
        EXPECT_TRUE(page.contains("Dwell volume"));
        EXPECT_TRUE(page.contains("unclosed"));
    }
}

} // namespace
