// Reader of rich-text (.rtf) documents such as the glossary: paragraphs, bold, italic, underline,
// font sizes and colours, read into the paragraphs of formatted runs that the text controls show.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>

#include <vector>

namespace toolkit {

// Characters of one paragraph in one look. A line break inside the paragraph is U+2028; the text holds
// no paragraph break.
struct TextRun {
    QString text;
    QTextCharFormat look;
};

// A paragraph: its spacing and its runs.
struct TextParagraph {
    QTextBlockFormat look;
    std::vector<TextRun> runs;
};

// A document as a text control shows it, paragraph by paragraph.
using RichText = std::vector<TextParagraph>;

// Whether a file is a rich-text document: its text begins "{\rtf", right after a UTF-8 byte order mark
// where there is one; a file that begins otherwise (with a blank, a line end or another group) is
// plain text. Every reader of a glossary asks this of the file's own bytes.
bool looksLikeRtf(const QByteArray& file);

// The largest font size a rich-text document is shown in, 1638 points, as large as word processors
// set a font: a larger size asked for (the reader takes up to 500,000 points) is shown at this one.
inline constexpr int largest_half_points = 3276;

// The document's paragraphs. Pictures, objects, tables of fonts and styles and other hidden groups are
// left out; characters are read as Windows-1252 unless written as Unicode escapes. A Unicode escape of
// 0 or beyond the 16 bits of a character (above 65535, below -32768) and a NUL character give the
// replacement character U+FFFD. Every paragraph that holds text keeps 12 pixels free above and below
// it, and a paragraph that holds none takes no room: the blank paragraphs between a glossary's entries
// set nothing apart beyond those 12 pixels. A document that ends in a blank paragraph ends in an empty
// line without that room. Malformed input (unbalanced braces, cut escapes) gives whatever text was
// read, never a failure.
RichText readRtf(const QByteArray& bytes);

} // namespace toolkit
