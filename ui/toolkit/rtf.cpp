// Rich-text reader: walks the groups and control words of the document, keeps a character format
// per group and gives each run of text in one format to the paragraph it lies in.
#include "toolkit/rtf.h"

#include "toolkit/text_encoding.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QSet>
#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace toolkit {
namespace {

// The character state of one group: '{' pushes a copy of the enclosing group's Format and '}' pops
// it, so a group's changes end with the group. The defaulted == compares every field, and text()
// uses it to decide when a run must be split.
struct Format {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int half_points = 24; // font size in half points (12 pt)
    int color = 0;        // index into the colour table, 0 = automatic
    int skip_unicode = 1; // characters that stand in for each \u escape
    bool hidden = false;  // inside a group whose text is not shown
    bool operator==(const Format&) const = default;
};

// Returns -1 for anything that is not a hex digit, which makes the \' escape drop its character.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : in_(bytes) {}

    // A base Format is pushed before reading, and endGroup never pops it, so format() always has a
    // group to return. group_start_ is true only for the word right after '{', which is how a
    // destination is recognised. A raw CR or LF is skipped, because only \par and its kin end a
    // paragraph. Every other byte is read as Windows-1252.
    RichText run() {
        stack_.push_back(Format{});
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{') {
                ++pos_;
                stack_.push_back(stack_.back());
                group_start_ = true;
            } else if (c == '}') {
                ++pos_;
                endGroup();
            } else if (c == '\\') {
                ++pos_;
                controlWord();
                group_start_ = false;
            } else if (c == '\r' || c == '\n') {
                ++pos_;
            } else {
                ++pos_;
                text(fromWindows1252(static_cast<unsigned char>(c)));
                group_start_ = false;
            }
        }
        // Ends the last paragraph even if no \par closes it. For "{\rtf1 A\par}", \par pushes "A",
        // this call finds no runs and sets last_blank_, and one empty paragraph without margins is
        // appended.
        endParagraph();
        if (last_blank_)
            page_.push_back(TextParagraph{}); // an empty line without room around it
        return std::move(page_);
    }

private:
    Format& format() { return stack_.back(); }

    // An unbalanced '}' leaves the base format in place. Any closing brace ends reading of the
    // colour table.
    void endGroup() {
        if (stack_.size() > 1)
            stack_.pop_back();
        in_color_table_ = false;
    }

    // Called just past the backslash. A non-letter is a one-character control symbol. A backslash
    // followed by a raw CR or LF ends a paragraph, as \par does.
    void controlWord() {
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            switch (c) {
            case '\\':
            case '{':
            case '}':
                text(QChar(c));
                break;
            case '~':
                text(QChar(0x00A0));
                break;
            case '_':
                text(QChar(0x2011));
                break;
            case '*':
                format().hidden = true; // a destination this reader does not know
                break;
            case '\'':
                if (pos_ + 1 < in_.size()) {
                    // Both hex digits are consumed even when one is invalid, so "\'zz" drops two
                    // bytes and no text.
                    const int hi = hexValue(in_[pos_]);
                    const int lo = hexValue(in_[pos_ + 1]);
                    pos_ += 2;
                    if (hi >= 0 && lo >= 0)
                        text(fromWindows1252(static_cast<unsigned char>(hi * 16 + lo)));
                }
                break;
            case '\r':
            case '\n':
                paragraph();
                break;
            default:
                break;
            }
            return;
        }
        // Reads the letters, then an optional '-' and digits. The value is capped at 1000000 so
        // long digit strings cannot overflow: \fs99999999 gives 1000000, and apply then cuts that
        // to largest_half_points. A lone '-' with no digits leaves has_param false. One space
        // after the word is its delimiter and is consumed.
        QByteArray word;
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_[pos_])))
            word.append(in_[pos_++]);
        bool has_param = false;
        int param = 0;
        bool negative = false;
        if (pos_ < in_.size() && in_[pos_] == '-') {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_[pos_]))) {
            has_param = true;
            param = std::min(param * 10 + (in_[pos_++] - '0'), 1000000);
        }
        if (negative)
            param = -param;
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        apply(word, has_param, param);
    }

    void apply(const QByteArray& word, bool has_param, int param) {
        static const QSet<QByteArray> hidden_groups = {"fonttbl",
                                                       "stylesheet",
                                                       "info",
                                                       "pict",
                                                       "object",
                                                       "header",
                                                       "footer",
                                                       "headerl",
                                                       "headerr",
                                                       "footerl",
                                                       "footerr",
                                                       "listtable",
                                                       "listoverridetable",
                                                       "rsidtbl",
                                                       "generator",
                                                       "xmlnstbl",
                                                       "fldinst",
                                                       "themedata",
                                                       "colorschememapping",
                                                       "datastore",
                                                       "latentstyles",
                                                       "filetbl",
                                                       "revtbl",
                                                       "pgdsctbl",
                                                       "bkmkstart",
                                                       "bkmkend"};
        Format& f = format();
        // A bare flag or a non-zero value turns it on, so \b and \b1 set bold and \b0 clears it.
        const bool on = !has_param || param != 0;
        // A listed destination is hidden only as the first word of its group: "{\info" hides the
        // group, but \info later in a group does nothing.
        if (group_start_ && hidden_groups.contains(word)) {
            f.hidden = true;
        } else if (word == "colortbl") {
            f.hidden = true;
            in_color_table_ = true;
            // The first ';' appends the entry at index 0, so \cfN indexes the table as written.
            colors_.clear(); // the first entry, before the first ';', is the automatic colour
            red_ = green_ = blue_ = 0;
        } else if (in_color_table_ && word == "red") {
            red_ = param;
        } else if (in_color_table_ && word == "green") {
            green_ = param;
        } else if (in_color_table_ && word == "blue") {
            blue_ = param;
        } else if (word == "par" || word == "sect") {
            paragraph();
        } else if (word == "line") {
            text(QChar(QChar::LineSeparator));
        } else if (word == "tab") {
            text(QChar('\t'));
        } else if (word == "plain") {
            const bool hidden = f.hidden;
            const int skip = f.skip_unicode;
            f = Format{};
            f.hidden = hidden;
            f.skip_unicode = skip;
        } else if (word == "b") {
            f.bold = on;
        } else if (word == "i") {
            f.italic = on;
        } else if (word == "ul") {
            f.underline = on;
        } else if (word == "ulnone") {
            f.underline = false;
        } else if (word == "fs" && has_param && param > 0) {
            f.half_points = std::min(param, largest_half_points);
        } else if (word == "cf" && has_param) {
            f.color = param;
        } else if (word == "uc" && has_param) {
            f.skip_unicode = std::max(param, 0);
        } else if (word == "u" && has_param) {
            // A character above U+7FFF is written as a negative number, down to -32768; 0 and numbers
            // beyond 16 bits name no character.
            const bool named = param >= -32768 && param <= 0xFFFF && param != 0;
            text(named ? QChar(static_cast<char16_t>(param < 0 ? param + 65536 : param))
                       : QChar(QChar::ReplacementCharacter));
            skipFallback(f.skip_unicode);
        } else if (word == "emdash") {
            text(QChar(0x2014));
        } else if (word == "endash") {
            text(QChar(0x2013));
        } else if (word == "bullet") {
            text(QChar(0x2022));
        } else if (word == "lquote") {
            text(QChar(0x2018));
        } else if (word == "rquote") {
            text(QChar(0x2019));
        } else if (word == "ldblquote") {
            text(QChar(0x201C));
        } else if (word == "rdblquote") {
            text(QChar(0x201D));
        }
    }

    // The characters written after a \u escape for readers without Unicode.
    void skipFallback(int count) {
        for (int i = 0; i < count && pos_ < in_.size(); ++i) {
            if (in_[pos_] == '\\' && pos_ + 1 < in_.size() && in_[pos_ + 1] == '\'')
                pos_ += 4;
            else if (in_[pos_] == '{' || in_[pos_] == '}' || in_[pos_] == '\\')
                break;
            else
                ++pos_;
        }
    }

    void text(QChar c) {
        // A break written as a character (\'0a, \u8233) breaks the line, not the paragraph: the
        // paragraphs are those of the paragraph marks.
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(QChar::ParagraphSeparator))
            c = QChar(QChar::LineSeparator);
        else if (c == QChar(0xFDD0) || c == QChar(0xFDD1) || c.isNull()) // frame marks, NUL: no text
            c = QChar(QChar::ReplacementCharacter);
        // The colour table is a hidden group, so this check must come before the hidden test. Each
        // ';' records the accumulated colour, and any other text there is dropped. Components are
        // masked to 0..255.
        if (in_color_table_) {
            if (c == QLatin1Char(';')) {
                colors_.append(QColor(red_ & 0xFF, green_ & 0xFF, blue_ & 0xFF));
                red_ = green_ = blue_ = 0;
            }
            return;
        }
        if (format().hidden)
            return;
        // A format change closes the current run. Consecutive characters in one format build up a
        // single run.
        if (!run_.isEmpty() && !(run_format_ == format()))
            flush();
        run_format_ = format();
        run_.append(c);
    }

    // A \par inside a hidden group or inside the colour table does not end a paragraph.
    void paragraph() {
        if (format().hidden || in_color_table_)
            return;
        endParagraph();
    }

    // A paragraph that holds text goes to the page; a blank one takes no room.
    void endParagraph() {
        // Flushes the pending run first so the paragraph is complete. last_blank_ records whether
        // it was empty, for the end of run().
        flush();
        last_blank_ = paragraph_.runs.empty();
        if (last_blank_)
            return;
        paragraph_.look.setTopMargin(12);
        paragraph_.look.setBottomMargin(12);
        paragraph_.look.setLayoutDirection(Qt::LeftToRight);
        // std::exchange leaves a fresh paragraph for the text that follows.
        page_.push_back(std::exchange(paragraph_, TextParagraph{}));
    }

    void flush() {
        if (run_.isEmpty())
            return;
        QTextCharFormat look;
        // Half points become points: the default 24 gives 12.
        look.setFontPointSize(run_format_.half_points / 2.0);
        if (run_format_.bold)
            look.setFontWeight(QFont::Bold);
        if (run_format_.italic)
            look.setFontItalic(true);
        if (run_format_.underline)
            look.setFontUnderline(true);
        // Index 0 means automatic colour, and an index beyond the table is ignored. In both cases
        // no foreground is set and the control's own text colour applies.
        if (run_format_.color > 0 && run_format_.color < colors_.size())
            look.setForeground(colors_[run_format_.color]);
        paragraph_.runs.push_back(TextRun{run_, look});
        run_.clear();
    }

    // Only a reference is held, so the bytes must outlive the Reader. readRtf satisfies this by
    // using the Reader within a single expression.
    const QByteArray& in_;
    qsizetype pos_ = 0;
    std::vector<Format> stack_;
    bool group_start_ = false;
    bool in_color_table_ = false;
    int red_ = 0, green_ = 0, blue_ = 0;
    // Holds a single automatic entry until a colour table is read. \colortbl clears it.
    QList<QColor> colors_{QColor()};
    QString run_;
    Format run_format_;
    TextParagraph paragraph_;
    bool last_blank_ = false; // the paragraph ended last held no text
    RichText page_;
};

} // namespace

bool looksLikeRtf(const QByteArray& file) {
    // textBody drops a UTF-8 byte order mark and trailing NUL bytes. A file with a UTF-16 or
    // UTF-32 mark yields an empty body and so is never taken as rich text.
    return textBody(file).startsWith("{\\rtf");
}

RichText readRtf(const QByteArray& bytes) {
    // A fresh Reader for each call; run() moves the finished paragraphs out.
    return Reader(bytes).run();
}

} // namespace toolkit
