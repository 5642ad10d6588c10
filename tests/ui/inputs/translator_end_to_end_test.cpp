// A new user's translation, end to end: the program's main window as it starts, a shorter, narrower
// column of smaller particles for the translation, a new %B at the end of the gradient and a new
// translated flow, each typed with the keyboard and left with Tab. The translated method, the
// result texts, the chromatogram and its peak labels change as a direct calculation of the engine
// with the same inputs gives them, and so does the peak table of the translated method; a refused entry shows
// "ERR", gets its text back and recomputes nothing.
#include "decimal_text.h"
#include "input_window_fixture.h"

#include "inputs/gradient_grid.h"
#include "toolkit/chart.h"

#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

// What the window shows of the translation and its results.
struct Shown {
    std::map<std::string, QString> texts;
    std::vector<double> source_trace, translated_trace;
    std::vector<QString> translated_labels;
    std::vector<QString> peak_table_times;
    std::vector<double> translated_times, translated_b;
    double translated_flow = 0;

    bool operator==(const Shown&) const = default;
};

std::vector<double> trace(const toolkit::Chart& chart, const char* name) {
    std::vector<double> points;
    if (const toolkit::ChartSeries* s = chart.series(QString::fromLatin1(name)))
        for (int i = 0; i < s->count(); ++i) {
            points.push_back(s->x(i));
            points.push_back(s->y(i));
        }
    return points;
}

Shown shown(TForm1& window) {
    Ui::TForm1& f = *window.form();
    Shown s;
    for (toolkit::Edit* e :
         {f.Length2, f.Diameter2, f.Film2, f.pres12, f.einitialflow2, f.einjvol2, f.pramp21, f.pres22,
          f.Runtime1, f.Runtime2, f.Speed2, f.snchange, f.esolventchange, f.reschange})
        s.texts[e->objectName().toStdString()] = e->text();
    s.source_trace = trace(*f.Chart1, "Series2");
    s.translated_trace = trace(*f.Chart1, "Series4");
    if (const toolkit::ChartSeries* labels = f.Chart1->series(QStringLiteral("Series3")))
        for (int i = 0; i < labels->count(); ++i)
            s.translated_labels.push_back(labels->label(i));
    for (int l = 1; l <= engine_state->max_pres_level2[54]; ++l) {
        s.translated_times.push_back(inputs::gradient::levelTime(54, l));
        s.translated_b.push_back(inputs::gradient::percentB(54, l));
    }
    s.translated_flow = inputs::gradient::levelFlow(54, 1);
    for (int row = 1; row < f.StringGrid1->rowCount(); ++row)
        s.peak_table_times.push_back(f.StringGrid1->cell(2, row));
    return s;
}

TEST_F(InputWindowTest, ANewUserTranslatesTheDefaultMethodToAnotherColumn) {
    startShown();
    const Shown at_start = shown(*window);
    ASSERT_FALSE(at_start.translated_trace.empty());
    // The peak table lists the 32 named compounds of the built-in method under the translated method.
    EXPECT_TRUE(f().StringGrid1->visible());
    EXPECT_TRUE(f().StringGrid3->visible());
    ASSERT_EQ(at_start.peak_table_times.size(), 32u);

    const struct {
        toolkit::Edit* field;
        const char* typed;
        double* stored;
    } entries[] = {
        {f().Length2, "50", &engine_state->lengths[54]},
        {f().Diameter2, "2.1", &engine_state->u[54]},
        {f().Film2, "1.7", &engine_state->df[54]},
        {f().pres12, "80", &inputs::gradient::percentB(1, 2)},
        {f().einitialflow2, "0.35", &inputs::gradient::levelFlow(54, 1)},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.field->objectName().toStdString());
        markRecompute();
        typeAndTab(e.field, e.typed);
        EXPECT_DOUBLE_EQ(*e.stored, decimal_text(e.typed));
        EXPECT_TRUE(recomputed());
    }
    EXPECT_TRUE(waits.empty()) << "no entry was refused";
    const Shown typed = shown(*window);
    EXPECT_EQ(typed.texts.at("Length2"), "50");
    EXPECT_EQ(typed.texts.at("einitialflow2"), "0.35");
    EXPECT_EQ(typed.translated_b.back(), 80) << "the translation follows the new end of the gradient";
    for (const char* changed : {"Runtime2", "snchange", "esolventchange", "einjvol2", "pramp21"})
        EXPECT_NE(typed.texts.at(changed), at_start.texts.at(changed)) << changed;
    EXPECT_NE(typed.translated_times, at_start.translated_times);
    EXPECT_NE(typed.source_trace, at_start.source_trace);
    EXPECT_NE(typed.translated_trace, at_start.translated_trace);
    EXPECT_NE(typed.translated_labels, at_start.translated_labels);
    EXPECT_NE(typed.peak_table_times, at_start.peak_table_times);

    // A length the check refuses: "ERR" for 550 ms, the length comes back, nothing is recomputed.
    markRecompute();
    typeAndTab(f().Length2, "0");
    EXPECT_EQ(waits, (std::vector<int>{550}));
    EXPECT_EQ(f().Length2->text(), "50");
    EXPECT_FALSE(recomputed());
    EXPECT_DOUBLE_EQ(engine_state->lengths[54], 50);
    EXPECT_EQ(shown(*window), typed);

    // The same inputs given to the engine directly, on a window started afresh.
    start();
    engine_state->lengths[54] = 50;
    engine_state->u[54] = 2.1;
    engine_state->df[54] = 1.7;
    inputs::gradient::percentB(1, 2) = 80;
    window->get_mt(nullptr);
    inputs::gradient::levelFlow(54, 1) = 0.35;
    keep_translated_flow = true;
    window->get_mt(nullptr);
    keep_translated_flow = false;
    const Shown direct = shown(*window);
    EXPECT_EQ(typed.translated_times, direct.translated_times);
    EXPECT_EQ(typed.translated_b, direct.translated_b);
    EXPECT_EQ(typed.translated_flow, direct.translated_flow);
    for (const auto& [name, text] : direct.texts)
        EXPECT_EQ(typed.texts.at(name), text) << name;
    EXPECT_EQ(typed.source_trace, direct.source_trace);
    EXPECT_EQ(typed.translated_trace, direct.translated_trace);
    EXPECT_EQ(typed.translated_labels, direct.translated_labels);
    EXPECT_EQ(typed.peak_table_times, direct.peak_table_times);
}

} // namespace
