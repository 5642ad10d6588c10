// A method text the reader refuses, whatever it changed before the fault at its end, leaves the whole
// method as it was: every field of the state record and of the blocks beside it, every value kept
// beside them, and every figure of the page. And a refused saved translation leaves no trace that a
// later change of the method could pick up (the dwell nudges it carried).
#include "../inputs/input_window_fixture.h"
#include "page_figures.h"

#include "files/data_files.h"

#include "lc/named_compounds.h"
#include "state/method_snapshot.h"
#include "text/default_method.h"
#include "text/method_reader.h"
#include "text/parse_status.h"

#include <QFile>

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

using namespace engine;

namespace {

// What a reading of a method text may change, copied as the test sees it: the state record and the
// blocks beside it byte for byte, part by part (of the record's retention models the tables of the
// method to be translated and of its translation), and the values kept beside them one by one.
// differences() names every part that is no longer as copied.
class StateCopy {
public:
    StateCopy() {
        common_stuff& r = cs();
        part("record: column identity", static_cast<column_identity_fields&>(r));
        part("record: compound model", static_cast<compound_model_fields&>(r));
        part("record: compound results", static_cast<compound_results_fields&>(r));
        part("record: carrier gas", static_cast<carrier_gas_lines_fields&>(r));
        part("record: run results", static_cast<run_results_fields&>(r));
        part("record: mode flags", static_cast<mode_flags_fields&>(r));
        part("record: corrections", static_cast<corrections_fields&>(r));
        part("record: column flow", static_cast<column_flow_fields&>(r));
        part("record: hold-up grid", static_cast<hold_up_grid_fields&>(r));
        part("record: LC method", static_cast<lc_method_fields&>(r));
        part("record: coupled injector", static_cast<coupled_injector_fields&>(r));
        for (const int s : {1, 54}) {
            const std::string slot = " of slot " + std::to_string(s);
            part(("lcr" + slot).c_str(), r.lcr[s]);
            part(("lcw" + slot).c_str(), r.lcw[s]);
            part(("lcs" + slot).c_str(), r.lcs[s]);
            part(("mba" + slot).c_str(), r.mba[s]);
            part(("mbb" + slot).c_str(), r.mbb[s]);
            part(("mbc" + slot).c_str(), r.mbc[s]);
            part(("mpa" + slot).c_str(), r.mpa[s]);
            part(("mpb" + slot).c_str(), r.mpb[s]);
            part(("mpc" + slot).c_str(), r.mpc[s]);
            part(("mma" + slot).c_str(), r.mma[s]);
            part(("mmb" + slot).c_str(), r.mmb[s]);
            part(("mmc" + slot).c_str(), r.mmc[s]);
            part(("mlnk" + slot).c_str(), r.mlnk[s]);
            part(("mplnk" + slot).c_str(), r.mplnk[s]);
            part(("mmlnk" + slot).c_str(), r.mmlnk[s]);
        }
        part("program levels", *method_table);
        part("measured runs", *measured_runs);
        part("measured peaks", *measured_peaks);
        part("library record", *library_record);
        part("column set-up", *column_setup);
        part("solve settings", *solve_settings);
        part("program record", *program_record);
        part("GC work record", *gc_work_record);

        value("column_slot", column_slot);
        value("active_slot", active_slot);
        value("current_tab", current_tab);
        value("optimizer_mode", optimizer_mode);
        value("vacuum_inlet_view", vacuum_inlet_view);
        value("restrictor_requested", restrictor_requested);
        value("elution_b_view", elution_b_view);
        value("tRs_label_mode", tRs_label_mode);
        value("time_label_mode", time_label_mode);
        value("translate_ramp", translate_ramp);
        value("reader_flag_cleared", reader_flag_cleared);
        value("fake_peaks_mode", fake_peaks_mode);
        value("slot_multiple_programs", slot_multiple_programs);
        value("verification_run", verification_run);
        value("second_fit_phase", second_fit_phase);
        value("fit_phase_active", fit_phase_active);
        value("index_fit_counters", index_fit_counters);
        value("fit_work_table", fit_work_table);
        value("eluent_a_names", eluent_a_names);
        value("eluent_b_names", eluent_b_names);
        value("additive_a_names", additive_a_names);
        value("additive_b_names", additive_b_names);
        value("diffusion_reference_temp", diffusion_reference_temp);
        value("plate_record_input", plate_record_input);
        value("controlled_quantity", controlled_quantity);
        value("column_efficiency", column_efficiency);
        value("extra_column_volume", extra_column_volume);
        value("adv", adv);
        value("no_injections", no_injections);
        value("org_ret_time", org_ret_time);
        value("isocratic_time", isocratic_time);
        value("keep_translated_flow", keep_translated_flow);
        value("translated_flow_typed", translated_flow_typed);
        value("dwell_shift_1", dwell_shift_1);
        value("dwell_shift_2", dwell_shift_2);
        value("nudged_translation", nudged_translation);
        value("adopt_nudges", adopt_nudges);
        value("critical_pair_rs_shown", critical_pair_rs_shown);
        value("named_compounds", named_compounds);
        value("named_peaks_original", named_peaks_original);
        value("named_peaks_translated", named_peaks_translated);
        value("results_ready", results_ready);
        value("design_space_changed", design_space_changed);
        value("robust_requested", robust_requested);
        value("gradient_step", gradient_step);
        value("eluent_a_choice", eluent_a_choice);
        value("eluent_b_choice", eluent_b_choice);
        value("undo_count", undo_count);
        value("undo_position", undo_position);
    }

    std::vector<std::string> differences() const {
        std::vector<std::string> out;
        for (const auto& c : checks_)
            if (!c.same())
                out.push_back(c.name);
        return out;
    }

private:
    struct check {
        std::string name;
        std::function<bool()> same;
    };

    template <class T> void part(const char* name, const T& block) {
        static_assert(std::is_trivially_copyable_v<T>);
        auto copy = std::make_shared<std::vector<char>>(sizeof(T));
        std::memcpy(copy->data(), &block, sizeof(T));
        checks_.push_back(
            {name, [&block, copy] { return std::memcmp(&block, copy->data(), sizeof(T)) == 0; }});
    }
    template <class T> void value(const char* name, const T& v) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            part(name, v);
        } else {
            checks_.push_back({name, [&v, was = v] {
                                   for (int s = 1; s <= max_slots; ++s)
                                       for (int i = 1; i <= 9; ++i)
                                           if (v[s][i] != was[s][i])
                                               return false;
                                   return true;
                               }});
        }
    }

    std::vector<check> checks_;
};

// The text with the first `from` replaced by `to` (which must be there).
std::string with(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

class RefusedMethodTextTest : public InputWindowTest {};

} // namespace

// Texts of the translator notation, each changing one kind of value of the method on the page, and
// ending in a critical-pair resolution of 0 (refused: the pair needs at least 0.1); and texts of the
// general notation (the modeller's default method, read while the page is not the translator's), each
// changing one kind of value, and cut off inside the last compound. After each refusal the state is
// as before, byte for byte, and the page recomputed from it shows every figure as before.
TEST_F(RefusedMethodTextTest, ARefusedTextAfterAnyKindOfChangeLeavesTheWholeMethodAsItWas) {
    startShown();
    window->get_mt(window.get());
    const PageFigures page = pageFigures(*window);
    build_input_string();
    const std::string own = scan_text;
    ASSERT_NE(own.find("<critical_pair_rs>2</critical_pair_rs>"), std::string::npos) << own;
    const auto translator = [&](const std::string& from, const std::string& to) {
        return with(with(own, from, to), "<critical_pair_rs>2</critical_pair_rs>",
                    "<critical_pair_rs>0</critical_pair_rs>");
    };
    const std::string general_text = build_default_method_text();
    const std::string last_lw = "<lw>15</lw></pk></ti>";
    ASSERT_NE(general_text.find(last_lw), std::string::npos);
    const auto general = [&](const std::string& from, const std::string& to) {
        const std::string changed = with(general_text, from, to);
        return changed.substr(0, changed.find(last_lw) + 5); // ends after "<lw>1"
    };

    const struct {
        const char* kind;
        bool general_notation;
        std::string text;
    } rows[] = {
        {"column of the method to be translated", false, translator("<le>150</le>", "<le>250</le>")},
        {"translated column and phase", false,
         translator("phase=\"Vantor C18\"><dv>", "phase=\"other phase\"><dv>")},
        {"particle size", false, translator("<ps>5</ps>", "<ps>3.5</ps>")},
        {"injection volume", false, translator("<injvol>", "<injvol>1")},
        {"dwell and extra-column volumes", false, translator("<dv>", "<dv>1")},
        {"flow of the method to be translated", false, translator("<flow>1</flow>", "<flow>1.5</flow>")},
        {"translated flow, kept as typed", false, translator("<flow_change>", "<flow_change>1")},
        {"gradient %B", false, translator("<percent_b>", "<percent_b>1")},
        {"gradient of one level: isocratic", false,
         translator(own.substr(own.find("</level>") + 8, own.find("</gradient>") - own.find("</level>") - 8),
                    "")},
        {"oven", false, translator("<temp>", "<temp>1")},
        {"detector volumes", false, translator("<detector>", "<detector>0.01")},
        {"dwell nudges", false,
         translator("<dwell_nudge_b>0</dwell_nudge_b><dwell_nudge_time>0</dwell_nudge_time>",
                    "<dwell_nudge_b>2</dwell_nudge_b><dwell_nudge_time>1</dwell_nudge_time>")},
        {"compounds", false, translator("<ti>", "<ti><pk id=\"phenol\"><ls>9</ls><lw>4</lw></pk>")},
        {"column rinses", false, translator("<column_rinses>10", "<column_rinses>3")},
        {"injections and end time", false, translator("<no_injections>", "<no_injections>7")},
        {"modeller: mode", true, general("type=\"pe\"", "type=\"re\"")},
        {"modeller: flow and dwell volume (constant-pressure key)", true,
         general("<of>1</of><dv>2.3</dv>", "<of>1.5</of><dv>3.1</dv>")},
        {"modeller: efficiency, injection and extra-column volume", true,
         general("<ef>95</ef><dm>50</dm><dl>50</dl><injvol>6</injvol><ex>32</ex>",
                 "<ef>80</ef><dm>60</dm><dl>40</dl><injvol>9</injvol><ex>40</ex>")},
        {"modeller: column", true, general("<le>150</le><di>4.6</di>", "<le>250</le><di>3</di>")},
        {"modeller: eluents and pH", true,
         general("<lph>4.5</lph><slva_total>1</slva_total><slvb_total>1</slvb_total><slva>water  </slva>",
                 "<lph>3</lph><slva_total>1</slva_total><slvb_total>1</slvb_total><slva>buffer</slva>")},
        {"modeller: additives", true,
         general("<slvaa>TFA  </slvaa><peaa>1</peaa>", "<slvaa>FA</slvaa><peaa>2</peaa>")},
        {"modeller: oven", true, general("<temp>40</temp>", "<temp>55</temp>")},
        {"modeller: gradient", true, general("<percent_b>0</percent_b>", "<percent_b>5</percent_b>")},
        {"modeller: compounds", true,
         general("<pk id=\"0a\"><sel>1</sel><ls>     11</ls><lw>0.01</lw>",
                 "<pk id=\"toluene\"><sel>2</sel><ls>7</ls><lw>3</lw>")},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        cs().method_translate = !r.general_notation;
        column_slot = original_slot; // as every action of the window leaves it
        const StateCopy before;
        const std::size_t messages_before = messages.size();
        scan_text = r.text;
        window->get_surm(window.get());
        ASSERT_FALSE(parse_status->text_valid) << "the text is refused";
        EXPECT_EQ(messages.size(), messages_before + 1) << "and the refusal is shown";
        EXPECT_EQ(before.differences(), std::vector<std::string>{});
        {
            // The text does reach the state before its fault: read on its own, it changes it.
            const method_snapshot undo;
            parse_input_string();
            EXPECT_NE(before.differences(), std::vector<std::string>{});
            undo.restore();
        }
        window->get_mt(window.get());
        EXPECT_EQ(pageFigures(*window).differences(page), std::vector<std::string>{});
    }
}

// A saved translation whose entry the reader refuses (a damaged list file: its critical-pair
// resolution reads 0) after it has read the entry's dwell nudges leaves the nudges the page has
// where they were, and nothing of the entry's: a new translated column that follows starts without
// nudges, as it does when no refused entry came between.
TEST_F(RefusedMethodTextTest, ARefusedSavedTranslationLeavesNoNudgeForTheNextTranslation) {
    const auto nudgedShortColumn = [this] {
        const int index = f().combophase1->findText(QStringLiteral("100, 2.1, 1.8"));
        ASSERT_GE(index, 0);
        f().combophase1->setItemIndex(index);
        Q_EMIT f().combophase1->activated(index);
        QTest::mouseClick(f().itgup5, Qt::LeftButton);
        QTest::mouseClick(f().itgup6, Qt::LeftButton);
        ASSERT_EQ(dwell_shift_1, 1);
        ASSERT_EQ(dwell_shift_2, 1);
    };
    const auto restart = [this] {
        QDir::setCurrent(folder());
        startShown();
    };
    startShown();
    nudgedShortColumn();
    QTest::mouseClick(f().psavebtn, Qt::LeftButton);
    QTest::keyClicks(f().etitle, QStringLiteral("nudged"));
    QTest::mouseClick(f().pok, Qt::LeftButton);
    ASSERT_EQ(saved_count, 1);
    {
        QFile list(files::data_folder() + "/" + QString::fromLatin1(files::saved_solutions_file));
        ASSERT_TRUE(list.open(QIODevice::ReadWrite));
        QByteArray bytes = list.readAll();
        ASSERT_TRUE(bytes.contains("<dwell_nudge_b>1</dwell_nudge_b>"));
        ASSERT_TRUE(bytes.contains("<critical_pair_rs>2</critical_pair_rs>"));
        bytes.replace("<critical_pair_rs>2</critical_pair_rs>", "<critical_pair_rs>0</critical_pair_rs>");
        ASSERT_TRUE(list.resize(0));
        ASSERT_EQ(list.write(bytes), bytes.size());
    }

    // Without a refused entry: the nudged short column, then a translated length of 50 mm.
    restart();
    nudgedShortColumn();
    typeAndTab(f().Length2, QStringLiteral("50"));
    ASSERT_EQ(dwell_shift_1, 0) << "another translation starts without the nudges";
    ASSERT_EQ(dwell_shift_2, 0);
    const PageFigures direct = pageFigures(*window);

    // The same with the damaged entry clicked between.
    restart();
    ASSERT_EQ(saved_count, 1);
    nudgedShortColumn();
    const PageFigures nudged = pageFigures(*window);
    const std::size_t messages_before = messages.size();
    QTest::mouseClick(f().llib1, Qt::LeftButton);
    ASSERT_EQ(messages.size(), messages_before + 1) << "the entry is refused";
    EXPECT_EQ(pageFigures(*window).differences(nudged), std::vector<std::string>{});
    typeAndTab(f().Length2, QStringLiteral("50"));
    EXPECT_EQ(dwell_shift_1, 0);
    EXPECT_EQ(dwell_shift_2, 0);
    EXPECT_EQ(pageFigures(*window).differences(direct), std::vector<std::string>{});
}
