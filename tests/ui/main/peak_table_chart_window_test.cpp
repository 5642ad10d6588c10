// The peak table and the result chart of the translator, on the window started as the program starts
// it: both show the compounds the chromatographer has, and the table names the method it lists.
#include "../inputs/input_window_fixture.h"

#include "toolkit/chart.h"
#include "toolkit/label.h"
#include "toolkit/stringgrid.h"

#include <QTest>

#include <cmath>

namespace {

class PeakTableChartWindow : public InputWindowTest {
protected:
    // The data folder as the program ships it.
    void writeShippedData() {
        for (const char* name : {"lcphases.txt", "Vantor C18 demonstration.mlc"}) {
            QFile shipped(QStringLiteral(SOURCE_DIR "/data/") + QString::fromLatin1(name));
            ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
            writeDataFile(name, shipped.readAll());
        }
    }
};

// At the start the table lists the method's compounds 0a, 0b, 1 … 30; after "Refresh Libraries" the
// library's, uracil first. Each peak the chart labels in the translation reads the retention time of
// a compound the table lists (a label "7.5 min" for toluene at 7.537 min): the label is the table's
// time to 0.1 min.
TEST_F(PeakTableChartWindow, TheChartLabelsThePeaksTheTableLists) {
    writeShippedData();
    QDir::setCurrent(folder());
    startShown();
    for (const bool library : {false, true}) {
        SCOPED_TRACE(library ? "after Refresh Libraries" : "at the start");
        if (library)
            QTest::mouseClick(f().prefreshlib, Qt::LeftButton);
        const toolkit::StringGrid& table = *f().StringGrid1;
        ASSERT_GE(table.rowCount(), 2);
        EXPECT_EQ(table.cell(1, 1), library ? "uracil" : "0a");
        EXPECT_TRUE(f().lpeaktable->isVisible());
        EXPECT_EQ(f().lpeaktable->caption(), "Peaks of the Translation");

        std::vector<double> listed; // min
        for (int r = 1; r < table.rowCount(); ++r)
            if (!table.cell(2, r).contains("not eluted"))
                listed.push_back(table.cell(2, r).trimmed().toDouble());
        int labels = 0;
        for (const char* name : {"Series3", "Series6"}) {
            const toolkit::ChartSeries* series = f().Chart1->series(QString::fromLatin1(name));
            ASSERT_NE(series, nullptr);
            for (int i = 0; i < series->count(); ++i) {
                QString text = series->label(i).trimmed();
                // A label below the plot stands for no drawn peak.
                if (text.isEmpty() || series->y(i) < f().Chart1->rightAxis().minimum())
                    continue;
                ++labels;
                ASSERT_TRUE(text.endsWith(" min")) << text.toStdString();
                text.chop(4);
                const double t = text.toDouble();
                const bool in_table = std::any_of(listed.begin(), listed.end(),
                                                  [t](double x) { return std::fabs(x - t) <= 0.05 + 1e-9; });
                EXPECT_TRUE(in_table) << "chart label " << t << " min";
            }
        }
        EXPECT_GE(labels, 3);
    }
}

} // namespace

namespace {

// The gradient example of the glossary and the README: in the translation the program starts with,
// after "Refresh Libraries" with the shipped library, caffeine and its next peak acetophenone read
// 3.486 and 5.852 min, 0.0766 and 0.0687 min wide. The table's Rs divides by the later, narrower
// width: 2.366 / 0.0687 = 34.4, higher than the 2 × 2.366 / (0.0766 + 0.0687) = 32.6 of the mean width.
TEST_F(PeakTableChartWindow, TheGradientPairTheDocumentsQuoteReadsHigherThanByTheMeanWidth) {
    writeShippedData();
    QDir::setCurrent(folder());
    startShown();
    QTest::mouseClick(f().prefreshlib, Qt::LeftButton);
    const toolkit::StringGrid& table = *f().StringGrid1;
    ASSERT_GE(table.rowCount(), 4);
    ASSERT_EQ(table.cell(1, 2), "caffeine");
    ASSERT_EQ(table.cell(1, 3), "acetophenone");
    EXPECT_EQ(table.cell(2, 2).trimmed(), "3.486");
    EXPECT_EQ(table.cell(4, 2).trimmed(), "0.0766");
    EXPECT_EQ(table.cell(2, 3).trimmed(), "5.852");
    EXPECT_EQ(table.cell(4, 3).trimmed(), "0.0687");
    EXPECT_EQ(table.cell(3, 2).trimmed(), "34.4");
}

} // namespace
