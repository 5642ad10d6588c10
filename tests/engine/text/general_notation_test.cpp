// Reading the general notation: the built-in default method, the input types, the solution block,
// set points, efficiency block, eluents, gradient and the compound lists, and the texts it refuses.
#include "decimal_text.h"
#include "method_text_fixture.h"

#include "text/default_method.h"
#include "text/method_reader.h"

namespace engine {
namespace {

class GeneralNotation : public MethodText {
protected:
    void read(const std::string& text) {
        cs().method_translate = false;
        scan_text = text;
        parse_input_string();
    }
    const std::string default_text = build_default_method_text();

    // The default text without its gradient element.
    std::string without_gradient(std::string text) const {
        const auto start = text.find("<gradient>");
        const auto end = text.find("</gradient>") + std::string("</gradient>").size();
        text.erase(start, end - start);
        return text;
    }
};

TEST_F(GeneralNotation, DefaultMethodTextIsBuiltByItsRules) {
    EXPECT_EQ(default_text.size(), 2589u);
    EXPECT_NE(default_text.find("<pk id=\"0a\"><sel>1</sel><ls>     11</ls><lw>0.01</lw></pk>"),
              std::string::npos);
    EXPECT_NE(default_text.find("<pk id=\"9\"><sel>1</sel><ls>      11</ls><lw>4.5</lw></pk>"),
              std::string::npos);
    EXPECT_NE(default_text.find("<pk id=\"15\"><sel>1</sel><ls>11</ls><lw>7.5</lw></pk>"), std::string::npos);
    EXPECT_NE(
        default_text.find("<pk id=\"30\"><sel>1</sel><ls>    11</ls><lw>15</lw></pk></ti></col></input>"),
        std::string::npos);
}

TEST_F(GeneralNotation, DefaultMethodReadsIntoSlot1) {
    read(default_text);
    ASSERT_TRUE(parse_status->text_valid);
    EXPECT_EQ(parse_status->error_pos, 0);
    EXPECT_TRUE(cs().optimization);
    EXPECT_TRUE(optimizer_mode);
    EXPECT_TRUE(cs().single_column);
    EXPECT_FALSE(cs().method_translate);
    EXPECT_EQ(cs().modify, "new stuff");
    EXPECT_DOUBLE_EQ(cs().hard_res, 1.5);
    EXPECT_DOUBLE_EQ(solve_settings->required_resolution, 1.5);
    EXPECT_EQ(cs().phase[1], "Vantor C18");
    EXPECT_EQ(cs().type_regulation[1], 1);
    EXPECT_DOUBLE_EQ(method_table->level_flow[1][1], 1);
    EXPECT_DOUBLE_EQ(cs().dwell_volume[1], 2.3);
    EXPECT_DOUBLE_EQ(column_efficiency[1], 95);
    EXPECT_DOUBLE_EQ(diffusion_reference_temp, 50);
    EXPECT_DOUBLE_EQ(plate_record_input, 50);
    EXPECT_DOUBLE_EQ(cs().lc_inj_vol[1], 6);
    EXPECT_DOUBLE_EQ(extra_column_volume[1], 32);
    EXPECT_DOUBLE_EQ(cs().lengths[1], 150);
    EXPECT_DOUBLE_EQ(cs().u[1], 4.6);
    EXPECT_DOUBLE_EQ(cs().df[1], 5);
    EXPECT_DOUBLE_EQ(cs().ph_level[1][1], 4.5);
    EXPECT_EQ(cs().slv_a[1], 1);
    EXPECT_EQ(cs().pa_name[1][1], "water  ");
    EXPECT_EQ(eluent_a_names[1][1], "water");
    EXPECT_DOUBLE_EQ(cs().pa_level[1][1], 100);
    EXPECT_EQ(cs().slv_b[1], 1);
    EXPECT_EQ(eluent_b_names[1][1], "acetonitrile");
    EXPECT_DOUBLE_EQ(cs().pb_Level[1][1], 100);
    EXPECT_EQ(cs().paa_name[1][1], "TFA");
    EXPECT_DOUBLE_EQ(cs().paa_level[1][1], 1);
    EXPECT_EQ(cs().pba_name[1][1], "TFA");
    EXPECT_DOUBLE_EQ(cs().pba_level[1][1], 0.8);
    EXPECT_DOUBLE_EQ(method_table->level_temp[1][1], 40);
    EXPECT_EQ(cs().max_pres_level2[1], 2);
    EXPECT_TRUE(cs().gradient[1]);
    EXPECT_DOUBLE_EQ(method_table->level_setpoint[1][1], 0);
    EXPECT_DOUBLE_EQ(method_table->level_setpoint[1][2], 100);
    EXPECT_DOUBLE_EQ(method_table->level_flow[1][2], 1);
    EXPECT_DOUBLE_EQ(method_table->level_time[1][1], 10);
    EXPECT_DOUBLE_EQ(method_table->level_time[1][2], 0);
    EXPECT_DOUBLE_EQ(isocratic_time, 10);
    EXPECT_EQ(cs().comp_no[1], 32);
    EXPECT_EQ(library_record->lib_condition_count, 1);
    EXPECT_EQ(cs().comp_name[1][1], "0a");
    EXPECT_EQ(cs().comp_name[1][2], "0b");
    EXPECT_EQ(cs().comp_name[1][32], "30");
    for (int c = 1; c <= 32; ++c) {
        EXPECT_EQ(cs().select_seperation[1][c], 1);
        EXPECT_DOUBLE_EQ(cs().lcs[1][1][c], 11);
    }
    EXPECT_DOUBLE_EQ(cs().lcw[1][1][1], 0.01);
    EXPECT_DOUBLE_EQ(cs().lcw[1][1][2], 0.125);
    EXPECT_DOUBLE_EQ(cs().lcw[1][1][32], 15);
    EXPECT_EQ(column_slot, 1);
    EXPECT_EQ(active_slot, 1);
}

struct edit_row {
    const char* what;
    const char* from;
    const char* to;
    int valid;               // 1 valid, 0 refused, -1 not checked (the reading goes on out of step)
    const char* error_token; // nullptr: not checked
};

// The default text with one edit.
constexpr edit_row edit_rows[] = {
    {"type we without tarsol", "type=\"pe\"", "type=\"we\"", 0, "<mres"},
    {"a regulation word of its own", "<reg>constant<", "<reg>steady<", 0, "steady"},
    {"a length of 5000 stops at the gradient", "<le>150<", "<le>5000<", 0, "5000"},
    {"an efficiency of 35 is forgiven by the efficiency block", "<ef>95<", "<ef>35<", 1, "35"},
    {"an efficiency of 40 is within its field", "<ef>95<", "<ef>40<", 1, ""},
    {"a required resolution of 0", "<mres>1.5<", "<mres>0<", 1, ""},
    {"a required resolution below 0", "<mres>1.5<", "<mres>-0.01<", 0, "-0.01"},
    {"a flow set point of 10000000 mL/min is within its field", "<of>1<", "<of>10000000<", 1, ""},
    {"a flow set point above 10000000 mL/min", "<of>1<", "<of>10000000.5<", 0, "10000000.5"},
    {"an extra-column volume of 150 is within its field", "<ex>32<", "<ex>150<", 1, ""},
    {"an extra-column volume above 150 is forgiven by the efficiency block", "<ex>32<", "<ex>150.5<", 1,
     "150.5"},
    {"an internal diameter above 1000 mm", "<di>4.6<", "<di>1000.5<", 0, "1000.5"},
    {"an internal diameter of 1000 mm", "<di>4.6<", "<di>1000<", 1, ""},
    {"a regulation word of quotes only names the character it stopped on", "<reg>constant<", "<reg>\"\"<", 0,
     "<"},
    {"an lcs of -100.5 is forgiven at the end", "<ls>11<", "<ls>-100.5<", 1, "-100.5"},
    {"a peb tag before the B levels", "</slvb>100</peb>", "</slvb><peb>100</peb>", -1, "<"},
    {"a set point ht never ends", "<of>1</of>", "<ht>1</ht>", 0, nullptr},
    {"five A solvents are more than the state holds", "<slva_total>1<", "<slva_total>5<", 0, "5"},
    {"a solvent count beyond 200", "<slvb_total>1<", "<slvb_total>201<", 0, "201"},
    {"a solvent count of 209: the error names all its digits", "<slvb_total>1<", "<slvb_total>209<", 0,
     "209"},
    {"55 library conditions", "<lib_total>1<", "<lib_total>55<", 0, "55"},
    {"a selection out of range", "<sel>1</sel><ls>     11</ls><lw>0.01<",
     "<sel>13</sel><ls>     11</ls><lw>0.01<", false, "13"},
    {"a selection of 0: the compound takes no part", "<sel>1</sel><ls>     11</ls><lw>0.01<",
     "<sel>0</sel><ls>     11</ls><lw>0.01<", 1, ""},
    {"a number that does not convert", "<dv>2.3<", "<dv>2-3<", 0, "2-3"},
};

TEST_F(GeneralNotation, EditedDefaultTexts) {
    for (const auto& r : edit_rows) {
        SCOPED_TRACE(r.what);
        restart();
        read(replaced(default_text, r.from, r.to));
        if (r.valid >= 0) {
            EXPECT_EQ(parse_status->text_valid, r.valid == 1);
        }
        if (r.error_token) {
            EXPECT_EQ(parse_status->error_token, r.error_token);
        }
        if (r.valid != 1) {
            EXPECT_GT(parse_status->error_pos, 0);
        }
    }
}

TEST_F(GeneralNotation, PhAboveThirteenKeepsTheOldValue) {
    read(replaced(default_text, "<lph>4.5<", "<lph>13.5<"));
    EXPECT_TRUE(parse_status->text_valid);
    EXPECT_DOUBLE_EQ(cs().ph_level[1][1], 0); // the start value stays
    read(replaced(default_text, "<lph>4.5<", "<lph>13<"));
    EXPECT_DOUBLE_EQ(cs().ph_level[1][1], 13);
}

// The input type puts the system in its mode before anything else is read; every reading starts from
// a library method on a single column.
TEST_F(GeneralNotation, TheInputTypeSetsTheModeOfTheSystem) {
    struct row {
        const char* type;
        bool translate, flow_calculator, multiple_programs, optimization, modeller, experimental;
        bool slot_programs; // the method's slot runs several programs
    } const rows[] = {
        {"mt", true, false, false, false, false, false, false},
        {"fc", false, true, false, false, false, false, false},
        {"re", false, false, true, true, true, false, true},
        {"we", false, false, true, false, false, false, false},
        {"pe", false, false, false, true, true, false, false},
        {"lb", false, false, false, false, false, true, false},
        {"op", false, false, false, false, false, false, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.type);
        restart();
        read(replaced(default_text, "type=\"pe\"", std::string("type=\"") + r.type + "\""));
        EXPECT_EQ(cs().method_translate, r.translate);
        EXPECT_EQ(cs().flow_calculator, r.flow_calculator);
        EXPECT_EQ(cs().multiple_programs, r.multiple_programs);
        EXPECT_EQ(cs().optimization, r.optimization);
        EXPECT_EQ(optimizer_mode, r.modeller);
        EXPECT_EQ(cs().exp_active, r.experimental);
        EXPECT_EQ(cs().lib_active, !r.experimental);
        EXPECT_EQ(slot_multiple_programs[1], r.slot_programs);
        EXPECT_TRUE(cs().single_column);
    }
}

// The number of gradient levels decides the elution mode: one level is an isocratic method at that
// %B, two or more a gradient.
TEST_F(GeneralNotation, OneGradientLevelIsAnIsocraticMethod) {
    const std::string level = "<level><percent_b>30</percent_b><hold>1</hold><time>12</time></level>";
    struct row {
        int levels;
        bool isocratic;
    } const rows[] = {{1, true}, {2, false}, {3, false}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.levels);
        restart();
        std::string gradient = "<gradient>";
        for (int l = 1; l <= r.levels; ++l)
            gradient += level;
        const auto start = default_text.find("<gradient>");
        const auto end = default_text.find("</gradient>");
        read(default_text.substr(0, start) + gradient + default_text.substr(end));
        ASSERT_TRUE(parse_status->text_valid);
        EXPECT_EQ(cs().max_pres_level2[1], r.levels);
        EXPECT_EQ(cs().isocratic[1], r.isocratic);
        EXPECT_EQ(cs().gradient[1], !r.isocratic);
        EXPECT_DOUBLE_EQ(method_table->level_setpoint[1][1], 30);
    }
}

TEST_F(GeneralNotation, LengthOf5000WithoutGradientIsReadWhole) {
    read(replaced(without_gradient(default_text), "<le>150<", "<le>5000<"));
    EXPECT_TRUE(parse_status->text_valid);
    EXPECT_DOUBLE_EQ(cs().lengths[1], 5000);
}

TEST_F(GeneralNotation, HoldElementsBeyondLevel8) {
    std::string gradient = "<gradient>";
    for (int l = 1; l <= 9; ++l)
        gradient += "<level><percent_b>" + std::to_string(l * 10) + "</percent_b><hold>1</hold><time>" +
                    std::to_string(l) + "</time></level>";
    gradient += "</gradient>";
    const auto start = default_text.find("<gradient>");
    const auto end = default_text.find("</gradient>") + std::string("</gradient>").size();
    std::string text = default_text;
    text.replace(start, end - start, gradient);
    read(text);
    EXPECT_FALSE(parse_status->text_valid);
    EXPECT_EQ(parse_status->error_token, "<hold");
    restart();
    read(replaced(text, "type=\"pe\"", "type=\"mt\""));
    EXPECT_EQ(cs().max_pres_level2[1], 9);
}

TEST_F(GeneralNotation, UnknownTypeReadsLikeOp) {
    // Without a solution block two tags are skipped before the column.
    std::string text = replaced(default_text, "type=\"pe\"", "type=\"xyz\"");
    text = replaced(text, "<sols><sol><mres>1.5</mres></sol></sols>", "<sols></sols>");
    read(text);
    EXPECT_TRUE(parse_status->text_valid);
    EXPECT_FALSE(cs().optimization);
    EXPECT_FALSE(optimizer_mode);
    EXPECT_EQ(cs().comp_no[1], 32);
}

TEST_F(GeneralNotation, SetPointsTakeTheFirstStagedValue) {
    parse_status->setpoint_value[1] = 0.7; // staged by an earlier reading
    read(replaced(without_gradient(default_text), "<of>1</of><dv>2.3</dv>", "<dv>2.3</dv><of>1.4</of>"));
    EXPECT_DOUBLE_EQ(method_table->level_flow[1][1], 0.7);
    EXPECT_EQ(cs().type_regulation[1], 2);
}

// The last set-point name decides the quantity the column holds: dv (dwell volume) the inlet pressure,
// of the flow, av the average velocity; the regulation the calculations read follows it.
TEST_F(GeneralNotation, LastSetPointNameIsTheHeldQuantity) {
    const struct {
        const char* setpoints;
        int held;
    } rows[] = {
        {"<of>1</of><dv>2.3</dv>", 1},
        {"<dv>2.3</dv><of>1.4</of>", 2},
        {"<dv>2.3</dv><av>0.25</av>", 3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.setpoints);
        restart();
        controlled_quantity[1] = 9;
        read(replaced(default_text, "<of>1</of><dv>2.3</dv>", r.setpoints));
        EXPECT_TRUE(parse_status->text_valid);
        EXPECT_EQ(cs().type_regulation[1], r.held);
        EXPECT_EQ(controlled_quantity[1], r.held);
    }
}

// A fo set point, which comes last, ends with a goal word: eff the flow of best efficiency, spd the
// fastest flow, trs the translated flow; the column then holds a flow it does not take from the text.
TEST_F(GeneralNotation, GoalWordOfTheLastSetPoint) {
    const struct {
        const char* goal;
        int custom_setpoint;
        bool best_eff, fast_run, translate_only;
    } rows[] = {
        {"eff", 1, true, false, false},
        {"spd", 2, false, true, false},
        {"trs", 3, false, false, true},
        {"any", 1, false, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.goal);
        restart();
        read(replaced(default_text, "<dv>2.3</dv>", std::string("<dv>2.7</dv><fo>") + r.goal + "</fo>"));
        EXPECT_TRUE(parse_status->text_valid);
        EXPECT_EQ(cs().custom_setpoint[1], r.custom_setpoint);
        EXPECT_EQ(cs().best_eff[1], r.best_eff);
        EXPECT_EQ(cs().fast_run[1], r.fast_run);
        EXPECT_EQ(cs().translate_only, r.translate_only);
        EXPECT_EQ(cs().type_regulation[1], 2);
        EXPECT_FALSE(cs().custom[1]);
        EXPECT_DOUBLE_EQ(cs().dwell_volume[1], 2.7);
        EXPECT_DOUBLE_EQ(method_table->level_flow[1][1], 1);
        EXPECT_DOUBLE_EQ(column_efficiency[1], 95); // the reading goes on after the set points
        EXPECT_DOUBLE_EQ(cs().lengths[1], 150);
    }
}

// Every reading starts from a library method on a single column: the modes an earlier reading or the
// window set are cleared first.
TEST_F(GeneralNotation, EveryReadingClearsTheModesFirst) {
    bool* const cleared[] = {
        &cs().flow_calculator, &cs().optimization,      &cs().exp_active,         &cs().match,
        &cs().dual_column,     &cs().precolumn_used,    &cs().corrections_widths, &cs().gcxgc,
        &cs().vacuum_inlet,    &cs().single_column2,    &cs().dual_column2,       &cs().gcxgc2,
        &cs().vacuum_inlet2,   &cs().multiple_programs, &translate_ramp,          &vacuum_inlet_view,
        &reader_flag_cleared,  &optimizer_mode,         &restrictor_requested,    &slot_multiple_programs[1]};
    for (bool* flag : cleared)
        *flag = true;
    cs().lib_active = false;
    cs().single_column = false;
    std::string text = replaced(default_text, "type=\"pe\"", "type=\"op\"");
    read(replaced(text, "<sols><sol><mres>1.5</mres></sol></sols>", "<sols></sols>"));
    EXPECT_TRUE(parse_status->text_valid);
    for (std::size_t i = 0; i < std::size(cleared); ++i)
        EXPECT_FALSE(*cleared[i]) << "flag " << i;
    EXPECT_TRUE(cs().lib_active);
    EXPECT_TRUE(cs().single_column);
}

TEST_F(GeneralNotation, TwoBAdditives) {
    std::string text = replaced(default_text, "<slvbaa_total>1<", "<slvbaa_total>2<");
    text = replaced(text, "<slvba>TFA</slvba><peb>0.8</peb>",
                    "<slvba>TFA,formic acid</slvba><peb>0.8,0.1</peb>");
    read(text);
    EXPECT_TRUE(parse_status->text_valid);
    EXPECT_EQ(cs().pba_name[1][2], "formic acid");
    EXPECT_DOUBLE_EQ(cs().pba_level[1][2], 0.1);
}

// Two parts in eluent A: each name and level is read, and eluent B after them as before.
TEST_F(GeneralNotation, TwoPartsInEluentA) {
    std::string text = replaced(default_text, "<slva_total>1<", "<slva_total>2<");
    text = replaced(text, "<slva>water  </slva><pea>100</pea>",
                    "<slva>water  ,methanol </slva><pea>60,40</pea>");
    read(text);
    EXPECT_TRUE(parse_status->text_valid);
    EXPECT_EQ(cs().slv_a[1], 2);
    EXPECT_EQ(cs().pa_name[1][1], "water  ");
    EXPECT_EQ(cs().pa_name[1][2], "methanol ");
    EXPECT_EQ(eluent_a_names[1][2], "methanol");
    EXPECT_DOUBLE_EQ(cs().pa_level[1][1], 60);
    EXPECT_DOUBLE_EQ(cs().pa_level[1][2], 40);
    EXPECT_EQ(eluent_b_names[1][1], "acetonitrile");
    EXPECT_DOUBLE_EQ(cs().pb_Level[1][1], 100);
    EXPECT_DOUBLE_EQ(method_table->level_temp[1][1], 40);
}

// A flow-calculator method: one tag between the input tag and the column (other texts without a
// solution block have two), and the column starts with the injector temperature (°C) and liner
// volume, each from -250 to 1000, and one tag more before the inlet.
TEST_F(GeneralNotation, AFlowCalculatorMethodReadsItsInjectorFirst) {
    const std::string column = "<col id=\"1\" phase=\"Vantor C18\">";
    const std::string start = "<input type=\"fc\" coltype=\"GC\" mod=\"flow\"><fc>" + column;
    const auto fc_text = [&](const std::string& temp, const std::string& volume) {
        return start + "<injt>" + temp + "</injt><injv>" + volume + "</injv><split/>" +
               default_text.substr(default_text.find(column) + column.size());
    };
    read(fc_text("250", "1.5"));
    EXPECT_TRUE(parse_status->text_valid);
    EXPECT_TRUE(cs().flow_calculator);
    EXPECT_TRUE(cs().single_column);
    EXPECT_DOUBLE_EQ(cs().injector_temp[1], 250);
    EXPECT_DOUBLE_EQ(cs().injector_volume[1], 1.5);
    EXPECT_EQ(cs().type_regulation[1], 1);
    EXPECT_DOUBLE_EQ(cs().lengths[1], 150);
    EXPECT_EQ(cs().comp_no[1], 32);

    struct row {
        const char* temp;
        const char* volume;
        bool valid;
        const char* error_token;
    };
    const row rows[] = {
        {"-250", "1", true, ""},
        {"1000", "1", true, ""},
        {"-250.5", "1", false, "-250.5"},
        {"1000.5", "1", false, "1000.5"},
        {"250", "-250", true, ""},
        {"250", "1000", true, ""},
        {"250", "-250.5", false, "-250.5"},
        {"250", "1000.5", false, "1000.5"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(std::string(r.temp) + " °C, " + r.volume);
        restart();
        read(fc_text(r.temp, r.volume));
        EXPECT_EQ(parse_status->text_valid, r.valid);
        EXPECT_EQ(parse_status->error_token, r.error_token);
    }
}

// An eluent without additive has no additive element of its own: the reading goes on with the other
// eluent's additive, or with the oven, which then sets 35 °C, and the gradient after it.
TEST_F(GeneralNotation, AnEluentWithoutAdditive) {
    const std::string additives =
        "<slvaa_total>1</slvaa_total><slvbaa_total>1</slvbaa_total><slvaa>TFA  </slvaa>"
        "<peaa>1</peaa><slvba>TFA</slvba><peb>0.8</peb><oven><temp>40</temp></oven>";
    struct row {
        const char* what;
        const char* text;
        int add_a, add_b;
    };
    const row rows[] = {
        {"none in A",
         "<slvaa_total>0</slvaa_total><slvbaa_total>1</slvbaa_total><slvba>formic acid</slvba>"
         "<peb>0.1</peb><oven><temp>35</temp></oven>",
         0, 1},
        {"none in B",
         "<slvaa_total>1</slvaa_total><slvbaa_total>0</slvbaa_total><slvaa>formic acid</slvaa>"
         "<peaa>0.1</peaa><oven><temp>35</temp></oven>",
         1, 0},
        {"none in either",
         "<slvaa_total>0</slvaa_total><slvbaa_total>0</slvbaa_total><oven><temp>35</temp></oven>", 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        ASSERT_NE(default_text.find(additives), std::string::npos);
        method_table->level_temp[1][1] = 0;
        cs().max_pres_level2[1] = 0;
        read(replaced(default_text, additives, r.text));
        EXPECT_TRUE(parse_status->text_valid);
        EXPECT_EQ(cs().add_a[1], r.add_a);
        EXPECT_EQ(cs().add_b[1], r.add_b);
        if (r.add_a == 1) {
            EXPECT_EQ(cs().paa_name[1][1], "formic acid");
            EXPECT_DOUBLE_EQ(cs().paa_level[1][1], 0.1);
        }
        if (r.add_b == 1) {
            EXPECT_EQ(cs().pba_name[1][1], "formic acid");
            EXPECT_DOUBLE_EQ(cs().pba_level[1][1], 0.1);
        }
        EXPECT_DOUBLE_EQ(method_table->level_temp[1][1], 35);
        // The gradient after the oven: 0 to 100 %B in 10 min.
        EXPECT_EQ(cs().max_pres_level2[1], 2);
        EXPECT_DOUBLE_EQ(method_table->level_setpoint[1][2], 100);
        EXPECT_DOUBLE_EQ(method_table->level_time[1][1], 10);
    }
}

// A column without an efficiency block goes on with its dimensions: 150 × 4.6 mm, 5 µm; the column
// efficiency and the injection volume keep what they held.
TEST_F(GeneralNotation, ColumnWithoutAnEfficiencyBlock) {
    const std::string block = "<ph><ef>95</ef><dm>50</dm><dl>50</dl><injvol>6</injvol><ex>32</ex></ph>";
    ASSERT_NE(default_text.find(block), std::string::npos);
    column_efficiency[1] = 80;
    cs().lc_inj_vol[1] = 2;
    cs().lengths[1] = cs().u[1] = cs().df[1] = 0;
    read(replaced(default_text, block, ""));
    EXPECT_TRUE(parse_status->text_valid);
    EXPECT_DOUBLE_EQ(cs().lengths[1], 150);
    EXPECT_DOUBLE_EQ(cs().u[1], 4.6);
    EXPECT_DOUBLE_EQ(cs().df[1], 5);
    EXPECT_DOUBLE_EQ(column_efficiency[1], 80);
    EXPECT_DOUBLE_EQ(cs().lc_inj_vol[1], 2);
}

// The solution block of a multi-program type (we): the target solutions, the run time limit (min), the
// required and the desired resolution, each read into its own place.
TEST_F(GeneralNotation, SolutionBlockOfAMultiProgramType) {
    std::string text = replaced(default_text, "type=\"pe\"", "type=\"we\"");
    text =
        replaced(text, "<sols><sol><mres>1.5</mres></sol></sols>",
                 "<sols><sol><tarsol>3</tarsol><rtl>60</rtl><mres>1.25</mres><tres>2.5</tres></sol></sols>");
    cs().desired_resolution = 0;
    read(text);
    EXPECT_TRUE(parse_status->text_valid);
    EXPECT_EQ(gc_work_record->reader_value, 3);
    EXPECT_DOUBLE_EQ(solve_settings->run_time_limit, 60);
    EXPECT_DOUBLE_EQ(cs().hard_res, 1.25);
    EXPECT_DOUBLE_EQ(cs().desired_resolution, 2.5);

    // The target is a count from -0.001 up, taken to the nearest whole number.
    const struct {
        const char* target;
        bool valid;
        int solutions;
    } rows[] = {{"-0.001", true, 0}, {"-0.0015", false, 0}, {"2.5", true, 2}, {"3.5", true, 4}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.target);
        restart();
        gc_work_record->reader_value = -1;
        read(replaced(text, "<tarsol>3<", std::string("<tarsol>") + r.target + "<"));
        EXPECT_EQ(parse_status->text_valid, r.valid);
        if (r.valid) {
            EXPECT_EQ(gc_work_record->reader_value, r.solutions);
        }
    }
}

// A compound whose id is empty keeps the name it had.
TEST_F(GeneralNotation, EmptyCompoundIdKeepsTheName) {
    cs().comp_name[1][1] = "uracil";
    read(replaced(default_text, "<pk id=\"0a\">", "<pk id=\"\">"));
    EXPECT_TRUE(parse_status->text_valid);
    EXPECT_EQ(cs().comp_name[1][1], "uracil");
    EXPECT_EQ(cs().comp_name[1][2], "0b");
}

TEST_F(GeneralNotation, LibraryCompoundWithTwoConditions) {
    std::string text = replaced(default_text, "<lib_total>1<", "<lib_total>2<");
    std::string compounds;
    compounds += "<pk id=\"A\"><sel>2</sel><ls>10</ls><lw>1</lw><ls>12</ls><lw>2</lw></pk>";
    compounds += "<pk id=\"B\"><sel>1</sel><ls>-100</ls><lw>3</lw><ls>14</ls><lw>4</lw></pk>";
    const auto start = text.find("<pk id=");
    text.replace(start, text.find("</ti>") - start, compounds);
    read(text);
    EXPECT_TRUE(parse_status->text_valid);
    EXPECT_EQ(cs().comp_no[1], 2);
    EXPECT_EQ(cs().select_seperation[1][1], 2);
    EXPECT_DOUBLE_EQ(cs().lcs[1][2][1], 12);
    EXPECT_DOUBLE_EQ(cs().lcw[1][2][2], 4);
    EXPECT_DOUBLE_EQ(cs().lcs[1][1][2], -100);
}

TEST_F(GeneralNotation, IdBeginningWithREndsTheLibraryList) {
    read(replaced(default_text, "<pk id=\"3\">", "<pk id=\"R3\">"));
    EXPECT_TRUE(parse_status->text_valid);
    EXPECT_EQ(cs().comp_no[1], 4); // 0a, 0b, 1 and 2: the list ends before the R compound
}

// A reference list ends where the word after the next compound's first tag begins with T or R: that
// compound and the lists after it are not read.
TEST_F(GeneralNotation, ReferenceListEndsAtAWordBeginningWithTOrR) {
    for (const char* word : {"R3", "T3"}) {
        SCOPED_TRACE(word);
        restart();
        read(replaced(default_text, "<ti><lib_total>",
                      std::string("<ak><pk><ri>2</ri><a>1.5</a><b>300</b></pk><pk><ri>") + word +
                          "</ri><a>2</a><b>400</b></pk></ak><ti><lib_total>"));
        EXPECT_TRUE(parse_status->text_valid);
        EXPECT_EQ(cs().ri_no[1], 1);
        EXPECT_EQ(cs().comp_no[1], 1);
        EXPECT_DOUBLE_EQ(cs().bk[1][1], 300);
    }
}

TEST_F(GeneralNotation, ReferenceListBeforeTheLibrary) {
    read(replaced(default_text, "<ti><lib_total>",
                  "<ak><pk><ri>2</ri><a>1.5</a><b>300</b></pk><pk><ri>3</ri><a>2</a><b>400</b></pk></"
                  "ak><ti><lib_total>"));
    EXPECT_TRUE(parse_status->text_valid);
    EXPECT_TRUE(cs().retention_index[1]);
    EXPECT_EQ(cs().ri_no[1], 2);
    EXPECT_DOUBLE_EQ(cs().ret_index[1][2], 3);
    EXPECT_DOUBLE_EQ(cs().bk[1][2], 400);
    EXPECT_EQ(cs().comp_no[1], 34);
}

// A reference compound's retention index is read from 1 to 12, its a from 0 to 20 and its b from 0 to
// 1,000,000 K. A value beyond either end is stored all the same and recorded as the text's error,
// which does not stop the general notation: the text is still read whole.
TEST_F(GeneralNotation, ReferenceListValuesTakeTheirRange) {
    struct row {
        const char *ri, *a, *b;
        const char* error; // the token recorded as the error, none when every value is in range
    };
    const row rows[] = {
        {"1", "0", "0", nullptr},
        {"12", "20", "1000000", nullptr},
        {"2", "0.5", "0.5", nullptr},
        {"0.99", "1", "300", "0.99"},
        {"12.01", "1", "300", "12.01"},
        {"2", "-0.01", "300", "-0.01"},
        {"2", "20.01", "300", "20.01"},
        {"2", "1", "-0.5", "-0.5"},
        {"2", "1", "1000000.5", "1000000.5"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "ri " << r.ri << ", a " << r.a << ", b " << r.b);
        restart();
        read(replaced(default_text, "<ti><lib_total>",
                      std::string("<ak><pk><ri>") + r.ri + "</ri><a>" + r.a + "</a><b>" + r.b +
                          "</b></pk></ak><ti><lib_total>"));
        EXPECT_TRUE(parse_status->text_valid);
        if (r.error) {
            EXPECT_EQ(parse_status->error_token, r.error);
        } else {
            EXPECT_EQ(parse_status->error_pos, 0);
        }
        EXPECT_EQ(cs().ri_no[1], 1);
        EXPECT_EQ(cs().comp_no[1], 33); // the reference compound and the library's 32
        EXPECT_DOUBLE_EQ(cs().ret_index[1][1], decimal_text(r.ri));
        EXPECT_DOUBLE_EQ(cs().ak[1][1], decimal_text(r.a));
        EXPECT_DOUBLE_EQ(cs().bk[1][1], decimal_text(r.b));
    }
}

// An empty phase attribute leaves the slot's stationary phase as it was, and the column is read on
// from its first element.
TEST_F(GeneralNotation, EmptyPhaseAttributeKeepsThePhase) {
    cs().phase[1] = "C8";
    read(replaced(default_text, "phase=\"Vantor C18\"", "phase=\"\""));
    EXPECT_TRUE(parse_status->text_valid);
    EXPECT_EQ(parse_status->error_pos, 0);
    EXPECT_EQ(cs().phase[1], "C8");
    EXPECT_DOUBLE_EQ(cs().lengths[1], 150);
    EXPECT_EQ(cs().comp_no[1], 32);
    read(default_text);
    EXPECT_EQ(cs().phase[1], "Vantor C18");
}

TEST_F(GeneralNotation, MoreThan300CompoundsAreRefused) {
    std::string compounds;
    for (int id = 1; id <= 301; ++id)
        compounds += "<pk id=\"c" + std::to_string(id) + "\"><sel>1</sel><ls>11</ls><lw>1</lw></pk>";
    std::string text = default_text;
    const auto start = text.find("<pk id=");
    text.replace(start, text.find("</ti>") - start, compounds);
    read(text);
    EXPECT_FALSE(parse_status->text_valid);
    EXPECT_EQ(cs().comp_no[1], 300);
    EXPECT_EQ(cs().comp_name[1][300], "c300");
}

// A measured-runs text (type lb) carries, in an element of its own before the columns, the number of
// runs (1 to 12) and two yes/no words: a verification run, and the check of the measured peaks (the
// fit's second phase). Each reading sets the two flags anew from its words.
TEST_F(GeneralNotation, MeasuredRunsHeaderGivesTheRunCountAndTheTwoYesNoWords) {
    struct row {
        const char *runs, *verification, *check;
        int run_count;
        bool verification_run, checked;
    };
    const row rows[] = {{"3", "yes", "no", 3, true, false},
                        {"12", "no", "yes", 12, false, true},
                        {"1", "no", "no", 1, false, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.runs << " runs, " << r.verification << ", " << r.check);
        restart();
        verification_run = !r.verification_run;
        second_fit_phase = !r.checked;
        const std::string header = std::string("<exp><runs>") + r.runs + "</runs><ver>" + r.verification +
                                   "</ver><chk>" + r.check + "</chk></exp>";
        read(replaced(replaced(default_text, "type=\"pe\"", "type=\"lb\""),
                      "<sols><sol><mres>1.5</mres></sol></sols>", header));
        EXPECT_TRUE(cs().exp_active);
        EXPECT_EQ(measured_runs->run_count, r.run_count);
        EXPECT_EQ(verification_run, r.verification_run);
        EXPECT_EQ(second_fit_phase, r.checked);
        EXPECT_EQ(cs().comp_no[1], 32); // the first column is read after the header
    }
}

// A second column element (measured runs, or a translation) starts from the first column's regulation:
// its slot 2 takes slot 1's regulation mode, held quantity and flow before anything of its own is read.
TEST_F(GeneralNotation, SecondColumnStartsFromTheFirstColumnsRegulation) {
    struct row {
        const char *type, *header;
    } const rows[] = {{"lb", "<exp><runs>2</runs><ver>no</ver><chk>no</chk></exp>"},
                      {"mt", "<sols><sol><mres>1.5</mres></sol></sols>"}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.type);
        restart();
        // Column 1 holds the flow (of) under a programmed flow at 0.7 mL/min; slot 2 starts at its
        // start-up values (inlet pressure held, constant pressure, 1 mL/min).
        // Column 2 holds the inlet pressure, as the start-up text does.
        const auto first = default_text.find("<col ");
        const auto end = default_text.find("</col>") + std::string("</col>").size();
        const std::string second = replaced(default_text.substr(first, end - first), "id=\"1\"", "id=\"2\"");
        std::string text = default_text;
        text.insert(end, second);
        text = replaced(text, "<of>1</of><dv>2.3</dv>", "<dv>2.3</dv><of>0.7</of>");
        text = replaced(replaced(text, "type=\"pe\"", std::string("type=\"") + r.type + "\""),
                        "<sols><sol><mres>1.5</mres></sol></sols>", r.header);
        method_table->regulation_mode[1] = 2;
        cs().flow_initial[1] = 0.7;
        ASSERT_EQ(cs().type_regulation[2], 1);
        ASSERT_EQ(method_table->regulation_mode[2], 1);
        ASSERT_DOUBLE_EQ(cs().flow_initial[2], 1);
        read(text);
        EXPECT_TRUE(parse_status->text_valid);
        EXPECT_EQ(cs().type_regulation[1], 2);
        if (std::string(r.type) == "mt") { // a measured text's second run has no column description
            EXPECT_EQ(cs().type_regulation[54], 1);
        }
        EXPECT_EQ(cs().type_regulation[2], 2);
        EXPECT_EQ(method_table->regulation_mode[2], 2);
        EXPECT_DOUBLE_EQ(cs().flow_initial[2], 0.7);
    }
}

// Two measured runs: the second column element has no inlet, set points, efficiency block or
// dimensions. After reading, the two runs' compound lists are compared: the difference of their
// counts, and the pairs (one compound of each run) whose names differ.
TEST_F(GeneralNotation, MeasuredRunsCompareTheirCompoundLists) {
    std::string text = replaced(replaced(default_text, "type=\"pe\"", "type=\"lb\""),
                                "<sols><sol><mres>1.5</mres></sol></sols>",
                                "<exp><runs>2</runs><ver>no</ver><chk>no</chk></exp>");
    const auto first = text.find("<col ");
    const auto end = text.find("</col>") + std::string("</col>").size();
    std::string second = replaced(text.substr(first, end - first), "id=\"1\"", "id=\"2\"");
    second.erase(second.find("<inlet>"), second.find("<lph>") - second.find("<inlet>"));
    // The second run lacks compound 30: 31 compounds.
    second.erase(second.find("<pk id=\"30\">"), second.find("</ti>") - second.find("<pk id=\"30\">"));
    text.insert(end, second);
    // The comparison takes the second run from slot 2; the column element is read into slot 54. Both
    // hold the same 31 compounds here.
    const char* const names[] = {"0a", "0b"};
    index_fit_counters[3] = index_fit_counters[5] = 4; // left by an earlier fit
    cs().comp_no[2] = 31;
    for (int i = 1; i <= 31; ++i)
        cs().comp_name[2][i] = i <= 2 ? names[i - 1] : std::to_string(i - 2);
    read(text);
    EXPECT_TRUE(parse_status->text_valid);
    EXPECT_EQ(cs().comp_no[1], 32);
    EXPECT_EQ(cs().comp_no[54], 31);
    EXPECT_EQ(cs().comp_name[54][31], "29");
    EXPECT_EQ(index_fit_counters[1], 1);
    // 32 × 31 pairs, of which 31 pair a compound with itself.
    EXPECT_EQ(index_fit_counters[2], 32 * 31 - 31);
    EXPECT_EQ(index_fit_counters[3], 0);
    EXPECT_EQ(index_fit_counters[5], 0);
}

TEST_F(GeneralNotation, MeasuredRetentionTimesInSeconds) {
    std::string text = default_text;
    const auto start = text.find("<ti>");
    text.replace(start, text.find("</col>") - start,
                 "<lib><pk id=\"A\"><rt>2.5</rt><u></u></pk><pk id=\"B\"><rt>4</rt><u></u></pk></lib>");
    read(text);
    EXPECT_TRUE(parse_status->text_valid);
    EXPECT_EQ(cs().comp_no[1], 2);
    EXPECT_EQ(cs().comp_name[1][2], "B");
    EXPECT_DOUBLE_EQ(measured_runs->peak_time[1][1], 150);
    EXPECT_DOUBLE_EQ(cs().ret_comp[1][2], 240);
    EXPECT_EQ(measured_runs->peak_count, 2);
}

// While the fit's second phase checks the measured peaks, a measured compound marked mld enters the
// list of peaks to check: a check word "yes" marks it checked, "no" or no check element leaves it
// unchecked. Its measured time is read after the mark.
TEST_F(GeneralNotation, MeasuredPeaksToCheckCarryTheirCheckWord) {
    std::string text = replaced(replaced(default_text, "type=\"pe\"", "type=\"lb\""),
                                "<sols><sol><mres>1.5</mres></sol></sols>",
                                "<exp><runs>2</runs><ver>no</ver><chk>yes</chk></exp>");
    const auto start = text.find("<ti>");
    text.replace(start, text.find("</col>") - start,
                 "<lib><pk id=\"A\"><mld><check>yes</check><a></a><b></b><c><rt>2.5</rt><u></u></pk>"
                 "<pk id=\"B\"><rt>3</rt><u></u></pk>"
                 "<pk id=\"C\"><mld><check>no</check><a></a><b></b><c><rt>4</rt><u></u></pk>"
                 "<pk id=\"D\"><mld><a></a><b></b><c><rt>5.5</rt><u></u></pk></lib>");
    measured_peaks->match_quality[3] = 2; // as an earlier fit scored it
    read(text);
    EXPECT_TRUE(second_fit_phase);
    EXPECT_EQ(cs().comp_no[1], 4);
    EXPECT_EQ(cs().comp_name[1][4], "D");
    ASSERT_EQ(measured_peaks->measured_peak_count, 3);
    EXPECT_EQ(measured_peaks->unchecked_count, 2);
    const int compound[] = {1, 3, 4};
    const int checked[] = {1, 0, 0};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(measured_peaks->peak_compound[k], compound[k - 1]);
        EXPECT_EQ(measured_peaks->peak_order[k], k);
        EXPECT_EQ(measured_peaks->match_quality[k], checked[k - 1]);
    }
    EXPECT_DOUBLE_EQ(cs().ret_comp[1][1], 150);
    EXPECT_DOUBLE_EQ(cs().ret_comp[1][2], 180);
    EXPECT_DOUBLE_EQ(cs().ret_comp[1][3], 240);
    EXPECT_DOUBLE_EQ(cs().ret_comp[1][4], 330);
}

TEST_F(GeneralNotation, CutOffTextIsNeverRead) {
    const auto last_field_end = default_text.find("</col>") + std::string("</col>").size();
    for (std::size_t n = 0; n < last_field_end; ++n) {
        SCOPED_TRACE(n);
        column_slot = active_slot = 7; // where the window stood before the reading
        read(default_text.substr(0, n));
        ASSERT_FALSE(parse_status->text_valid);
        EXPECT_GT(parse_status->error_pos, 0);
        // Wherever the text ends, the method's slot is the current one.
        EXPECT_EQ(column_slot, 1);
        EXPECT_EQ(active_slot, 1);
    }
    read(default_text.substr(0, last_field_end));
    EXPECT_TRUE(parse_status->text_valid);
}

} // namespace
} // namespace engine
