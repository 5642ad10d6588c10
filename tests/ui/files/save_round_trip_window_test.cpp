// Whatever the page takes, a save writes and a load reads back: a translation saved under a title and
// the default method, each read again by the program started afresh, show the page they were saved
// from. A method whose text a load would refuse is not saved, and the save says why.
#include "../main/page_figures.h"
#include "files_fixture.h"
#include "library_text.h"
#include "walk_seeds.h"

#include "base/number_format.h"
#include "files/library_state.h"
#include "lc/named_compounds.h"
#include "text/parse_status.h"

#include "toolkit/busywait.h"
#include "toolkit/combobox.h"
#include "toolkit/radiobutton.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

class SaveRoundTrip : public FilesTest {
protected:
    // The program started in its data folder, whose phase "Vantor C18" has the one library `library`
    // (none when empty), and shown.
    void startShown(const std::string& library = {}) {
        emptyFolder();
        if (!library.empty()) {
            writeDataFile("edge.mlc", library.c_str());
            writeDataFile(files::phase_list_file, "Vantor C18\n");
        }
        restartShown();
    }
    // The program started as it is shipped: its data folder holds the phase list and the
    // demonstration library.
    void startShipped() {
        emptyFolder();
        for (const char* name : {"lcphases.txt", "Vantor C18 demonstration.mlc"}) {
            QFile shipped(QStringLiteral(SOURCE_DIR "/data/") + QString::fromLatin1(name));
            ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
            writeDataFile(name, shipped.readAll());
        }
        restartShown();
    }
    // The program started again on the data folder as it is, and shown.
    void restartShown() {
        window.reset();
        QDir::setCurrent(folder());
        messages.clear();
        startInDataFolder();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }

    // The peak table as the user reads it, a line a peak: number, name, tR, Rs, pw.
    std::string peakTable() {
        std::string out;
        for (const std::vector<QString>& row : peakTableRows(*window)) {
            for (const QString& cell : row)
                out += cell.toStdString() + " | ";
            out += "\n";
        }
        return out;
    }

    // "Save as Program Default Settings", Yes.
    void saveDefaults() {
        click(f().pfcorg);
        click(f().psavedefault);
    }

    std::string messagesText() const {
        std::string out;
        for (const QString& m : messages)
            out += m.toStdString() + "\n";
        return out;
    }
};

// The user's sequence: 1051 min typed as the first gradient time, saved as "Long1051" and loaded after
// a new start; then the same method saved as the program's default settings and the program started
// again. The retention time of the peak of interest follows the gradient's end to 1051 min, which the
// method text was once read with only up to 1050 min: the saves were confirmed and never opened again.
TEST_F(SaveRoundTrip, AFirstGradientTimeOf1051MinutesSavesAndLoads) {
    startShown();
    typeAndTab(f().pramp11, QStringLiteral("1051"));
    ASSERT_EQ(f().pramp11->text().trimmed(), "1051");
    saveAs(QStringLiteral("Long1051"));
    ASSERT_EQ(titles(), std::vector<std::string>{"Long1051"});
    EXPECT_EQ(messagesText(), "");

    restartShown();
    click(f().llib1);
    EXPECT_EQ(messagesText(), "");
    EXPECT_EQ(f().ltitle->caption(), "Long1051");
    EXPECT_EQ(f().pramp11->text().trimmed(), "1051");
    EXPECT_EQ(f().epa->text().trimmed(), "1051.00");

    saveDefaults();
    EXPECT_EQ(messagesText(), "");
    restartShown();
    EXPECT_EQ(messagesText(), "");
    EXPECT_EQ(f().pramp11->text().trimmed(), "1051");
    EXPECT_EQ(f().epa->text().trimmed(), "1051.00");
}

// The user's sequence: Refresh Libraries, 2000 min typed as the first gradient time, then 998, 999, 1000
// or 1001 min typed as the Compound Retention Time; the translation saved under a title and loaded after
// a new start, then saved as the program's default settings and the program started again. A typed 999
// showed 1000.00 and a typed 1000 was worked out at 999 min: 1000 stood for a time not set. By hand,
// every compound has eluted by then, so the peak moves with the hold-up times, (100 × 3.0²) /
// (150 × 4.6²) / 0.58 = 0.488886 min a minute: 998 → 487.91, 999 → 488.40, 1000 → 488.89 and
// 1001 → 489.37 min. A first gradient time of 999 or 1000 min puts the time on 999.00 or 1000.00 min.
// A translation and a default method saved before, holding 1000 for a time never set, still mean it:
// 1000.00 shown, worked out at 999 min, until a time is typed or the end of the run moves.
TEST_F(SaveRoundTrip, ACompoundRetentionTimeOf999Or1000MinutesIsUsedAsTyped) {
    const struct {
        const char* typed;
        const char* shown;
        const char* translated;
    } cases[] = {{"998", "998.00", "487.91"},
                 {"999", "999.00", "488.40"},
                 {"1000", "1000.00", "488.89"},
                 {"1001", "1001.00", "489.37"}};
    const auto expectTime = [this](const char* when, const char* shown, const char* translated) {
        SCOPED_TRACE(when);
        EXPECT_EQ(f().epa->text().trimmed().toStdString(), shown);
        EXPECT_EQ(f().epb->text().trimmed().toStdString(), translated);
    };
    startShipped();
    window->prefreshlibClick(f().prefreshlib);
    typeAndTab(f().pramp11, QStringLiteral("2000"));
    for (const auto& c : cases) { // one after another: a time typed leaves the range as it was
        typeAndTab(f().epa, QString::fromLatin1(c.typed));
        expectTime(c.typed, c.shown, c.translated);
    }

    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        startShipped();
        window->prefreshlibClick(f().prefreshlib);
        typeAndTab(f().pramp11, QStringLiteral("2000"));
        typeAndTab(f().epa, QString::fromLatin1(c.typed));
        expectTime("typed", c.shown, c.translated);
        saveAs(QStringLiteral("Peak at %1 min").arg(QString::fromLatin1(c.typed)));

        restartShown();
        click(f().llib1);
        EXPECT_EQ(messagesText(), "");
        EXPECT_EQ(f().pramp11->text().trimmed(), "2000");
        expectTime("saved and loaded", c.shown, c.translated);
        saveDefaults();
        restartShown();
        EXPECT_EQ(messagesText(), "");
        expectTime("the default method at a new start", c.shown, c.translated);
    }

    startShipped();
    window->prefreshlibClick(f().prefreshlib);
    typeAndTab(f().pramp11, QStringLiteral("999"));
    expectTime("first gradient time 999", "999.00", "488.40");
    typeAndTab(f().pramp11, QStringLiteral("1000"));
    expectTime("first gradient time 1000", "1000.00", "488.89");

    // The same translation as an earlier save wrote it, its time never set.
    saveAs(QStringLiteral("Earlier"));
    saveDefaults();
    for (const char* name : {files::saved_solutions_file, files::default_method_file}) {
        QByteArray bytes = bytesOf(name);
        ASSERT_EQ(bytes.count("<org_ret_time>1000.0<"), 1) << name;
        bytes.replace("<org_ret_time>1000.0<", "<org_ret_time>1000<");
        QFile file(QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    restartShown();
    EXPECT_EQ(messagesText(), "");
    expectTime("an earlier default method at a new start", "1000.00", "488.40");
    click(f().llib1);
    EXPECT_EQ(f().ltitle->caption(), "Earlier");
    expectTime("an earlier save loaded", "1000.00", "488.40");
    // Typed, or put on the end of a gradient or isocratic run that comes to 1000 min, the time is set.
    typeAndTab(f().epa, QStringLiteral("1000"));
    expectTime("1000 typed over it", "1000.00", "488.89");
    click(f().llib1);
    expectTime("loaded again", "1000.00", "488.40");
    typeAndTab(f().pramp11, QStringLiteral("1001"));
    typeAndTab(f().pramp11, QStringLiteral("1000"));
    expectTime("first gradient time 1001, then 1000", "1000.00", "488.89");
    click(f().llib1);
    click(f().risocratic);
    expectTime("isocratic", "1000.00", "488.40");
    typeAndTab(f().pramp10, QStringLiteral("1001"));
    typeAndTab(f().pramp10, QStringLiteral("1000"));
    expectTime("isocratic run 1001, then 1000 min", "1000.00", "488.89");
}

// The user's sequence: 7.456 %B typed as the first level, Tab; 2 levels typed, Tab, and the caret is
// back in the first %B, which shows 7.46; the translation saved as "Shown" and loaded after a new
// start, then saved as the program's default settings and the program started again. The page was
// worked out for 7.456 %B; leaving the field unchanged for the title editor once wrote 7.46 into the
// method, and the reopened method put two peaks 0.001 min earlier than the saved page (2.435 and
// 4.357 min read 2.434 and 4.356).
TEST_F(SaveRoundTrip, AFirstPercentBHeldToMoreFiguresThanShownSavesAsThePageShowsIt) {
    startShipped();
    typeAndTab(f().pres11, QStringLiteral("7.456"));
    typeAndTab(f().elclevels, QStringLiteral("2"));
    ASSERT_EQ(QApplication::focusWidget(), f().pres11) << "the caret comes back to the first %B";
    ASSERT_EQ(f().pres11->text().trimmed(), "7.46");
    const std::string peaks = peakTable();
    ASSERT_NE(peaks, "");

    saveAs(QStringLiteral("Shown"));
    ASSERT_EQ(titles(), std::vector<std::string>{"Shown"});
    EXPECT_EQ(messagesText(), "");
    EXPECT_EQ(peakTable(), peaks) << "the save changed the page";

    restartShown();
    click(f().llib1);
    EXPECT_EQ(messagesText(), "");
    EXPECT_EQ(peakTable(), peaks);
    EXPECT_EQ(f().pres11->text().trimmed(), "7.46");

    click(f().pres11); // the caret in the first %B again, left for the default settings
    saveDefaults();
    EXPECT_EQ(messagesText(), "");
    restartShown();
    EXPECT_EQ(messagesText(), "");
    EXPECT_EQ(peakTable(), peaks);
    EXPECT_EQ(f().pres11->text().trimmed(), "7.46");
}

// The user's sequence: a number of injections typed with a sign, a trailing point or leading zeros, or
// pasted in exponent form, then Tab; the translation saved as "Injections" and loaded after a new
// start. The field kept the text as typed until the method was reopened; the method counts 5 and 100
// injections, and the field shows them so as soon as it is left, and again after the load, as does
// the flow-calculator page's count.
TEST_F(SaveRoundTrip, TheInjectionCountShowsAsTheMethodCountsItOnceLeft) {
    const struct {
        const char* entered;
        bool pasted; // no key types an "e"
        const char* shown;
    } rows[] = {{"+5", false, "5"}, {"5.", false, "5"}, {"00005", false, "5"}, {"1e+2", true, "100"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.entered);
        startShown();
        toolkit::Edit* field = f().eno_injections;
        if (r.pasted) {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(r.entered));
            QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Tab);
        } else {
            typeAndTab(field, QString::fromLatin1(r.entered));
        }
        EXPECT_EQ(field->text().toStdString(), r.shown);
        EXPECT_EQ(f().einjections2->text().toStdString(), r.shown);
        saveAs(QStringLiteral("Injections"));
        ASSERT_EQ(titles(), std::vector<std::string>{"Injections"});
        restartShown();
        click(f().llib1);
        EXPECT_EQ(messagesText(), "");
        EXPECT_EQ(f().eno_injections->text().toStdString(), r.shown);
        EXPECT_EQ(f().einjections2->text().toStdString(), r.shown);
    }
}

// A method whose text a load would refuse (here a named compound's ln k beyond the million a saved
// translation keeps, as no field gives it) is saved neither as a translation nor as the default: each
// save says which value and writes nothing, and the title names the method it named before.
TEST_F(SaveRoundTrip, AMethodThatWouldNotReadBackIsNotSaved) {
    startShown();
    saveAs(QStringLiteral("Kept"));
    ASSERT_EQ(titles(), std::vector<std::string>{"Kept"});
    const QByteArray list = bytesOf(files::saved_solutions_file);
    ASSERT_GE(named_compounds.count, 1);
    named_compounds.ln_k0[1] = 2e6;

    saveAs(QStringLiteral("Beyond"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith("The translation \"Beyond\" has not been saved: the ln k at 0 %B of a "
                                       "named compound, \"2000000\""))
        << messages[0].toStdString();
    EXPECT_EQ(bytesOf(files::saved_solutions_file), list);
    EXPECT_EQ(titles(), std::vector<std::string>{"Kept"});
    EXPECT_EQ(f().ltitle->caption(), "Kept");

    saveDefaults();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[1].startsWith("The default method (\"default mt.ldr\") has not been saved"))
        << messages[1].toStdString();
    EXPECT_FALSE(QFile::exists(QString::fromLatin1(files::default_method_file)));
    EXPECT_TRUE(f().pgraph->isEnabled());
    EXPECT_FALSE(f().ppdefault->isVisible());
}

// A library whose header lies at the edges of what the library reader takes: a 2000 x 100 mm column of
// 49000 µm particles (490 times its bore) or a 1 x 0.1 mm one of 0.01 µm, -30 to 200 °C, 1000 mL of
// dwell volume and 5 mL of detector, reference gradients of 4000 min at a first flow of 0.01 or
// 10000 mL/min. The dead time of the long, wide column at 0.01 mL/min is 942478 min.
std::string edgeLibrary(unsigned pick) {
    using library_text::neutrals;
    using library_text::replaced;
    static const char* const columns[] = {"2000,100,49000", "1,0.1,0.01", "150,4.6,5"};
    static const char* const temperatures[] = {"2,-30,200\n", "1,200\n", "1,-30\n"};
    static const char* const counts[] = {"2,2,1000,5", "2,2,0,0"};
    static const char* const first[] = {"4000,0,0.01\n0,100,1000", "4000,5,10000\n4000,95,0.05",
                                        "0.01,0,1\n0,100,1"};
    std::string text = replaced(neutrals, "150,4.6,5", columns[pick % 3]);
    text = replaced(text, "1,30\n", temperatures[(pick / 3) % 3]);
    text = replaced(text, "2,2,0.5,0.01", counts[(pick / 9) % 2]);
    text = replaced(text, "20,5,1\n0,95,1", first[(pick / 18) % 3]);
    return replaced(text, "60,5,1\n0,95,1", "4000,0,10000\n4000,100,1000");
}

class SaveRoundTripWalk : public SaveRoundTrip {
protected:
    std::mt19937 rng;
    std::vector<std::string> steps;

    unsigned below(unsigned n) { return static_cast<unsigned>(rng() % n); }

    // A control the user can reach: shown, enabled and not lying under another panel.
    bool reachable(QWidget* w) { return w->isEnabled() && reachableOnPage(w, window.get()); }
    // The open number fields of the method panel: both programs, the columns, flows and volumes.
    std::vector<toolkit::Edit*> openFields() {
        std::vector<toolkit::Edit*> out;
        for (toolkit::Edit* e : f().pmtmain->findChildren<toolkit::Edit*>())
            if (reachable(e) && !e->isReadOnly() && !f().pmySurm->isAncestorOf(e) && e != f().etitle)
                out.push_back(e);
        return out;
    }

    // A value across and at the bounds the fields take: the ends of the column, volume, flow, time,
    // %B and temperature ranges, just past them, or a number between.
    QString someValue() {
        static const char* const edges[] = {
            "0",    "0.0001", "0.001", "0.01", "0.05",  "0.1",   "0.999", "1",    "2",
            "3",    "5",      "10",    "14",   "25",    "35",    "40",    "99",   "100",
            "101",  "200",    "240",   "490",  "500",   "1000",  "1050",  "1051", "2000",
            "2254", "4000",   "4001",  "9999", "10000", "49000", "-30",   "-60",  "100000"};
        if (below(2) == 0)
            return QString::fromLatin1(edges[below(std::size(edges))]);
        const int decimals = static_cast<int>(below(4));
        return QString::number((1 + below(40000)) / std::pow(10.0, decimals), 'f', decimals);
    }

    // The figures the page shows: a control of which no more than an edge lies in view (the top
    // line of the second program row beneath the one row of an isocratic method) shows no figure.
    PageFigures figuresInView() {
        PageFigures page = pageFigures(*window);
        for (auto at = page.shown.begin(); at != page.shown.end();) {
            const auto* w = window->findChild<QWidget*>(QString::fromStdString(at->first));
            at = w && !centreInView(w) ? page.shown.erase(at) : std::next(at);
        }
        return page;
    }
    bool centreInView(const QWidget* w) const {
        QRect seen = w->rect();
        const QPoint centre = seen.center();
        QPoint origin; // the control's corner in the coordinates of the parent reached
        for (const QWidget* at = w; at != window.get() && at->parentWidget(); at = at->parentWidget()) {
            origin += at->pos();
            seen = seen.intersected(at->parentWidget()->rect().translated(-origin));
        }
        return seen.contains(centre);
    }

    // A field that keeps the text as typed ("3186.0" injections) and shows it as the load writes it
    // ("3186") reads the same number back.
    static bool sameNumber(const PageFigures& a, const PageFigures& b, const std::string& difference) {
        const std::string name = difference.substr(0, difference.find(':'));
        const auto x = engine::parse_number(engine::trimmed(a[name.c_str()]));
        const auto y = engine::parse_number(engine::trimmed(b[name.c_str()]));
        return x && y && *x == *y;
    }

    std::string step() {
        const unsigned kind = below(12);
        if (kind == 0) {
            toolkit::RadioButton* r = below(2) == 0 ? f().risocratic : f().rgradient;
            if (!reachable(r))
                return "no switch";
            click(r);
            return "click " + r->objectName().toStdString();
        }
        if (kind == 1 && reachable(f().elclevels)) {
            const QString levels = QString::number(2 + below(7));
            typeAndTab(f().elclevels, levels);
            return "type \"" + levels.toStdString() + "\" into elclevels";
        }
        const auto fields = openFields();
        if (fields.empty())
            return "no open field";
        toolkit::Edit* field = fields[below(static_cast<unsigned>(fields.size()))];
        const QString value = someValue();
        typeAndTab(field, value);
        return "type \"" + value.toStdString() + "\" into " + field->objectName().toStdString();
    }

    // The caret passed through fields without a key typed: a click into an open field, then Tab one to
    // three times, each leaving a field as it was; the method and the page stay as they were.
    std::string passThrough(std::mt19937& passes) {
        const auto fields = openFields();
        if (fields.empty())
            return "no open field to pass through";
        toolkit::Edit* field = fields[passes() % fields.size()];
        const unsigned tabs = 1 + passes() % 3;
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
        for (unsigned k = 0; k < tabs && QApplication::focusWidget(); ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return "click into " + field->objectName().toStdString() + " and press Tab " + std::to_string(tabs) +
               " times, typing nothing";
    }

    // The page as the user leaves it, a save by `save`, the program started again, the method loaded
    // by `load`: no message, and every figure as it was.
    void walk(std::uint32_t seed, int length, const std::function<void()>& save,
              const std::function<void()>& load) {
        rng.seed(seed);
        steps.clear();
        const unsigned library = below(54);
        startShown(edgeLibrary(library));
        steps.push_back("start with edge library " + std::to_string(library));
        toolkit::setMessageHook([this](toolkit::MessageKind, const QString& text) {
            messages.push_back(text);
            return toolkit::Choice::Yes;
        });
        // The passes draw on their own series, so that a seed types what it typed without them.
        std::mt19937 passes(seed ^ 0x5bd1e995u);
        for (int i = 0; i < length; ++i) {
            steps.push_back(step());
            if (passes() % 3 == 0)
                steps.push_back(passThrough(passes));
        }
        // Before the save the caret passes once through every open field, typing nothing, as a user
        // checks the page: a field whose method value has more figures than it shows is left as it
        // was just before the save.
        if (const auto fields = openFields(); !fields.empty()) {
            QTest::mouseClick(fields.front(), Qt::LeftButton, {}, QPoint(4, fields.front()->height() / 2));
            for (std::size_t k = 0; k < fields.size() && QApplication::focusWidget(); ++k)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            steps.push_back("click into " + fields.front()->objectName().toStdString() + " and press Tab " +
                            std::to_string(fields.size()) + " times, typing nothing");
        }
        messages.clear();
        const PageFigures before = figuresInView();
        save();
        std::vector<std::string> found;
        for (const QString& m : messages)
            found.push_back("message on saving: " + m.toStdString());
        // What the method holds beyond the page shows when the elution switches: the saved page and
        // the loaded one each switch once more and must still agree.
        const bool to_gradient = f().risocratic->isChecked();
        const std::string switched = to_gradient ? "rgradient" : "risocratic";
        click(to_gradient ? f().rgradient : f().risocratic);
        const PageFigures before_switch = figuresInView();
        restartShown();
        load();
        for (const QString& m : messages)
            found.push_back("message on loading: " + m.toStdString());
        const PageFigures loaded = figuresInView();
        for (const std::string& d : before.differences(loaded))
            if (!sameNumber(before, loaded, d))
                found.push_back("reads back otherwise: " + d.substr(0, 300));
        if (found.empty()) {
            click(to_gradient ? f().rgradient : f().risocratic);
            const PageFigures switched_again = figuresInView();
            for (const std::string& d : before_switch.differences(switched_again))
                if (!sameNumber(before_switch, switched_again, d))
                    found.push_back("after a click on " + switched +
                                    ", reads otherwise: " + d.substr(0, 300));
        }
        if (!found.empty())
            ADD_FAILURE() << "seed " << seed << ":\n" << walkReport(found, steps);
    }
};

// Two texts of a figure that differ by no more than the last digit the first shows: "2.07" and "2.08",
// "1466.66" and "1466.67".
bool withinLastDigit(const std::string& shown, const std::string& reopened) {
    const std::string a = engine::trimmed(shown), b = engine::trimmed(reopened);
    const auto x = engine::parse_number(a);
    const auto y = engine::parse_number(b);
    if (!x || !y)
        return a == b;
    const auto point = a.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(a.size() - point - 1);
    return std::fabs(*x - *y) <= std::pow(10.0, -decimals) * (1 + 1e-9);
}

// Long programs, whose late peaks a library simulation holds at 1000 min, where they have not eluted:
// the first flow of either method at its bounds or between, then the first gradient time of the
// original typed ever longer up to the 4000 min the field takes. The translated Critical Pair
// Resolution comes from one early reference pair that elutes in both methods: it never jumps as the
// time grows (a quarter either way at most) and shows the mark where it cannot be computed. The
// translation saved and loaded after a new start shows every figure of the page to its last digit.
class LongProgramWalk : public SaveRoundTripWalk {
protected:
    void walkLong(std::uint32_t seed) {
        rng.seed(seed);
        steps.clear();
        startShown();
        steps.push_back("start with the default method");
        static const char* const flows[] = {"0.01", "0.05", "1", "10", "10000"};
        for (toolkit::Edit* field : {f().einitialflow, f().einitialflow2}) {
            if (below(2) == 0)
                continue;
            const QString flow = below(2) == 0 ? QString::fromLatin1(flows[below(std::size(flows))])
                                               : QString::number((1 + below(2000)) / 100.0, 'f', 2);
            typeAndTab(field, flow);
            steps.push_back("type \"" + flow.toStdString() + "\" into " + field->objectName().toStdString());
        }
        std::vector<std::string> found;
        std::string last_rs;
        double time = 1 + below(600);
        for (bool end = false; !end;) {
            end = time >= 4000;
            const QString typed = QString::number(std::min(time, 4000.0), 'f', 0);
            typeAndTab(f().pramp11, typed);
            steps.push_back("type \"" + typed.toStdString() + "\" into pramp11");
            const std::string rs = f().reschange->text().trimmed().toStdString();
            const auto now = engine::parse_number(rs);
            const auto before = engine::parse_number(last_rs);
            if (!now && rs != "out of range")
                found.push_back("Critical Pair Resolution reads \"" + rs + "\"");
            if (now && before && !(*now <= 1.25 * *before && *before <= 1.25 * *now))
                found.push_back("Critical Pair Resolution jumps from " + last_rs + " to " + rs + " at " +
                                typed.toStdString() + " min");
            last_rs = rs;
            time *= 1.1 + below(40) / 100.0;
        }
        messages.clear();
        const PageFigures saved = figuresInView();
        saveAs(QStringLiteral("Long"));
        for (const QString& m : messages)
            found.push_back("message on saving: " + m.toStdString());
        restartShown();
        click(f().llib1);
        for (const QString& m : messages)
            found.push_back("message on loading: " + m.toStdString());
        const PageFigures loaded = figuresInView();
        for (const std::string& d : saved.differences(loaded)) {
            const std::string name = d.substr(0, d.find(':'));
            if (!withinLastDigit(saved[name.c_str()], loaded[name.c_str()]))
                found.push_back("reads back otherwise: " + d.substr(0, 300));
        }
        if (!found.empty())
            ADD_FAILURE() << "seed " << seed << ":\n" << walkReport(found, steps);
    }
};

// Texts pasted into every open number field of the page, one text a run: each is refused with "ERR"
// and the field's text back, or taken, and then the saved translation, loaded after a new start,
// shows the figure the field showed when it was saved. A volume of 4.9e-324 or 1E-300 mL was once
// taken and shown, saved as 0 and read back as 0; a lone point or "-." stayed in the compound
// retention time without a word; a volume of 1e9223372036854775807 mL was taken as an infinity.
TEST_F(SaveRoundTripWalk, APastedValueIsRefusedOrSavedAsTheFieldShowsIt) {
    for (const char* pasted :
         {"4.9e-324", "1E-300", ".", "-.", "+", "1e400", " ", "0.0000001", "-0", "1e-70",
          "3.14159265358979323", "1e9223372036854775807", "0.001e-9223372036854775807"}) {
        SCOPED_TRACE(std::string("pasted \"") + pasted + "\"");
        startShown();
        std::vector<std::string> names;
        for (toolkit::Edit* field : openFields())
            names.push_back(field->objectName().toStdString());
        for (const char* named : {"epa", "edv1", "eecv1", "edetectorvolume"})
            EXPECT_NE(std::find(names.begin(), names.end(), named), names.end())
                << named << " is no open field";

        std::vector<std::string> taken;
        for (const std::string& name : names) {
            auto* field = window->findChild<toolkit::Edit*>(QString::fromStdString(name));
            if (!reachable(field))
                continue;
            const QString before = field->text();
            QStringList flashed;
            const toolkit::BusyWaitHook old =
                toolkit::setBusyWaitHook([&](int) { flashed << field->shownText(); });
            QGuiApplication::clipboard()->setText(QString::fromLatin1(pasted));
            QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, field->height() / 2));
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Tab);
            toolkit::setBusyWaitHook(old);
            // Refused: "ERR", and the old text back. The compound retention time puts a time beyond
            // its range on the nearer limit after the "ERR" and takes that.
            if (flashed.join(' ') == "ERR" && field->text() == before)
                continue;
            EXPECT_TRUE(flashed.isEmpty() || name == "epa")
                << name << " flashed " << flashed.join(' ').toStdString();
            EXPECT_TRUE(engine::parse_number(field->text().toStdString()))
                << name << " takes it and shows \"" << field->text().toStdString() << "\", no number";
            taken.push_back(name);
        }

        std::map<std::string, std::string> saved;
        for (const std::string& name : taken)
            saved[name] =
                window->findChild<toolkit::Edit*>(QString::fromStdString(name))->text().toStdString();
        messages.clear();
        saveAs(QStringLiteral("Pasted"));
        EXPECT_EQ(messagesText(), "");
        restartShown();
        click(f().llib1);
        EXPECT_EQ(messagesText(), "");
        for (const auto& [name, shown] : saved) {
            const std::string loaded =
                window->findChild<toolkit::Edit*>(QString::fromStdString(name))->text().toStdString();
            const auto x = engine::parse_number(shown);
            const auto y = engine::parse_number(loaded);
            EXPECT_TRUE(x && y && *x == *y)
                << name << " showed \"" << shown << "\" when saved, \"" << loaded << "\" when loaded";
        }
    }
}

// The seeds walked: a fixed set (count seeds from the first, and seeds that once found a fault), or
// those SAVE_WALK_SEEDS asks for, or else WALK_SEEDS (walk_seeds.h).
std::vector<std::uint32_t> walkSeeds(std::uint32_t first, std::uint32_t count,
                                     std::initializer_list<std::uint32_t> found_once = {}) {
    if (auto asked = walk_seeds::asked("SAVE_WALK_SEEDS"))
        return *asked;
    std::vector<std::uint32_t> own(found_once);
    for (std::uint32_t k = 0; k < count; ++k)
        own.push_back(first + k);
    return walk_seeds::or_own(own);
}

TEST_F(SaveRoundTripWalk, EverySavedTranslationLoadsAsItWasSaved) {
    // 20267: the translated Compound Retention Time read 31.33 min on the page and 31.31 min when the
    // save was loaded, as the late compounds' continuation was written over their simulated times.
    // 310219: it read 140289.63 min on the page and 140311.25 min when loaded: the title editor took
    // the caret from the Compound Retention Time, whose 1.00 for a time of 0.999 min lay past the
    // latest time accepted, 0.999154 min, and the time went on that limit as the page was saved.
    for (const std::uint32_t seed : walkSeeds(1, 6, {20267, 310219}))
        walk(
            seed, 40, [this] { saveAs(QStringLiteral("Walk")); }, [this] { click(f().llib1); });
}

TEST_F(SaveRoundTripWalk, EveryDefaultMethodStartsAsItWasSaved) {
    for (const std::uint32_t seed : walkSeeds(101, 6))
        walk(
            seed, 40, [this] { saveDefaults(); }, [] {});
}

TEST_F(LongProgramWalk, LongProgramsLoadAsSavedAndHoldTheirCriticalPairResolution) {
    for (const std::uint32_t seed : walkSeeds(201, 6))
        walkLong(seed);
}

} // namespace
