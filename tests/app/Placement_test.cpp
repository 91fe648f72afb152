// SPDX-License-Identifier: MIT
// Where the window opens, and its sizes in the two views.
#include "WindowFixture.h"

#include "Placement.h"

#include <QGroupBox>

namespace {

TEST(Placement, CentredOnTheDesktopByHalvingThenKeptOnIt) {
    struct Case {
        const char* desktop;
        QRect bounds;
        QSize outer;
        QPoint expected;
    };
    // Worked through for the first row: (1024 - 250) / 2 = 387 and (768 - 282) / 2 = 243. The
    // desktop's own corner is added, so the monitor on the left gives -1280 + (3200 - 250) / 2 =
    // 195.
    const Case cases[] = {
        {"one monitor of 1024 x 768", {0, 0, 1024, 768}, {250, 282}, {387, 243}},
        {"odd sizes drop the remainder", {0, 0, 1025, 769}, {251, 283}, {387, 243}},
        {"two monitors side by side: across the seam", {0, 0, 1920 + 1280, 1080}, {250, 282}, {1475, 399}},
        {"a monitor left of the primary", {-1280, 0, 1280 + 1920, 1080}, {250, 282}, {195, 399}},
        {"narrower and lower than the window", {0, 0, 200, 240}, {250, 282}, {0, 0}},
        {"small desktop away from the origin", {100, 50, 200, 240}, {250, 282}, {100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        // A window larger than the desktop would get a negative offset, such as (200 - 250) / 2 =
        // -25. The result is then held at the desktop's left or top edge, so 100 - 25 = 75 becomes
        // 100 in the last row.
        EXPECT_EQ(gbt4334::CentredPosition(c.bounds, c.outer), c.expected);
    }
}

class WindowSizeTest : public WindowTest {};

TEST_F(WindowSizeTest, ClientAreasOfTheViewsKeepTheirCorner) {
    // The outer sizes 250 x 282 and 483 x 329 less a frame of 6 x 32.
    const QPoint corner = form->pos();
    EXPECT_EQ(form->size(), QSize(244, 250));
    Click(form->ImageMore);
    EXPECT_EQ(form->size(), QSize(477, 297));
    EXPECT_EQ(form->pos(), corner);
    Click(form->ImageMore);
    EXPECT_EQ(form->size(), QSize(244, 250));
    EXPECT_EQ(form->pos(), corner);
}

TEST_F(WindowSizeTest, GroupBoxesFitInsideTheClientArea) {
    for (const bool expanded : {false, true}) {
        if (expanded) Click(form->ImageMore);
        for (const QGroupBox* box : form->findChildren<QGroupBox*>()) {
            // Hidden boxes need not fit: in the compact view GroupBoxAdd1 reaches to 470, far
            // beyond the width of 244.
            if (!box->isVisible()) continue;
            SCOPED_TRACE(box->objectName().toStdString());
            EXPECT_TRUE(form->rect().contains(box->geometry()));
        }
    }
}

} // namespace
