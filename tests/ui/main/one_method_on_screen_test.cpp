// The translator page as a chromatographer drives it: the Library tab, Refresh Libraries, a saved
// translation loaded after a restart, and the peak table. After each sequence every figure on the
// page describes one method: the one a direct calculation of the fields shown gives, and the peak
// table lists the compounds the chromatographer has under the translated method.
#include "../inputs/input_window_fixture.h"
#include "page_figures.h"

#include "lc/named_compounds.h"
#include "results/peak_table.h"

#include <algorithm>
#include <numeric>

using namespace engine;

namespace {

// The shipped demonstration library with one compound more that no eluent of the method moves
// (ln k 30 at every %B).
QByteArray libraryWithARetainedCompound() {
    QFile shipped(QStringLiteral(SOURCE_DIR "/data/Vantor C18 demonstration.mlc"));
    EXPECT_TRUE(shipped.open(QIODevice::ReadOnly));
    QByteArray text = shipped.readAll();
    text.replace("butylbenzene,104-51-8,134.22,10.9,12.9\r\n",
                 "butylbenzene,104-51-8,134.22,10.9,12.9\r\nsqualane,111-01-3,422.83,30,0\r\n");
    EXPECT_TRUE(text.contains("squalane"));
    return text;
}

class OneMethodTest : public InputWindowTest {
protected:
    // The data folder as the program ships it, with the library given.
    void writeLibraries(const QByteArray& library) {
        QFile phases(QStringLiteral(SOURCE_DIR "/data/lcphases.txt"));
        ASSERT_TRUE(phases.open(QIODevice::ReadOnly));
        writeDataFile("lcphases.txt", phases.readAll());
        writeDataFile("Vantor C18 demonstration.mlc", library);
    }
    void writeShippedLibraries() {
        QFile shipped(QStringLiteral(SOURCE_DIR "/data/Vantor C18 demonstration.mlc"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        writeLibraries(shipped.readAll());
    }

    // A start as the program's: from the folder that holds the data folder.
    void restart() {
        QDir::setCurrent(folder());
        startShown();
    }

    struct Line {
        std::string name;
        double ln_k0, slope;
    };
    // The peak table a direct calculation gives for these compounds: they become the compounds of the
    // method to be translated in place of the probe series, the window recomputes, and the translated
    // method's peaks are read in elution order (a compound still on the column after 1000 min last).
    std::vector<std::vector<QString>> directTable(const std::vector<Line>& lines) {
        common_stuff& cs = *engine_state;
        const int n = static_cast<int>(lines.size());
        cs.comp_no[1] = n;
        for (int i = 1; i <= n; ++i) {
            cs.comp_name[1][i] = lines[static_cast<std::size_t>(i - 1)].name;
            cs.lcw[1][1][i] = lines[static_cast<std::size_t>(i - 1)].ln_k0;
            cs.lcs[1][1][i] = lines[static_cast<std::size_t>(i - 1)].slope;
        }
        window->get_mt(nullptr);
        std::vector<int> order(static_cast<std::size_t>(n));
        std::iota(order.begin(), order.end(), 1);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return cs.ret_comp[54][a] < cs.ret_comp[54][b]; });
        const auto eluted =
            std::count_if(order.begin(), order.end(), [&](int i) { return cs.ret_comp[54][i] / 60 < 1000; });
        std::vector<std::vector<QString>> rows;
        for (int p = 1; p <= n; ++p) {
            const int i = order[static_cast<std::size_t>(p - 1)];
            const QString name = QString::fromStdString(cs.comp_name[1][i].str());
            if (p > eluted) {
                rows.push_back({"", name, "not eluted", "", ""});
                continue;
            }
            const auto cell = [](const std::string& s) { return QString::fromStdString(s).trimmed(); };
            rows.push_back({cell(results::peak_number_cell(p)), name,
                            cell(results::retention_time_cell(cs.ret_comp[54][i] / 60)),
                            p < eluted ? cell(results::resolution_cell(cs.resolution[54][i])) : QString(),
                            cell(results::peak_width_cell(cs.width_comp[54][i] / 60))});
        }
        return rows;
    }
};

TEST_F(OneMethodTest, TheLibraryTabLeavesTheTranslationOnTheScreenAndInTheState) {
    startShown();
    const PageFigures at_start = pageFigures(*window);
    ASSERT_EQ(at_start["peak table shown"], "yes");
    ASSERT_EQ(at_start["combophase1"], "100, 3, 2.7");
    // The comparison sees the result figures, the chart and the table.
    for (const char* name : {"snchange", "reschange", "Speed2", "Runtime2", "esolventchange", "epb",
                             "Chart1 Series4", "peak table row 1"})
        ASSERT_NE(at_start[name], "(not shown)") << name;

    QTest::mouseClick(f().pnewlibrary, Qt::LeftButton);
    EXPECT_EQ(pageFigures(*window).differences(at_start), std::vector<std::string>{});

    typeAndTab(f().eno_injections, "50");
    const PageFigures typed = pageFigures(*window);
    for (const auto& [field, shown] :
         {std::pair{"Length2", "100"}, std::pair{"Diameter2", "3"}, std::pair{"Film2", "2.7"},
          std::pair{"einitialflow2", "0.58"}, std::pair{"combophase1", "100, 3, 2.7"}})
        EXPECT_EQ(typed[field], shown) << field;

    // The same figures from a window whose injections were set directly.
    restart();
    f().eno_injections->setText(QStringLiteral("50"));
    no_injections = 50;
    window->get_mt(nullptr);
    EXPECT_EQ(typed.differences(pageFigures(*window)), std::vector<std::string>{});
}

TEST_F(OneMethodTest, RefreshLibrariesKeepsTheTranslationAtTheTemperatureAndEluentOfItsOriginal) {
    // The shipped library (eluent B acetonitrile alone), and the same with eluent B a 60:40 blend of
    // acetonitrile and methanol, whose viscosity differs from the start-up's eluent.
    QFile shipped(QStringLiteral(SOURCE_DIR "/data/Vantor C18 demonstration.mlc"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray acetonitrile = shipped.readAll();
    QByteArray blend = acetonitrile;
    blend.replace("\r\n1,1,acetonitrile\r\n", "\r\n2,1,acetonitrile,60,methanol,40\r\n");
    ASSERT_NE(blend, acetonitrile);
    for (const QByteArray& library : {acetonitrile, blend}) {
        SCOPED_TRACE(library == blend ? "blend" : "acetonitrile");
        writeLibraries(library);
        restart();
        QTest::mouseClick(f().prefreshlib, Qt::LeftButton);
        ASSERT_EQ(f().edetectorvolume->text(), "0.005") << "the library's conditions are loaded";
        EXPECT_DOUBLE_EQ(method_table->level_temp[1][1], 30);
        EXPECT_DOUBLE_EQ(method_table->level_temp[54][1], 30);
        // Same eluent at the same temperature: the viscosity cancels, and the pressure ratio is
        // (100 / 150) × (0.58 / 1) × (4.6 / 3.0)² × (5 / 2.7)² = 3.118.
        EXPECT_EQ(f().einitialflow2->text(), "0.58");
        EXPECT_EQ(f().snchange->text().trimmed(), "3.12");

        // The translation on the original's column: identical columns and conditions.
        typeAndTab(f().Length2, "150");
        typeAndTab(f().Diameter2, "4.6");
        typeAndTab(f().Film2, "5");
        EXPECT_EQ(f().einitialflow2->text(), "1");
        EXPECT_EQ(f().snchange->text().trimmed(), "1.00");
    }
}

TEST_F(OneMethodTest, ASavedTranslationReloadsAfterARestartToTheSameFigures) {
    writeShippedLibraries();
    startShown();
    QTest::mouseClick(f().prefreshlib, Qt::LeftButton);
    typeAndTab(f().edetectorvolume2, "0.002");
    typeAndTab(f().Length2, "50");
    QTest::mouseClick(f().psavebtn, Qt::LeftButton);
    QTest::keyClicks(f().etitle, QStringLiteral("short column"));
    QTest::mouseClick(f().pok, Qt::LeftButton);
    ASSERT_EQ(saved_count, 1);
    const PageFigures saved = pageFigures(*window);
    EXPECT_EQ(saved["edetectorvolume"], "0.005");
    EXPECT_EQ(saved["peak table row 1"].substr(0, 9), "1|uracil|");

    restart();
    ASSERT_EQ(saved_count, 1);
    ASSERT_NE(pageFigures(*window)["edetectorvolume"], "0.005") << "a restart starts from the defaults";
    QTest::mouseClick(f().llib1, Qt::LeftButton);
    EXPECT_EQ(f().ltitle->caption(), "short column");
    EXPECT_EQ(pageFigures(*window).differences(saved), std::vector<std::string>{});
}

// A translation to 100 × 2.1 mm, 1.8 µm whose dwell compensation the user nudged with the arrows of
// the translated gradient's first two rows (start %B raised by 1 %, times cut by 0.1 min) reloads
// after a restart to the same program and figures.
TEST_F(OneMethodTest, ANudgedTranslationReloadsAfterARestartToTheSameFigures) {
    startShown();
    const int index = f().combophase1->findText(QStringLiteral("100, 2.1, 1.8"));
    ASSERT_GE(index, 0);
    f().combophase1->setItemIndex(index);
    Q_EMIT f().combophase1->activated(index);
    QTest::mouseClick(f().itgup5, Qt::LeftButton);
    QTest::mouseClick(f().itgup6, Qt::LeftButton);
    ASSERT_EQ(dwell_shift_1, 1);
    ASSERT_EQ(dwell_shift_2, 1);
    QTest::mouseClick(f().psavebtn, Qt::LeftButton);
    QTest::keyClicks(f().etitle, QStringLiteral("nudged"));
    QTest::mouseClick(f().pok, Qt::LeftButton);
    ASSERT_EQ(saved_count, 1);
    const PageFigures saved = pageFigures(*window);
    EXPECT_EQ(saved["pres21"], "1") << "the raised start";

    restart();
    ASSERT_EQ(dwell_shift_1, 0) << "a restart starts without nudges";
    QTest::mouseClick(f().llib1, Qt::LeftButton);
    EXPECT_EQ(pageFigures(*window).differences(saved), std::vector<std::string>{});
}

// A translation with the user's own settings (five program steps, a critical-pair resolution of 1.8,
// two column rinses) reloads after a restart with every field and figure of the page as saved.
TEST_F(OneMethodTest, ATranslationWithTheUsersSettingsReloadsAfterARestartToTheSameFigures) {
    startShown();
    typeAndTab(f().elclevels, "5");
    typeAndTab(f().ecriticalpairrs, "1.8");
    typeAndTab(f().ecolumnrinses, "2");
    QTest::mouseClick(f().psavebtn, Qt::LeftButton);
    QTest::keyClicks(f().etitle, QStringLiteral("own settings"));
    QTest::mouseClick(f().pok, Qt::LeftButton);
    ASSERT_EQ(saved_count, 1);
    const PageFigures saved = pageFigures(*window);
    ASSERT_EQ(saved["elclevels"], "5");
    ASSERT_EQ(saved["ecriticalpairrs"], "  1.80");
    ASSERT_EQ(saved["ecolumnrinses"], "2");
    ASSERT_NE(saved["ehold14"], "") << "the original flow of row 4 is shown";

    restart();
    ASSERT_EQ(pageFigures(*window)["ecolumnrinses"], "10") << "a restart starts from the defaults";
    QTest::mouseClick(f().llib1, Qt::LeftButton);
    EXPECT_EQ(pageFigures(*window).differences(saved), std::vector<std::string>{});
}

// A translation onto the original's own column and instrument is the original method: every compound
// elutes at the same time with the same width and resolution, in the shipped library's gradient, in
// the same library with a one-run retention model (the whole column at the start composition), and
// isocratic.
TEST_F(OneMethodTest, AnIdentityTranslationGivesTheOriginalsTimesWidthsAndResolutions) {
    QFile shipped(QStringLiteral(SOURCE_DIR "/data/Vantor C18 demonstration.mlc"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray two_runs = shipped.readAll();
    QByteArray one_run = two_runs;
    one_run.replace("\r\n2,2,1.0,0.005\r\n", "\r\n1,2,1.0,0.005\r\n");
    ASSERT_NE(one_run, two_runs);
    // At the start composition (5 %B) uracil (ln k = 0.2 − φ) elutes at t0 (1 + k): t0 = π × 2.3² ×
    // 150 × 0.6 / 1 / 1000 = 1.4957 min, k = 0.63 e^0.15 = 0.7320, 2.591 min.
    const struct {
        const char* what;
        QByteArray library;
        bool isocratic;
        const char* uracil_min; // as the peak table shows it, where worked out by hand
    } rows[] = {{"two gradient runs", two_runs, false, nullptr},
                {"one gradient run", one_run, false, "2.591"},
                {"isocratic", two_runs, true, nullptr}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        writeLibraries(r.library);
        restart();
        QTest::mouseClick(f().prefreshlib, Qt::LeftButton);
        if (r.isocratic)
            QTest::mouseClick(f().risocratic, Qt::LeftButton);
        for (const auto& [original, translated] :
             {std::pair{f().Length1, f().Length2}, std::pair{f().Diameter1, f().Diameter2},
              std::pair{f().Film1, f().Film2}, std::pair{f().edv1, f().edv2}, std::pair{f().eecv1, f().eecv2},
              std::pair{f().edetectorvolume, f().edetectorvolume2}})
            typeAndTab(translated, original->text());
        ASSERT_EQ(f().einitialflow2->text(), "1");
        const common_stuff& cs = *engine_state;
        ASSERT_EQ(cs.comp_no[54], cs.comp_no[1]);
        ASSERT_GT(cs.comp_no[1], 5);
        for (int i = 1; i <= cs.comp_no[1]; ++i) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(cs.ret_comp[54][i], cs.ret_comp[1][i]);
            EXPECT_DOUBLE_EQ(cs.width_comp[54][i], cs.width_comp[1][i]);
            EXPECT_DOUBLE_EQ(cs.resolution[54][i], cs.resolution[1][i]);
        }
        for (int i = 1; i <= named_compounds.count; ++i) {
            SCOPED_TRACE(named_compounds.name[i].str());
            EXPECT_DOUBLE_EQ(named_peaks_translated.ret_s[i], named_peaks_original.ret_s[i]);
            EXPECT_DOUBLE_EQ(named_peaks_translated.width_s[i], named_peaks_original.width_s[i]);
            EXPECT_DOUBLE_EQ(named_peaks_translated.resolution[i], named_peaks_original.resolution[i]);
        }
        if (r.uracil_min) {
            const auto table = peakTableRows(*window);
            ASSERT_FALSE(table.empty());
            EXPECT_EQ(table.front()[1].toStdString(), "uracil");
            EXPECT_EQ(table.front()[2].toStdString(), r.uracil_min);
        }
    }
}

// The saved row names the library of the translation's compounds, also when a translation loaded after
// a restart (the library list then offers only the program's own compounds) is saved again.
TEST_F(OneMethodTest, AReloadedTranslationSavedAgainNamesTheLibraryOfItsCompounds) {
    writeShippedLibraries();
    startShown();
    const std::string library = "Library : Demonstration library - neutral test mix";
    const auto saveAs = [this](const QString& title) {
        QTest::mouseClick(f().psavebtn, Qt::LeftButton);
        QTest::keyClicks(f().etitle, title);
        QTest::mouseClick(f().pok, Qt::LeftButton);
    };
    QTest::mouseClick(f().prefreshlib, Qt::LeftButton);
    saveAs(QStringLiteral("demonstration mix"));
    ASSERT_EQ(f().llib1d->caption().toStdString(), library);

    restart();
    QTest::mouseClick(f().llib1, Qt::LeftButton);
    ASSERT_EQ(peakTableRows(*window).front()[1], "uracil");
    saveAs(QStringLiteral("mix again"));
    ASSERT_EQ(saved_count, 2);
    EXPECT_EQ(f().llib1->caption(), "mix again");
    EXPECT_EQ(f().llib1d->caption().toStdString(), library);
    EXPECT_EQ(f().llib2d->caption().toStdString(), library);

    // A library read after the load names the compounds from then on.
    QFile shipped(QStringLiteral(SOURCE_DIR "/data/Vantor C18 demonstration.mlc"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    writeLibraries(shipped.readAll().replace("Demonstration library - neutral test mix", "Second test mix"));
    QTest::mouseClick(f().prefreshlib, Qt::LeftButton);
    saveAs(QStringLiteral("second mix"));
    EXPECT_EQ(f().llib1d->caption().toStdString(), "Library : Second test mix");

    // Restarted again without loading: the program's own compounds.
    restart();
    saveAs(QStringLiteral("own compounds"));
    EXPECT_EQ(f().llib1d->caption().toStdString(), "Library : all compounds");
}

TEST_F(OneMethodTest, ThePeakTableListsTheCompoundsOfTheMethodThenThoseOfTheLoadedLibrary) {
    writeLibraries(libraryWithARetainedCompound());
    startShown();
    // The built-in method's 32 named compounds: ln k = x − 11 φ, x from 0.01 to 15.
    const auto at_start = peakTableRows(*window);
    std::vector<Line> method = {{"0a", 0.01, 11}, {"0b", 0.125, 11}};
    for (int id = 1; id <= 30; ++id)
        method.push_back({std::to_string(id), id / 2.0, 11});
    ASSERT_EQ(at_start.size(), 32u);
    EXPECT_EQ(at_start.front()[1], "0a");
    EXPECT_EQ(at_start.back()[1], "30");

    QTest::mouseClick(f().prefreshlib, Qt::LeftButton);
    const auto with_library = peakTableRows(*window);
    const std::vector<Line> library = {{"uracil", 0.2, 1.0},           {"caffeine", 3.0, 8.0},
                                       {"acetophenone", 5.3, 9.2},     {"nitrobenzene", 5.8, 9.5},
                                       {"methyl benzoate", 6.4, 10.1}, {"toluene", 7.6, 10.8},
                                       {"ethylbenzene", 8.7, 11.5},    {"propylbenzene", 9.8, 12.2},
                                       {"butylbenzene", 10.9, 12.9},   {"squalane", 30, 0}};
    ASSERT_EQ(with_library.size(), 10u);
    EXPECT_EQ(with_library.back(), (std::vector<QString>{"", "squalane", "not eluted", "", ""}));
    for (const auto& row : with_library)
        EXPECT_NE(row[2], "1000.000") << row[1].toStdString();
    EXPECT_EQ(with_library, directTable(library));

    restart();
    EXPECT_EQ(peakTableRows(*window), at_start);
    EXPECT_EQ(at_start, directTable(method));
}

} // namespace
