// Figures of the translator page shown whole at the ends of the ranges its fields accept: a large
// preparative bore, the longest and shortest columns, the largest flows, volumes and times. No figure
// may lose its leading digits to the edge of its field, on the page or in the copied page.
#include "input_window_fixture.h"

#include "../main/screen_scan.h"

#include "base/number_format.h"

#include <QTest>

#include <utility>
#include <vector>

using namespace engine;

namespace {

class FiguresWhole : public InputWindowTest {
protected:
    // The fields by name, and what is typed into each, in order.
    using Keys = std::vector<std::pair<const char*, const char*>>;
    toolkit::Edit* field(const char* name) {
        auto* e = window->findChild<toolkit::Edit*>(QString::fromLatin1(name));
        EXPECT_NE(e, nullptr) << name;
        return e;
    }
    void typeAll(const Keys& keys) {
        for (const auto& [name, typed] : keys)
            typeAndTab(field(name), QString::fromLatin1(typed));
    }
};

TEST_F(FiguresWhole, Explore) {
    const std::vector<std::pair<const char*, Keys>> rows = {
        {"user 50 mm", {{"Diameter2", "50"}, {"Film2", "5"}}},
        {"user 100 mm", {{"Diameter2", "100"}}},
        {"largest",
         {{"Length1", "1"}, {"Diameter1", "0.1"}, {"Film1", "49"}, {"Length2", "2000"}, {"Diameter2", "100"},
          {"Film2", "0.01"}, {"einitialflow", "10000"}, {"einjvol1", "200"}, {"pramp11", "4000"},
          {"eno_injections", "100000"}}},
        {"smallest",
         {{"Length2", "1"}, {"Diameter2", "0.1"}, {"Film2", "0.01"}, {"Length1", "2000"}, {"Diameter1", "100"},
          {"Film1", "49000"}, {"einitialflow", "0.01"}, {"einjvol1", "0.01"}, {"pramp11", "0.01"}}},
    };
    for (const auto& [name, keys] : rows) {
        startShown();
        typeAll(keys);
        QStringList cut = screen_scan::cut_figures_on_screen(*window);
        std::printf("== %s\n", name);
        for (const QString& c : cut)
            std::printf("  %s\n", qPrintable(c));
    }
}

} // namespace
