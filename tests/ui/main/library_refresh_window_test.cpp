// Refresh Libraries on an isocratic method: the method stays the isocratic run the page shows
// (min), and the compound retention time and its translation keep their figures through a volume
// edit that holds the translated flow, a redraw and a recalculation.
#include "../inputs/input_window_fixture.h"
#include "page_figures.h"

#include <QFile>

namespace {

class LibraryRefresh : public InputWindowTest {
protected:
    // The data folder as the program ships it, the start as the program's.
    void startWithShippedData() {
        for (const char* name : {"lcphases.txt", "Vantor C18 demonstration.mlc"}) {
            QFile shipped(QString::fromLatin1(SOURCE_DIR "/data/") + QString::fromLatin1(name));
            ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
            writeDataFile(name, shipped.readAll());
        }
        QDir::setCurrent(folder());
        startShown();
    }
};

// The start-up method made isocratic runs 10 min, so its compound retention time is 10.00 min. The
// translation (100 × 3 mm at 0.58 mL/min) moves it with the hold-up times: 10 × (100 × 3²) /
// (150 × 4.6²) / 0.58 = 4.89 min. The library's reference gradient (20 min) is no part of the
// isocratic method.
TEST_F(LibraryRefresh, AnIsocraticMethodKeepsItsRetentionTimeThroughVolumeEdits) {
    struct Case {
        toolkit::Edit* Ui::TForm1::*field;
        const char* typed;
    };
    const Case cases[] = {{&Ui::TForm1::edv2, "1"}, {&Ui::TForm1::eecv1, "92.44681"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        startWithShippedData();
        QTest::mouseClick(f().risocratic, Qt::LeftButton);
        QTest::mouseClick(f().prefreshlib, Qt::LeftButton);
        EXPECT_EQ(f().pramp10->text(), "10");
        EXPECT_EQ(f().epa->text().trimmed(), "10.00");
        EXPECT_EQ(f().epb->text().trimmed(), "4.89");
        typeAndTab(f().*c.field, c.typed);
        EXPECT_EQ(f().epa->text().trimmed(), "10.00");
        EXPECT_EQ(f().epb->text().trimmed(), "4.89");
        const PageFigures shown = pageFigures(*window);
        window->reset_screen(nullptr);
        EXPECT_EQ(shown.differences(pageFigures(*window)), std::vector<std::string>{}) << "a redraw";
        window->get_mt(nullptr);
        EXPECT_EQ(shown.differences(pageFigures(*window)), std::vector<std::string>{}) << "a recalculation";
    }
}

} // namespace
