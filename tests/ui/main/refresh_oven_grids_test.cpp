// The refresh of the oven grids of the first column and of the translation: nothing moves while the
// content stands at its top, the first hold's forms (one or several levels), the cells the translation
// adds, the enabled rows and the resolution warning, each refresh run twice.
#include "refresh_fixture.h"
#include "special_values.h"

#include "toolkit/image.h"
#include "toolkit/panel.h"

#include <limits>

namespace {

class OvenGridTest : public RefreshTest {
protected:
    void SetUp() override {
        RefreshTest::SetUp();
        cs().max_level2[1] = 1;
        cs().max_level2[54] = 1;
        f().Temp2grid->setEnabled(true);
    }
    void scroll(int top) { f().pback->setTop(top); }
};

TEST_F(OvenGridTest, GridsAreRewrittenOnlyWhenTheContentIsScrolled) {
    mt().level_temp[1][1] = 40;
    mt().level_temp[54][1] = 45;
    put(f().temp11, "35");
    put(f().temp21, "35 ");
    f().temp11->setColor(look::computed);
    scroll(0);
    twice(refresh_oven_grids);
    EXPECT_EQ(text(f().temp11), "35");
    EXPECT_EQ(text(f().temp21), "35 ");
    EXPECT_EQ(f().temp11->color(), look::computed);

    scroll(-1);
    twice(refresh_oven_grids);
    EXPECT_EQ(text(f().temp11), "40");
    EXPECT_EQ(text(f().temp21), "45 ");
    EXPECT_EQ(f().temp11->color(), look::white);
    EXPECT_EQ(f().temp21->color(), look::white);

    // The translation's grid is locked where the window has disabled it.
    f().Temp2grid->setEnabled(false);
    twice(refresh_oven_grids);
    EXPECT_EQ(f().temp21->color(), look::computed);
    EXPECT_EQ(f().hold26->fontColor(), look::computed_text);
}

struct HoldRow {
    int levels;    // of the translated oven program
    double hold_s; // first hold
    const char* before;
    const char* shown;
};
constexpr HoldRow hold_rows[] = {
    {1, 30, "", "0.50 "},  {1, 300, "", " 5.0 "}, {1, 900, "", "  15 "},
    {1, 7.5, "", "0.13 "}, {2, 90, "", "1.5 "},   {1, 0, "", ""},
    {1, 0, "x", "0.00 "},  {3, 0, "x", "0 "},     {1, std::numeric_limits<double>::quiet_NaN(), "", " Nan "},
};

TEST_F(OvenGridTest, FirstHoldOfTheTranslation) {
    scroll(-5);
    for (const auto& r : hold_rows) {
        SCOPED_TRACE(testing::Message() << r.levels << " levels, " << r.hold_s << " s, '" << r.before << "'");
        cs().max_level2[54] = r.levels;
        mt().level_hold[54][1] = r.hold_s;
        put(f().hold21, r.before);
        twice(refresh_oven_grids);
        EXPECT_EQ(text(f().hold21), r.shown);
    }
}

// The first hold of a one-level translation in minutes: two decimals below one minute, one below ten,
// none from ten on.
TEST_F(OvenGridTest, FirstHoldDecimalsChangeAtOneAndAtTenMinutes) {
    scroll(-5);
    struct row {
        double hold_s;
        const char* shown;
    } rows[] = {{59.4, "0.99 "}, {60, " 1.0 "}, {597, " 9.9 "}, {600, "  10 "}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.hold_s);
        mt().level_hold[54][1] = r.hold_s;
        put(f().hold21, "");
        twice(refresh_oven_grids);
        EXPECT_EQ(text(f().hold21), r.shown);
    }
}

TEST_F(OvenGridTest, MoreTranslatedLevelsFillCellsWithoutPartners) {
    scroll(-5);
    cs().max_level2[1] = 2;
    cs().max_level2[54] = 3;
    for (int k = 1; k <= 6; ++k) {
        mt().level_temp[54][k] = 50 + k;
        mt().level_hold[54][k] = 60 * k;
        mt().level_ramp[54][k] = k;
    }
    for (toolkit::Edit* e : {f().temp11, f().temp12, f().hold11, f().ramp11})
        put(e, "1");
    for (toolkit::Edit* e :
         {f().temp13, f().temp14, f().temp15, f().temp16, f().hold12, f().hold13, f().hold14, f().hold15,
          f().hold16, f().ramp12, f().ramp13, f().ramp14, f().ramp15})
        put(e, "");
    for (toolkit::Edit* e : {f().temp22, f().temp23, f().hold22, f().temp26})
        put(e, "kept");
    twice(refresh_oven_grids);
    EXPECT_EQ(text(f().ramp21), "1 ");
    EXPECT_EQ(text(f().ramp25), "5 ");
    EXPECT_EQ(text(f().temp22), "52 ");
    EXPECT_EQ(text(f().temp23), "kept") << "follows its partner temp13";
    EXPECT_EQ(text(f().hold22), "") << "follows its partner hold12";
    EXPECT_EQ(text(f().hold23), "3 ");
    EXPECT_EQ(text(f().temp24), "54 ");
    EXPECT_EQ(text(f().hold26), "6 ");
    EXPECT_EQ(text(f().temp26), "56 ");
}

struct RowsRow {
    int levels;
    const char* disabled; // first-grid cells disabled, by name
};
const RowsRow rows_rows[] = {
    {1, "ramp11 ramp12 ramp13 ramp14 temp12 temp13 temp14 temp15 hold12 hold13 hold14 hold15"},
    {3, "ramp13 ramp14 temp14 temp15 hold14 hold15"},
    {4, "ramp14 temp15 hold15"},
    {5, ""},
};

TEST_F(OvenGridTest, EnabledRowsOfTheFirstGrid) {
    for (const auto& r : rows_rows) {
        SCOPED_TRACE(r.levels);
        cs().max_level2[1] = r.levels;
        twice(refresh_oven_grids);
        const QString disabled = QString(" ") + r.disabled + " ";
        for (toolkit::Edit* e :
             {f().ramp11, f().ramp12, f().ramp13, f().ramp14, f().ramp15, f().temp12, f().temp13, f().temp14,
              f().temp15, f().temp16, f().hold12, f().hold13, f().hold14, f().hold15}) {
            const QString name = e->objectName();
            EXPECT_EQ(e->enabled(), !disabled.contains(" " + name + " ")) << name.toStdString();
        }
    }
}

struct WarningRow {
    double required, critical;
    bool shown;
};
constexpr WarningRow warning_rows[] = {{1.5, 1.2, true},
                                       {1.5, 1.5, false},
                                       {1.5, 2.0, false},
                                       {special_values::nan, 2.0, true},
                                       {1.5, special_values::nan, true}};

TEST_F(OvenGridTest, WarningWhenTheCriticalPairMissesTheRequiredResolution) {
    for (const auto& r : warning_rows) {
        SCOPED_TRACE(testing::Message() << r.required << " against " << r.critical);
        engine::solve_settings->required_resolution = r.required;
        engine::group_min_resolution[1][1] = r.critical;
        twice(refresh_oven_grids);
        EXPECT_EQ(!f().iwarning->isHidden(), r.shown);
    }
}

TEST_F(OvenGridTest, PanelsAndUnitsOfTheOvenArea) {
    cs().gcxgc = true;
    twice(refresh_oven_grids);
    EXPECT_EQ(text(f().lgcxgc_temp_offset_units), "°C");
    EXPECT_FALSE(f().lgcxgc_temp_offset_units->isHidden());
    EXPECT_TRUE(f().presorobust->isHidden()) << "translator";
    EXPECT_EQ(f().ptemp2->height(), f().temp1grid->height() + 32);
    cs().gcxgc = false;
    cs().method_translate = false;
    twice(refresh_oven_grids);
    EXPECT_TRUE(f().lgcxgc_temp_offset_units->isHidden());
    EXPECT_FALSE(f().presorobust->isHidden());
}

} // namespace

namespace {

// The first grid shows the holds of the cells in use in minutes (stored in seconds), the temperatures
// in °C and the ramps in °C/min; a blank cell stays blank.
TEST_F(OvenGridTest, TheFirstGridShowsHoldsInMinutes) {
    mt().level_temp[1][1] = 40;
    mt().level_hold[1][1] = 90;
    mt().level_ramp[1][1] = 12.5;
    mt().level_temp[1][2] = 250;
    mt().level_hold[1][2] = 45;
    put(f().hold11, "1");
    put(f().ramp11, "1");
    put(f().temp12, "1");
    put(f().hold12, "1");
    put(f().hold13, "");
    scroll(-1);
    twice(refresh_oven_grids);
    EXPECT_EQ(text(f().temp11), "40");
    EXPECT_EQ(text(f().hold11), "1.5");
    EXPECT_EQ(text(f().ramp11), "12.5");
    EXPECT_EQ(text(f().temp12), "250");
    EXPECT_EQ(text(f().hold12), "0.75");
    EXPECT_EQ(text(f().hold13), "");
}

// Every cell of the translation's oven grid after the first hold, in four cases: the first grid's
// partner cells filled or empty, with the same level count or one level more in the translation. The
// translation holds 51..56 °C, holds of 1..6 min and ramps of 1..5 °C/min. A cell written shows its
// value and a blank; a temperature or ramp not written keeps its text, a hold not written is emptied.
// The last ramp, temperature and hold follow their own cells instead of a partner.
TEST_F(OvenGridTest, EachCellOfTheTranslationFollowsItsPartnerOrTheExtraLevels) {
    scroll(-5);
    for (int k = 1; k <= 6; ++k) {
        mt().level_temp[54][k] = 50 + k;
        mt().level_hold[54][k] = 60 * k;
        mt().level_ramp[54][k] = k;
    }
    struct cell {
        toolkit::Edit* Ui::TForm1::*second;
        toolkit::Edit* Ui::TForm1::*partner; // the first grid's; none where the cell follows itself
        const char* value;
        bool hold;        // emptied when not written
        bool extra_level; // written whenever the translation has more levels
    };
    using F = Ui::TForm1;
    const cell cells[] = {
        {&F::ramp21, &F::ramp11, "1 ", false, true},   {&F::temp22, &F::temp12, "52 ", false, false},
        {&F::hold22, &F::hold12, "2 ", true, false},   {&F::ramp22, &F::ramp12, "2 ", false, true},
        {&F::temp23, &F::temp13, "53 ", false, false}, {&F::hold23, &F::hold13, "3 ", true, true},
        {&F::ramp23, &F::ramp13, "3 ", false, true},   {&F::temp24, &F::temp14, "54 ", false, true},
        {&F::hold24, &F::hold14, "4 ", true, true},    {&F::ramp24, &F::ramp14, "4 ", false, true},
        {&F::temp25, &F::temp15, "55 ", false, true},  {&F::hold25, &F::hold15, "5 ", true, true},
        {&F::ramp25, nullptr, "5 ", false, true},      {&F::temp26, nullptr, "56 ", false, true},
        {&F::hold26, nullptr, "6 ", false, true},
    };
    struct scenario {
        const char* name;
        int first_levels;
        bool partners_filled;
        const char* own_text;
    } scenarios[] = {{"partners filled, same levels", 3, true, "kept"},
                     {"partners empty, same levels", 3, false, "kept"},
                     {"partners empty, one level more", 2, false, ""},
                     {"partners empty, same levels, own cells empty", 3, false, ""}};
    for (const auto& sc : scenarios) {
        cs().max_level2[1] = sc.first_levels;
        cs().max_level2[54] = 3;
        const bool more = sc.first_levels < 3;
        for (const auto& c : cells) {
            if (c.partner)
                put(f().*c.partner, sc.partners_filled ? "1" : "");
            put(f().*c.second, sc.own_text);
        }
        twice(refresh_oven_grids);
        EXPECT_EQ(text(f().temp21), "51 ") << sc.name;
        for (const auto& c : cells) {
            const bool follows = c.partner ? sc.partners_filled : *sc.own_text != '\0';
            const bool written = follows || (more && c.extra_level);
            const std::string expected = written ? c.value : c.hold && c.partner ? "" : sc.own_text;
            EXPECT_EQ(text(f().*c.second), expected)
                << sc.name << ", " << (f().*c.second)->objectName().toStdString();
        }
    }
}

} // namespace

namespace {

// Each cell of the translation's grid beside its partner in the first grid (the last ramp, temperature
// and hold beside themselves): written when the partner is filled; otherwise written only when the
// translated program has more levels than the original and the cell follows the level count, else
// kept as it stands, or emptied for the holds of levels 2 to 5.
TEST_F(OvenGridTest, EachTranslatedCellFollowsItsPartnerOrTheLevelCount) {
    scroll(-5);
    for (int k = 1; k <= 6; ++k) {
        mt().level_temp[54][k] = 50 + k;
        mt().level_hold[54][k] = 60 * k;
        mt().level_ramp[54][k] = 10 + k;
    }
    struct row {
        toolkit::Edit* cell;
        toolkit::Edit* partner; // none: written always
        bool follows_more;
        bool emptied;
        const char* value;
    } rows[] = {
        {f().temp21, nullptr, true, false, "51 "},     {f().ramp21, f().ramp11, true, false, "11 "},
        {f().temp22, f().temp12, false, false, "52 "}, {f().hold22, f().hold12, false, true, "2 "},
        {f().ramp22, f().ramp12, true, false, "12 "},  {f().temp23, f().temp13, false, false, "53 "},
        {f().hold23, f().hold13, true, true, "3 "},    {f().ramp23, f().ramp13, true, false, "13 "},
        {f().temp24, f().temp14, true, false, "54 "},  {f().hold24, f().hold14, true, true, "4 "},
        {f().ramp24, f().ramp14, true, false, "14 "},  {f().temp25, f().temp15, true, false, "55 "},
        {f().hold25, f().hold15, true, true, "5 "},    {f().ramp25, f().ramp25, true, false, "15 "},
        {f().temp26, f().temp26, true, false, "56 "},  {f().hold26, f().hold26, true, false, "6 "},
    };
    for (const auto& r : rows) {
        const std::string name = r.cell->objectName().toStdString();
        for (const bool partner_filled : {true, false})
            for (const bool more : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << name << ", partner filled " << partner_filled << ", more levels " << more);
                cs().max_level2[1] = more ? 2 : 3;
                cs().max_level2[54] = 3;
                const bool self = r.partner == r.cell;
                put(r.cell, self ? "" : "kept");
                if (r.partner)
                    put(r.partner, partner_filled ? "1" : "");
                twice(refresh_oven_grids);
                const bool written = !r.partner || partner_filled || (more && r.follows_more);
                const std::string left = self || r.emptied ? "" : "kept";
                EXPECT_EQ(text(r.cell), written ? std::string(r.value) : left);
            }
    }
}

} // namespace
