// Reader of rich-text (.rtf) documents such as the glossary: paragraphs, bold, italic, underline,
// font sizes and colours, turned into the HTML that Qt's text controls show.
#pragma once

#include <QByteArray>
#include <QString>

namespace toolkit {

// Whether the bytes start like a rich-text document ("{\rtf").
bool looksLikeRtf(const QByteArray& bytes);

// The document as HTML. Pictures, objects, tables of fonts and styles and other hidden groups are
// left out; characters are read as Windows-1252 unless written as Unicode escapes. Malformed input
// (unbalanced braces, cut escapes) gives whatever text was read, never a failure.
QString rtfToHtml(const QByteArray& bytes);

} // namespace toolkit
