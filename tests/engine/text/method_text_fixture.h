// A freshly started engine for the method-text tests, and helpers that edit a method text.
#pragma once

#include "init/engine_start.h"
#include "state/common_stuff.h"
#include "state/developer_statics.h"
#include "state/display_statics.h"
#include "state/engine_blocks.h"
#include "state/shared_statics.h"
#include "text/scan_text.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {

class MethodText : public ::testing::Test {
protected:
    void SetUp() override {
        shutdown_engine();
        ASSERT_TRUE(initialise_engine());
        startup_complete = false;
        parse_status->error_token = "";
    }
    void TearDown() override { shutdown_engine(); }
    // A new engine start, for a table row that must not see the state of the row before.
    void restart() {
        shutdown_engine();
        ASSERT_TRUE(initialise_engine());
        parse_status->error_token = "";
    }

    common_stuff& cs() { return *engine_state; }
    method_table_block& mt() { return *method_table; }
};

// A method written with the start-up complete: slot 1 a two-level gradient 5 to 95 %B on a 150 mm x
// 4.6 mm, 5 µm C18 column; slot 54 the same column at 0.8 mL/min.
inline const std::string translator_example =
    "<input type=\"mt\" coltype=\"LC\" mod=\"input MT\"><col id=\"1\" phase=\"C18\"><injvol>5</injvol>"
    "<adv>\"off\"</adv><dv>1</dv><ex>2</ex><le>150</le><di>4.6</di><ps>5</ps><p_value>0.63</pvalue>"
    "<no_injections>1</no_injections><org_ret_time>5.2</org_ret_time><gradient><level><percent_b>5</"
    "percent_b>"
    "<flow>1</flow><time>10</time></level><level><percent_b>95</percent_b><flow>1</flow><time>0</time></"
    "level>"
    "</gradient></col><col id=\"2\" phase=\"C18\"><dv>1</dv><ex>2</ex><le>150</le><di>4.6</di><ps>5</ps>"
    "<p_value>0.63</pvalue><flow_change>0.8</flow_change></col></input>";

// The text with the first occurrence of `from` replaced by `to` (the test fails when it is absent).
inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

} // namespace engine
