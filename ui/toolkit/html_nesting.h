// How an HTML glossary nests, read as the rich-text reader of the text controls reads it (tags that are
// never closed, closes it implies, a table inside a cell, lists), to refuse one that would hold the
// window: building a document costs more than in proportion to its nesting, and laying out a table
// inside a table doubles the work of its cells at every level.
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace toolkit {

// The deepest nesting and the largest tables and lists the window lays out at once. Measured on the
// text controls: elements nested 8,000 deep took half a second to read and 80,000 deep a minute; tables
// nested 12 deep took a quarter of a second to lay out, 14 deep a second and a half, 20 deep over a
// minute, and 3,000 deep overran the program's stack; a table of 8,192 cells took most of a second and
// one of 20,000 cells two; a list of 10,000 items took three seconds to read, twelve lists of 4,096
// items six. At these bounds a glossary of 256 KB opens in well under a second.
inline constexpr int deepest_html_nesting = 128; // elements inside one another
inline constexpr int deepest_table_nesting = 4;  // tables inside a cell of another table
inline constexpr int most_table_cells = 4096;    // in all tables together, a cell counted by its columns
inline constexpr int most_list_items = 4096;     // in all lists together
// The rules of the style sheets written into the glossary, times its elements: the reader matches
// every rule against every element (8,000 rules for 2,000 elements took 1.7 s, and 2,000 rules that
// each applied to 2,000 elements 1.3 s).
inline constexpr qint64 most_style_matches = 1024 * 1024;

// Why the HTML text cannot be laid out at once, in words for the user ("its tables nest more than 4
// deep"); empty when it can. Reads the text once, in time proportional to its length.
QString htmlNestingProblem(QStringView html);

} // namespace toolkit
