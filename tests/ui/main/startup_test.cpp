// The program's start: the state the window opens in without a data folder, with default method and
// saved-solution files of 10 and 11 bytes, and the window's place beside the task bar.
#include "main_window_fixture.h"

#include "main/startup_files.h"
#include "toolkit/combobox.h"

#include <QDate>
#include <QWindow>

using namespace engine;

TEST_F(MainWindowTest, StartWithoutDataFolderOpensTheTranslatorOnTheDefaultMethod) {
    start();
    const common_stuff& cs = *engine_state;
    EXPECT_EQ(QDir::currentPath(), folder()) << "no data folder: the current folder stays";
    ASSERT_EQ(messages.size(), 1u) << "where saved work is kept";
    EXPECT_TRUE(messages[0].startsWith("There is no data folder")) << messages[0].toStdString();
    EXPECT_EQ(window_state::technique_mode, 10);
    EXPECT_TRUE(startup_complete);
    EXPECT_TRUE(results_ready);
    EXPECT_TRUE(cs.method_translate);
    EXPECT_FALSE(optimizer_mode);
    EXPECT_EQ(column_slot, 1);
    EXPECT_DOUBLE_EQ(cs.lengths[54], 100);
    EXPECT_DOUBLE_EQ(cs.u[54], 3.0);
    EXPECT_DOUBLE_EQ(cs.df[54], 2.7);
    EXPECT_DOUBLE_EQ(cs.dwell_volume[1], 0.25);
    EXPECT_DOUBLE_EQ(cs.lengths[1], 150);
    EXPECT_DOUBLE_EQ(cs.u[1], 4.6);
    EXPECT_EQ(cs.comp_no[54], cs.comp_no[1]);
    EXPECT_GT(cs.ret_comp[54][1], 0) << "the translation was simulated";
    EXPECT_EQ(no_injections, 100);
    EXPECT_EQ(extra_column_volume[1], 8.0) << "µL of extra-column volume before the original column";
    // The library record starts as the default method's compounds on its phase.
    ASSERT_GT(engine_state->comp_no[1], 1);
    EXPECT_EQ(library_record->lib_compound_count, engine_state->comp_no[1]);
    for (int i : {1, engine_state->comp_no[1]})
        EXPECT_EQ(std::string(library_record->lib_name[i].view()),
                  std::string(engine_state->comp_name[1][i].view()))
            << i;
    EXPECT_EQ(std::string(library_record->lib_phase.view()), "Vantor C18");
    EXPECT_EQ(saved_count, 0);
    EXPECT_EQ(undo_count[1], 1);
    EXPECT_FALSE(window_state::wide_layout);
    EXPECT_EQ(window->clientWidth(), f().pback->width());
    EXPECT_EQ(window->clientHeight(), 768);

    const QStringList solvents = {"water",   "acetonitrile", "methanol",
                                  "ethanol", "propanol",     "isopropyl alcohol"};
    EXPECT_EQ(items_of(f().cslva), solvents + QStringList{"A"});
    EXPECT_EQ(items_of(f().cslvb1), solvents + QStringList{"B"});
    EXPECT_EQ(items_of(f().cslvb2), solvents + QStringList{"B2"});
    EXPECT_EQ(items_of(f().cslvb3), solvents + QStringList{"B3"});
    EXPECT_EQ(f().cslva->itemIndex(), 0);
    for (const auto* box : {f().Combogasmt, f().Combogasmt1, f().combogasfc, f().combogasfc1}) {
        EXPECT_EQ(items_of(box), (QStringList{"Atm", "psi", "bar"}));
        EXPECT_EQ(box->itemIndex(), 1);
    }
    const QStringList regulation = {" Constant Pressure", " Constant Flow", "Constsnt Linear Velocity",
                                    "Pressure Program", "Flow Program"};
    for (const auto* box : {f().comboregulation1, f().comboregulation2, f().comboregulation3})
        EXPECT_EQ(items_of(box), regulation);
    EXPECT_EQ(f().comboregulation1->itemIndex(), 0);
    // The third column has no regulation before a method sets one: its list shows no item.
    EXPECT_EQ(method_table->regulation_mode[3], 0);
    EXPECT_EQ(f().comboregulation3->itemIndex(), -1);
    EXPECT_EQ(items_of(f().cmodulation), (QStringList{" Temperature", " Purged Flow"}));
    EXPECT_EQ(items_of(f().ccontrolmethod), (QStringList{" Constant Flow", " Programmed Flow"}));
    EXPECT_EQ(f().ccontrolmethod->itemIndex(), 0);
    EXPECT_EQ(items_of(f().csolidcore), (QStringList{" Vantor", " Lumar", " Fennic", " Grevanite",
                                                     " Morvanite", " Halvix", " Ombrelix", " Tivanite"}));
    EXPECT_EQ(items_of(f().combophase1), items_of(f().cavailablecolumns));
    EXPECT_EQ(f().cavailablecolumns->currentText(), "150, 4.6, 5");
    EXPECT_EQ(f().combophase1->currentText(), "100, 3, 2.7");
}

TEST_F(MainWindowTest, DefaultMethodFileIsReadOnlyAboveTenBytes) {
    struct row {
        const char* name;
        QByteArray bytes;
        bool read;
    } rows[] = {{"10 bytes", QByteArray(8, '\n') + "ab", false},
                {"11 bytes", QByteArray(8, '\n') + "abc", true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        writeDataFile("default mt.ldr", r.bytes);
        messages.clear();
        start();
        EXPECT_EQ(QDir::currentPath(), folder() + "/data") << "the data folder becomes the current folder";
        QDir::setCurrent(folder());
        // Line 8 is read twice by the start-up and once more by "Restore Program Default Settings";
        // an unreadable one is reported once, naming the file and the line, and changes nothing.
        ASSERT_EQ(messages.size(), r.read ? 1u : 0u);
        if (r.read) {
            EXPECT_TRUE(messages[0].contains("\"default mt.ldr\" (line 9) could not be read: \"abc\""))
                << messages[0].toStdString();
        }
        EXPECT_EQ(window_state::technique_mode, 10);
        EXPECT_DOUBLE_EQ(engine_state->lengths[54], 100);
        EXPECT_DOUBLE_EQ(engine_state->dwell_volume[1], 0.25);
        EXPECT_TRUE(results_ready);
    }
}

TEST_F(MainWindowTest, DefaultMethodFileLoadsItsMethodLine) {
    start();
    engine_state->lengths[1] = 250;
    engine_state->u[1] = 2.1;
    build_input_string();
    const std::string method = scan_text;
    writeDataFile("default mt.ldr", QByteArray(8, '\n') + QByteArray::fromStdString(method) + "\n");
    messages.clear(); // the first start, without a data folder, said where saved work is kept
    start();
    QDir::setCurrent(folder());
    EXPECT_EQ(messages.size(), 0u);
    EXPECT_DOUBLE_EQ(engine_state->lengths[1], 250);
    EXPECT_DOUBLE_EQ(engine_state->u[1], 2.1);
    EXPECT_EQ(f().ltitle->text(), "Untitled");
}

TEST_F(MainWindowTest, SavedSolutionsFileFillsTheList) {
    const QByteArray entry = "title\nnote\ncompounds\n2026-01-01\ncaption 1\ncaption 2\n\n<input>\n";
    struct row {
        const char* name;
        QByteArray bytes;
        int count;
    } rows[] = {
        {"count 0", "0\n" + entry, 0}, {"one entry", "1\n" + entry, 1}, {"10 bytes", "1\ntitle\nno", 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        writeDataFile("Tamrel_mt.ldr", r.bytes);
        start();
        QDir::setCurrent(folder());
        EXPECT_EQ(saved_count, r.count);
        if (r.count > 0) {
            EXPECT_EQ(saved_solutions[saved_field_title][r.count], "title");
            EXPECT_EQ(saved_solutions[saved_field_library][1], "compounds");
            EXPECT_EQ(saved_solutions[saved_field_caption_3][1], "");
            EXPECT_EQ(saved_solutions[saved_field_tagged_text][1], "<input>");
        }
    }
}

TEST(WindowPlace, BesideATaskBarAtTheTopOrOnTheLeft) {
    const QRect screen(0, 0, 1920, 1080);
    struct row {
        const char* name;
        QRect available;
        QPoint place;
    } rows[] = {{"top, 40 pixels", QRect(0, 40, 1920, 1040), {0, 40}},
                {"left, 60 pixels", QRect(60, 0, 1860, 1080), {60, 0}},
                {"bottom", QRect(0, 0, 1920, 1040), {0, 0}},
                {"right", QRect(0, 0, 1860, 1080), {0, 0}},
                {"none", screen, {0, 0}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(window_place(toolkit::taskbarOf(screen, r.available)), r.place);
    }
}

// The bounds of the two places: a top bar ending above row 100, a left bar starting at most 200 pixels
// from the left and at most 200 pixels wide (a screen of a wider desktop may start right of column 0).
TEST(WindowPlace, TheBoundsOfATopOrLeftTaskBar) {
    using toolkit::TaskbarEdge;
    struct row {
        const char* name;
        TaskbarEdge edge;
        QRect bar;
        QPoint place;
    } rows[] = {{"top, ending at row 99", TaskbarEdge::Top, QRect(0, 0, 1920, 99), {0, 99}},
                {"top, ending at row 100", TaskbarEdge::Top, QRect(0, 0, 1920, 100), {0, 0}},
                {"left, from column 200", TaskbarEdge::Left, QRect(200, 0, 60, 1080), {60, 0}},
                {"left, from column 201", TaskbarEdge::Left, QRect(201, 0, 60, 1080), {0, 0}},
                {"left, 200 wide", TaskbarEdge::Left, QRect(0, 0, 200, 1080), {200, 0}},
                {"left, 201 wide", TaskbarEdge::Left, QRect(0, 0, 201, 1080), {0, 0}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(window_place(toolkit::Taskbar{r.edge, r.bar}), r.place);
    }
}

// The place beside the task bar is the frame's: the title bar stays on the screen, and the client area
// lies inside the frame, below its top edge.
TEST_F(MainWindowTest, ActivationPlacesTheFrameTitleBarIncluded) {
    start();
    window->show();
    window->move(300, 200);
    window->FormActivate(window.get());
    QCoreApplication::processEvents();
    const QPoint place = window_place(toolkit::taskbar());
    EXPECT_EQ(window->windowHandle()->framePosition(), place);
    EXPECT_EQ(window->frameGeometry().topLeft(), place);
    EXPECT_GE(window->geometry().top(), place.y());
}

TEST_F(MainWindowTest, AfterTheGlossaryActivationLeavesTheWindowWhereItIs) {
    start();
    window->move(300, 200);
    window_state::glossary_used = true;
    window->FormActivate(window.get());
    EXPECT_EQ(window->pos(), QPoint(300, 200));
}

// The programme panels as the start-up lays them out: the oven panel 146 pixels high while the labels
// and buttons inside it are placed from its foot, then 150.
TEST_F(MainWindowTest, StartUpLaysOutTheProgramPanels) {
    start();
    EXPECT_EQ(f().poven->height(), 150);
    EXPECT_EQ(f().MTbot->height(), 244);
    EXPECT_EQ(f().poptimization->top(), f().MTbot->top() + 30);
    EXPECT_EQ(f().Probustcpplot->top(), 36);
    EXPECT_EQ(f().lperk->top(), 146 - 87);
    EXPECT_EQ(f().lperk->caption(), "°K");
    EXPECT_EQ(f().iwarning->top(), 146 - 73);
    EXPECT_EQ(f().lreso1->top(), 146 - 69);
    EXPECT_EQ(f().preso->top(), 146 - 71);
    EXPECT_EQ(f().cautorobust->top(), f().Pprefine->top() - 43);
    EXPECT_EQ(f().lrobustdesign->top(), f().Pprefine->top() - 20);
    EXPECT_EQ(f().pflowpressureprogram->top(), f().pflow->top() + f().pflow->height() - 29);
    EXPECT_EQ(f().poven->top(), 390);
    // Laid out in the wide layout: the undo and redo buttons 49 pixels above the oven panel's foot, no
    // second Solve button.
    EXPECT_EQ(f().ppundo2->top(), 146 - 49);
    EXPECT_EQ(f().ppredo2->top(), 146 - 49);
    EXPECT_FALSE(f().ppsolve2->visible());
    EXPECT_TRUE(f().Select_MT_FC->isHidden()) << "the translator and flow-calculator selector is not offered";
}

// What the start-up leaves for the calculations that follow: the third column's regulation and flow
// from the first, the resolution targets, the column efficiency, the design and ruggedness settings.
TEST_F(MainWindowTest, StartUpLeavesTheSettingsTheCalculationsRead) {
    start();
    const common_stuff& c = *engine_state;
    EXPECT_EQ(c.type_regulation[3], c.type_regulation[1]);
    EXPECT_EQ(c.flow_initial[3], c.flow_initial[1]);
    EXPECT_EQ(target_resolution[1], 1.5);
    EXPECT_EQ(robust_target_resolution[1], 1.5);
    EXPECT_EQ(column_efficiency[1], 95);
    EXPECT_EQ(diffusion_reference_temp, 50.0);
    EXPECT_TRUE(confine_gradient[1]);
    EXPECT_FALSE(refine_gradient[1]);
    EXPECT_TRUE(ruggedness_gate);
    EXPECT_TRUE(second_column_next);
    for (int s : {1, 54}) {
        EXPECT_EQ(c.slv_b_pnt[s][1], 1) << s;
        EXPECT_EQ(c.slv_b_pnt[s][2], 2) << s;
    }
    for (int l = 2; l <= 16; ++l)
        EXPECT_EQ(method_table->level_hold[1][l], 0) << l;
    EXPECT_EQ(f().Chart4->width(), 734);
    EXPECT_EQ(f().Chart6->width(), 754);
    EXPECT_EQ(f().probustrschart->width(), 660);
    EXPECT_EQ(f().pgraph->top(), 48);
    EXPECT_EQ(c.p_value[1], 0.63);
    EXPECT_EQ(c.p_value[54], 0.63);
    for (int s = 1; s <= max_slots; ++s)
        EXPECT_EQ(c.column_rinses[s], 10) << s;
    EXPECT_EQ(trace_point_count, 2000);
    EXPECT_EQ(f().Copyright->caption(),
              "© " + QString::number(QDate::currentDate().year()) + " Method translator for HPLC and GC");
    // The column temperature of the first measured run, 50 °C, and no detector volume.
    EXPECT_EQ(c.temp_set[1], 50);
    EXPECT_EQ(method_table->level_temp[1][1], 50);
    EXPECT_EQ(c.detector_volume[1], 0);
}

// The start puts the second part of eluent B at what the first part leaves of 100 %: the default
// method's eluent B is its first solvent alone, so the second eluent-B field shows 0. A first part
// of 65 % (set, for the fixture, by the goal the start checks just before) leaves 35 % to the second.
TEST_F(MainWindowTest, StartShowsTheSecondEluentBPartAsWhatTheFirstLeaves) {
    start();
    EXPECT_EQ(f().emeoh1->text(), QStringLiteral("100"));
    EXPECT_EQ(f().emeoh2->text(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(cs().pb_Level[1][2], 0);

    window.reset();
    engine::shutdown_engine();
    fresh_process::reset_statics();
    window = std::make_unique<TForm1>();
    const toolkit::Handler custom = f().Custom->onClick;
    f().Custom->onClick = [custom] {
        custom();
        if (!startup_complete)
            cs().pb_Level[original_slot][1] = 65;
    };
    window->CreateForm(window.get());
    EXPECT_DOUBLE_EQ(cs().pb_Level[1][2], 35);
    EXPECT_EQ(f().emeoh2->text(), QStringLiteral("35"));
}
