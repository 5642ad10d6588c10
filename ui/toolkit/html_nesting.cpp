// The nesting of an HTML glossary as the text controls' reader builds it: the same reading of tags,
// words, quotes, comments and declarations, the same closes it implies and the rows and tables it puts
// round a stray cell, kept as a stack of the elements open at each point. The stack never grows past
// the deepest nesting allowed, so one reading of the text takes time in proportion to its length.
#include "toolkit/html_nesting.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace toolkit {
namespace {

// The elements whose place the reader decides by rule; every other one nests where it is opened.
enum class Tag {
    other,
    body,
    head,
    p,
    li,
    ul,
    ol,
    dl,
    dd,
    dt,
    table,
    tr,
    td,
    th,
    thead,
    tbody,
    tfoot,
    caption
};

struct Kind {
    Tag tag = Tag::other;
    bool block = false;     // a block of its own, which a new paragraph does not close
    bool childless = false; // it holds nothing: closed where it is opened
};

Kind kindOf(const QString& name) {
    static const QHash<QString, Kind> known = {
        {QStringLiteral("body"), {Tag::body, true}},
        {QStringLiteral("qt"), {Tag::body, true}},
        {QStringLiteral("head"), {Tag::head}},
        {QStringLiteral("p"), {Tag::p, true}},
        {QStringLiteral("li"), {Tag::li, true}},
        {QStringLiteral("ul"), {Tag::ul, true}},
        {QStringLiteral("ol"), {Tag::ol, true}},
        {QStringLiteral("dl"), {Tag::dl, true}},
        {QStringLiteral("dd"), {Tag::dd, true}},
        {QStringLiteral("dt"), {Tag::dt, true}},
        {QStringLiteral("table"), {Tag::table}},
        {QStringLiteral("tr"), {Tag::tr}},
        {QStringLiteral("td"), {Tag::td, true}},
        {QStringLiteral("th"), {Tag::th, true}},
        {QStringLiteral("thead"), {Tag::thead}},
        {QStringLiteral("tbody"), {Tag::tbody}},
        {QStringLiteral("tfoot"), {Tag::tfoot}},
        {QStringLiteral("caption"), {Tag::caption, true}},
        {QStringLiteral("blockquote"), {Tag::other, true}},
        {QStringLiteral("center"), {Tag::other, true}},
        {QStringLiteral("div"), {Tag::other, true}},
        {QStringLiteral("h1"), {Tag::other, true}},
        {QStringLiteral("h2"), {Tag::other, true}},
        {QStringLiteral("h3"), {Tag::other, true}},
        {QStringLiteral("h4"), {Tag::other, true}},
        {QStringLiteral("h5"), {Tag::other, true}},
        {QStringLiteral("h6"), {Tag::other, true}},
        {QStringLiteral("pre"), {Tag::other, true}},
        {QStringLiteral("hr"), {Tag::other, true, true}},
        {QStringLiteral("img"), {Tag::other, false, true}},
        {QStringLiteral("br"), {Tag::other, false, true}},
        {QStringLiteral("meta"), {Tag::other, false, true}},
    };
    return known.value(name);
}

// Where an element may stand: a cell only in a row, a row only in a table or its head, body or foot,
// a definition only in a definition list. The reader closes elements until it may.
bool allowedIn(Tag tag, Tag parent) {
    switch (tag) {
    case Tag::dd:
    case Tag::dt:
        return parent == Tag::dl;
    case Tag::tr:
        return parent == Tag::table || parent == Tag::thead || parent == Tag::tbody || parent == Tag::tfoot;
    case Tag::td:
    case Tag::th:
        return parent == Tag::tr;
    case Tag::thead:
    case Tag::tbody:
    case Tag::tfoot:
    case Tag::caption:
        return parent == Tag::table;
    case Tag::body:
        return parent != Tag::head;
    default:
        return true;
    }
}

class Nesting {
public:
    explicit Nesting(QStringView html) : s_(html), len_(html.size()) { stack_.push_back({}); }

    QString problem() {
        while (pos_ < len_ && problem_.isEmpty()) {
            const QChar c = s_[pos_++];
            if (c == u'<')
                tag();
            else if (c == u'{' && styles_ > 0) // a rule of a style sheet (text opens nothing)
                ++rules_;
        }
        if (rules_ * elements_ > most_style_matches)
            fail(QStringLiteral(
                     "its style sheets hold %1 rules, each matched against its %2 elements (more than "
                     "%3 matches)")
                     .arg(rules_)
                     .arg(elements_)
                     .arg(most_style_matches));
        return problem_;
    }

private:
    struct Open {
        QString name;
        Kind kind;
    };

    bool spaceAt(qsizetype i) const { return s_[i].isSpace() && s_[i] != QChar::ParagraphSeparator; }
    void eatSpace() {
        while (pos_ < len_ && spaceAt(pos_))
            ++pos_;
    }
    bool has(char16_t c, qsizetype ahead = 0) const { return pos_ + ahead < len_ && s_[pos_ + ahead] == c; }

    // A character written by its number ("&#116;" is "t"), which may make the name of a tag; a named
    // one gives no letter of a tag's name, and its characters are read on as written.
    QString entity() {
        const qsizetype start = pos_;
        qsizetype length = 0;
        while (pos_ < len_) {
            const QChar c = s_[pos_++];
            if (c.isSpace() || pos_ - start > 9) {
                pos_ = start;
                return QStringLiteral("&");
            }
            if (c == u';')
                break;
            ++length;
        }
        QStringView name = s_.mid(start, length);
        if (name.size() > 1 && name[0] == u'#') {
            name = name.mid(1);
            int base = 10;
            if (name[0].toLower() == u'x') {
                name = name.mid(1);
                base = 16;
            }
            bool ok = false;
            uint code = name.toUInt(&ok, base);
            if (ok) {
                static constexpr char16_t windows_1252[32] = {
                    0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
                    0x2039, 0x0152, 0x008d, 0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
                    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0x009d, 0x017e, 0x0178};
                if (code >= 0x80 && code < 0xa0)
                    code = windows_1252[code - 0x80];
                return QStringView{QChar::fromUcs4(code)}.toString();
            }
        }
        pos_ = start;
        return QStringLiteral("&");
    }

    // A tag's name, an attribute's name or value: in double quotes, in single quotes (a quote after a
    // backslash does not end it) or up to a blank, '=', '<', '>' or "/>".
    QString word() {
        QString w;
        if (has(u'"')) {
            ++pos_;
            while (pos_ < len_) {
                const QChar c = s_[pos_++];
                if (c == u'"')
                    break;
                if (c == u'&')
                    w += entity();
                else
                    w += c;
            }
        } else if (has(u'\'')) {
            ++pos_;
            while (pos_ < len_) {
                const QChar c = s_[pos_++];
                if (c == u'\'' && (len_ > 1 && s_[pos_ - 2] != u'\\'))
                    break;
                w += c;
            }
        } else {
            while (pos_ < len_) {
                const QChar c = s_[pos_++];
                if (c == u'>' || (c == u'/' && has(u'>')) || c == u'<' || c == u'=' || c.isSpace()) {
                    --pos_;
                    break;
                }
                if (c == u'&')
                    w += entity();
                else
                    w += c;
            }
        }
        return w;
    }

    // The attributes of a tag; of a cell, the columns it spans.
    int attributes() {
        int span = 1;
        while (pos_ < len_) {
            eatSpace();
            if (has(u'>') || has(u'/'))
                break;
            const QString key = word().toLower();
            if (key.isEmpty())
                break;
            QString value = QStringLiteral("1");
            eatSpace();
            if (has(u'=')) {
                ++pos_;
                eatSpace();
                value = word();
            }
            if (key == QLatin1String("colspan") && !value.isEmpty()) {
                bool ok = false;
                const int columns = value.toInt(&ok);
                if (ok)
                    span = std::clamp(columns, 1, 20480);
            }
        }
        return span;
    }

    // After '<': a comment or declaration, a closing tag or an opening one.
    void tag() {
        eatSpace();
        if (has(u'!')) {
            ++pos_;
            if (has(u'-') && has(u'-', 1)) {
                const qsizetype end = s_.indexOf(u"-->", pos_ + 2);
                pos_ = end >= 0 ? end + 3 : len_;
            } else {
                skipPast(u'>');
            }
            return;
        }
        if (has(u'/')) {
            ++pos_;
            const QString name = word().toLower().trimmed();
            skipPast(u'>');
            closeTo(name);
            return;
        }
        open();
    }

    void skipPast(char16_t c) {
        while (pos_ < len_)
            if (s_[pos_++] == c)
                return;
    }

    // A closing tag closes the innermost open element of its name and all inside it; one that names no
    // open element is passed over.
    void closeTo(const QString& name) {
        if (name.isEmpty())
            return;
        for (std::size_t i = stack_.size() - 1; i >= 1; --i)
            if (stack_[i].name == name) {
                popTo(i - 1);
                return;
            }
    }

    void popTo(std::size_t top) {
        while (stack_.size() > top + 1) {
            if (stack_.back().kind.tag == Tag::table)
                --tables_;
            if (stack_.back().name == QLatin1String("style"))
                --styles_;
            stack_.pop_back();
        }
    }

    bool openAbove(Tag tag) const {
        return std::any_of(stack_.begin() + 1, stack_.end(),
                           [tag](const Open& o) { return o.kind.tag == tag; });
    }

    void push(const QString& name, Kind kind) {
        stack_.push_back({name, kind});
        if (name == QLatin1String("style"))
            ++styles_;
        if (kind.tag == Tag::table && ++tables_ > deepest_table_nesting)
            fail(QStringLiteral("its tables nest more than %1 deep (a table in a cell of a table, and so on)")
                     .arg(deepest_table_nesting));
        else if (static_cast<int>(stack_.size()) - 1 > deepest_html_nesting)
            fail(QStringLiteral("its HTML elements nest more than %1 deep (an element that is never closed "
                                "holds all that follows it)")
                     .arg(deepest_html_nesting));
    }

    void fail(const QString& why) {
        if (problem_.isEmpty())
            problem_ = why;
    }

    void open() {
        const QString name = word().toLower();
        int span = 1;
        if (pos_ < len_ && s_[pos_].isSpace())
            span = attributes();
        bool closed = false; // "<b/>": opened and closed at once
        while (pos_ < len_ && s_[pos_] != u'>') {
            if (s_[pos_] == u'/')
                closed = true;
            ++pos_;
        }
        ++pos_;
        ++elements_; // each is matched against the style sheets' rules
        if (name.isEmpty())
            return; // no element: what follows stays where it was
        const Kind kind = kindOf(name);
        // A stray cell gets a table and a row round it, a stray row a table.
        if ((kind.tag == Tag::td || kind.tag == Tag::th) && !openAbove(Tag::tr)) {
            push(QStringLiteral("table"), {Tag::table});
            push(QStringLiteral("tr"), {Tag::tr});
        } else if (kind.tag == Tag::tr && !openAbove(Tag::table)) {
            push(QStringLiteral("table"), {Tag::table});
        }
        if (!problem_.isEmpty())
            return;
        std::size_t top = stack_.size() - 1;
        // A paragraph closes the inline elements of a paragraph before it, and that paragraph.
        if (kind.tag == Tag::p) {
            std::size_t block = top;
            while (block >= 1 && !stack_[block].kind.block)
                --block;
            if (block >= 1 && stack_[block].kind.tag == Tag::p)
                top = block;
        }
        if ((kind.tag == Tag::p || kind.tag == Tag::li) && top >= 1 && stack_[top].kind.tag == kind.tag)
            --top;
        while (top >= 1 && !allowedIn(kind.tag, stack_[top].kind.tag))
            --top;
        popTo(top);
        if (kind.tag == Tag::td || kind.tag == Tag::th) {
            cells_ += span;
            if (cells_ > most_table_cells)
                fail(QStringLiteral("its tables hold more than %1 cells").arg(most_table_cells));
        }
        // An item counts where the reader puts it in a list; the cost of a list grows with the square
        // of its items.
        if (kind.tag == Tag::li && std::any_of(stack_.begin() + 1, stack_.end(), [](const Open& o) {
                return o.kind.tag == Tag::ul || o.kind.tag == Tag::ol;
            }))
            if (++items_ > most_list_items)
                fail(QStringLiteral("its lists hold more than %1 items").arg(most_list_items));
        if (!kind.childless && !closed)
            push(name, kind);
    }

    QStringView s_;
    qsizetype len_;
    qsizetype pos_ = 0;
    std::vector<Open> stack_; // [0] stands for the document round every element
    int tables_ = 0;
    int cells_ = 0;
    int items_ = 0;
    int styles_ = 0;      // style elements open
    qint64 rules_ = 0;    // rules of their style sheets
    qint64 elements_ = 0; // elements opened
    QString problem_;
};

} // namespace

QString htmlNestingProblem(QStringView html) {
    return Nesting(html).problem();
}

} // namespace toolkit
