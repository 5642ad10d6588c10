// The window's place beside a task bar at the limits of what counts as a bar along the top (its
// bottom above row 100) or on the left edge (starting at most 200 pixels from the left, at most 200
// pixels wide).
#include "main/startup_files.h"

#include <gtest/gtest.h>

TEST(WindowPlace, TheLimitsOfABarAlongTheTopAndOfABarOnTheLeftEdge) {
    using toolkit::TaskbarEdge;
    struct row {
        const char* name;
        toolkit::Taskbar bar;
        QPoint place;
    } rows[] = {
        {"top, 99 pixels", {TaskbarEdge::Top, QRect(0, 0, 1920, 99)}, {0, 99}},
        {"top, 100 pixels", {TaskbarEdge::Top, QRect(0, 0, 1920, 100)}, {0, 0}},
        {"left, 200 pixels wide", {TaskbarEdge::Left, QRect(0, 0, 200, 1080)}, {200, 0}},
        {"left, 201 pixels wide", {TaskbarEdge::Left, QRect(0, 0, 201, 1080)}, {0, 0}},
        {"left, from 200 pixels", {TaskbarEdge::Left, QRect(200, 0, 60, 1080)}, {60, 0}},
        {"left, from 201 pixels", {TaskbarEdge::Left, QRect(201, 0, 60, 1080)}, {0, 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(window_place(r.bar), r.place);
    }
}
