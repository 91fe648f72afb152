// SPDX-License-Identifier: MIT
// The window's description against the window as laid out: both views, every
// control's place, size, caption, font and state, the tab chains, the names a
// screen reader hears and the clearing order. Every front end is built from
// this description, so this checks what each of them is given; the front
// ends' own tests check that they build it faithfully.
#include "form/Queries.h"
#include "tests/support/AccessibleNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using form::Colour;
using form::Control;
using form::Kind;
using form::Rect;
using form::Size;
using form::View;

// Turns a list of controls into their names, in the same order, so that a failed comparison prints
// readable text instead of addresses. Each pointer is dereferenced, so the list must hold no null.
// The result holds views that own no text.
std::vector<std::string_view> Names(const std::vector<const Control*>& controls) {
    std::vector<std::string_view> names;
    for (const Control* control : controls) names.push_back(control->name);
    return names;
}

TEST(Description, TheWindow) {
    EXPECT_EQ(form::kWindowName, "Form1");
    EXPECT_EQ(form::kWindowClass, "TForm1");
    // The trailing space belongs to the caption and the comparison is exact. The installed-program
    // test looks for the window by this same constant, so a trimmed title bar would not be found
    // there.
    EXPECT_EQ(form::kCaption, "GB/T4334.4 By Ruvo ");
    EXPECT_EQ(form::kApplicationTitle, "提示");
    EXPECT_EQ(form::kFontFace, "Tahoma");
    EXPECT_EQ(form::kFontPixelSize, 11);
    EXPECT_EQ(form::kHintPause, 500);
    EXPECT_EQ(form::kHintHidePause, 2500);
    EXPECT_FALSE(form::kFrame.resizable);
    EXPECT_TRUE(form::kFrame.systemMenu);
    EXPECT_TRUE(form::kFrame.minimizeButton);
    EXPECT_FALSE(form::kFrame.maximizeButton);
    EXPECT_TRUE(form::kFrame.closeButton);

    EXPECT_EQ(form::OuterSize(View::Compact), (Size{250, 282}));
    EXPECT_EQ(form::OuterSize(View::Expanded), (Size{483, 329}));
    // The frame is the difference between outer and client size in both views: 250 - 6 = 244 and
    // 282 - 32 = 250 in the compact one, 483 - 6 = 477 and 329 - 32 = 297 in the expanded one. A
    // change to one of these sizes has to be carried through to the others.
    EXPECT_EQ(form::kAssumedFrame, (Size{6, 32}));
    EXPECT_EQ(form::ClientSize(View::Compact), (Size{244, 250}));
    EXPECT_EQ(form::ClientSize(View::Expanded), (Size{477, 297}));
    // The controls are laid out against the expanded client area; the compact view shows a part of
    // the same layout, with no coordinates of its own.
    EXPECT_EQ(form::kLaidOutClientSize, (Size{477, 297}));
}

// Text colours set outright: grey on the two disabled rate fields, black on the two calculation
// buttons.
constexpr Colour kGrey{128, 128, 128};
constexpr Colour kBlack{0, 0, 0};

// One row of the table below. Rows are filled by position, so the member order is the column
// order; the flags are all bool, and swapping two of them would still compile.
struct Expected {
    std::string_view name;
    std::string_view parent;
    Kind kind;
    // Left, top, width and height, measured from the parent's corner. EditOD at 48, 16 in a group
    // box at 8, 8 therefore stands at 56, 24 in the window.
    Rect geometry;
    std::string_view caption;
    bool bold;
    std::optional<Colour> colour;
    bool enabled;
    bool compact; // seen in the compact view too (every control is seen in the expanded view)
};

// One-letter forms let each control of the table stand on a single row.
constexpr auto G = Kind::GroupBox;
constexpr auto L = Kind::Label;
constexpr auto E = Kind::Edit;
constexpr auto B = Kind::Button;
constexpr auto P = Kind::Picture;
// Becomes an empty optional in the colour column. An empty optional equals only another empty one,
// so such a row fails even when the control is given plain black.
constexpr std::nullopt_t N = std::nullopt;

// In the order of creation.
const Expected kLaidOut[] = {
    {"GroupBoxInfo", "Form1", G, {8, 8, 228, 69}, "交货状态试样信息", false, N, true, true},
    {"LabeOD", "GroupBoxInfo", L, {16, 19, 24, 13}, "外径", false, N, true, true},
    {"LabelWT", "GroupBoxInfo", L, {128, 19, 24, 13}, "壁厚", false, N, true, true},
    {"LabelLong", "GroupBoxInfo", L, {16, 46, 24, 13}, "长度", false, N, true, true},
    {"LabelWidth", "GroupBoxInfo", L, {128, 46, 24, 13}, "宽度", false, N, true, true},
    {"EditOD", "GroupBoxInfo", E, {48, 16, 57, 21}, "", false, N, true, true},
    {"EditWT", "GroupBoxInfo", E, {160, 16, 57, 21}, "", false, N, true, true},
    {"EditLong", "GroupBoxInfo", E, {48, 43, 57, 21}, "", false, N, true, true},
    {"EditWidth", "GroupBoxInfo", E, {160, 43, 57, 21}, "", false, N, true, true},

    {"GroupBoxCaculator", "Form1", G, {8, 78, 228, 163}, "交货状态试验结果", false, N, true, true},
    {"LabelWeight3", "GroupBoxCaculator", L, {16, 72, 54, 13}, "第3次称重", false, N, true, true},
    {"LabelWeight2", "GroupBoxCaculator", L, {16, 45, 54, 13}, "第2次称重", false, N, true, true},
    {"LabelWeight1", "GroupBoxCaculator", L, {16, 18, 54, 13}, "第1次称重", false, N, true, true},
    {"LabelTime1", "GroupBoxCaculator", L, {135, 18, 30, 13}, "周期1", false, N, true, true},
    {"LabelTime2", "GroupBoxCaculator", L, {135, 45, 30, 13}, "周期2", false, N, true, true},
    {"LabelRate", "GroupBoxCaculator", L, {16, 99, 61, 13}, "腐蚀速率=", true, N, true, true},
    {"ImageMore", "GroupBoxCaculator", P, {197, 128, 20, 20}, "", false, N, true, true},
    {"EditWeight2", "GroupBoxCaculator", E, {81, 42, 48, 21}, "", false, N, true, true},
    {"EditWeight3", "GroupBoxCaculator", E, {81, 69, 48, 21}, "", false, N, true, true},
    {"EditWeight1", "GroupBoxCaculator", E, {81, 15, 48, 21}, "", false, N, true, true},
    {"EditTime2", "GroupBoxCaculator", E, {174, 42, 43, 21}, "", false, N, true, true},
    {"EditTime1", "GroupBoxCaculator", E, {174, 15, 43, 21}, "", false, N, true, true},
    {"EditRate", "GroupBoxCaculator", E, {83, 96, 134, 21}, "", true, kGrey, false, true},
    {"BtnOK", "GroupBoxCaculator", B, {16, 123, 75, 30}, "计  算", false, kBlack, true, true},
    {"BtnClear", "GroupBoxCaculator", B, {104, 123, 75, 30}, "清  空", false, N, true, true},

    {"GroupBoxAdd1", "Form1", G, {242, 8, 228, 69}, "敏化处理试样信息", false, N, true, false},
    {"Label1", "GroupBoxAdd1", L, {16, 19, 24, 13}, "外径", false, N, true, false},
    {"Label2", "GroupBoxAdd1", L, {128, 19, 24, 13}, "壁厚", false, N, true, false},
    {"Label3", "GroupBoxAdd1", L, {16, 46, 24, 13}, "长度", false, N, true, false},
    {"Label4", "GroupBoxAdd1", L, {128, 46, 24, 13}, "宽度", false, N, true, false},
    {"EditAddOD", "GroupBoxAdd1", E, {48, 16, 57, 21}, "", false, N, true, false},
    {"EditADdWT", "GroupBoxAdd1", E, {160, 16, 57, 21}, "", false, N, true, false},
    {"EditAddLong", "GroupBoxAdd1", E, {48, 43, 57, 21}, "", false, N, true, false},
    {"EditAddWidth", "GroupBoxAdd1", E, {160, 43, 57, 21}, "", false, N, true, false},

    {"GroupBoxAdd2", "Form1", G, {242, 78, 228, 163}, "敏化试样试验结果", false, N, true, false},
    {"Label5", "GroupBoxAdd2", L, {16, 72, 54, 13}, "第3次称重", false, N, true, false},
    {"Label6", "GroupBoxAdd2", L, {16, 45, 54, 13}, "第2次称重", false, N, true, false},
    {"Label7", "GroupBoxAdd2", L, {16, 18, 54, 13}, "第1次称重", false, N, true, false},
    {"Label8", "GroupBoxAdd2", L, {135, 18, 30, 13}, "周期1", false, N, true, false},
    {"Label9", "GroupBoxAdd2", L, {135, 45, 30, 13}, "周期2", false, N, true, false},
    {"Label10", "GroupBoxAdd2", L, {16, 99, 61, 13}, "腐蚀速率=", true, N, true, false},
    {"EditAddWeight2", "GroupBoxAdd2", E, {81, 42, 48, 21}, "", false, N, true, false},
    {"EditAddWeight3", "GroupBoxAdd2", E, {81, 69, 48, 21}, "", false, N, true, false},
    {"EditAddWeight1", "GroupBoxAdd2", E, {81, 15, 48, 21}, "", false, N, true, false},
    {"EditAddTime2", "GroupBoxAdd2", E, {174, 42, 43, 21}, "", false, N, true, false},
    {"EditAddTime1", "GroupBoxAdd2", E, {174, 15, 43, 21}, "", false, N, true, false},
    {"EditAddRate", "GroupBoxAdd2", E, {83, 96, 134, 21}, "", true, kGrey, false, false},
    {"BtnAddOK", "GroupBoxAdd2", B, {16, 123, 75, 30}, "计  算", false, kBlack, true, false},
    {"BtnAddClear", "GroupBoxAdd2", B, {132, 123, 75, 30}, "清  空", false, N, true, false},

    {"GroupBoxResult", "Form1", G, {8, 247, 462, 42}, "试验结果", false, N, true, false},
    {"Label13", "GroupBoxResult", L, {16, 20, 96, 13}, "腐蚀速率的比值＝", false, N, true, false},
    {"Label14", "GroupBoxResult", L, {234, 20, 216, 13}, "注：试验详细信息请参照GB/T4334.4 标准", false, N, true, false},
    {"LabelRateBi", "GroupBoxResult", L, {118, 20, 3, 13}, "", false, N, true, false},
};

// Rows and controls are paired by index, not by name, so a control inserted or moved in the
// description shows up as mismatches from that place on.
TEST(Description, EveryControlInCreationOrderInBothViews) {
    // Must be an ASSERT: the loop indexes kControls by the table's length and would run past its
    // end if the description were shorter.
    ASSERT_EQ(form::kControls.size(), std::size(kLaidOut));
    for (std::size_t i = 0; i < std::size(kLaidOut); ++i) {
        const Expected& e = kLaidOut[i];
        const Control& c = form::kControls[i];
        SCOPED_TRACE(std::string(e.name));
        EXPECT_EQ(c.name, e.name);
        EXPECT_EQ(c.parent, e.parent);
        EXPECT_EQ(c.kind, e.kind);
        EXPECT_EQ(c.geometry, e.geometry);
        EXPECT_EQ(c.caption, e.caption);
        EXPECT_EQ(c.bold, e.bold);
        EXPECT_EQ(c.textColour, e.colour);
        EXPECT_EQ(c.enabled, e.enabled);
        EXPECT_EQ(form::SeenIn(c, View::Compact), e.compact);
        EXPECT_TRUE(form::SeenIn(c, View::Expanded));
    }
}

// What each view shows lies inside its client area: the as-delivered group
// boxes with 8 and 9 pixels to spare in the compact view, the rightmost and
// lowest with 7 and 8 in the expanded one.
TEST(Description, EachViewFitsItsClientArea) {
    struct Case {
        View view;
        std::vector<std::string_view> groupBoxes;
        int spareRight;
        int spareBelow;
    };
    // Compact: the boxes reach 8 + 228 = 236 and 78 + 163 = 241, which leaves 244 - 236 = 8 and
    // 250 - 241 = 9. Expanded: they reach 242 + 228 = 470 and 247 + 42 = 289, which leaves 477 -
    // 470 = 7 and 297 - 289 = 8.
    const Case cases[] = {
        {View::Compact, {"GroupBoxInfo", "GroupBoxCaculator"}, 8, 9},
        {View::Expanded, {"GroupBoxInfo", "GroupBoxCaculator", "GroupBoxAdd1", "GroupBoxAdd2", "GroupBoxResult"}, 7, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view == View::Compact ? "compact" : "expanded");
        std::vector<std::string_view> seen;
        // The furthest edges reached by the boxes seen in this view, in client coordinates, since
        // the boxes are direct children of the window.
        int right = 0;
        int bottom = 0;
        for (const Control* groupBox : form::ChildrenOf(form::kWindowName)) {
            // Hidden boxes must not count. GroupBoxAdd1 starts at 242, just inside the compact
            // width of 244, and ends at 470; it would turn the spare width into -226. For the same
            // reason it has to be hidden in that view, not merely cut off by the window's edge.
            if (!form::SeenIn(*groupBox, c.view)) continue;
            seen.push_back(groupBox->name);
            right = std::max(right, groupBox->geometry.Right());
            bottom = std::max(bottom, groupBox->geometry.Bottom());
            // Its controls lie inside it.
            for (const Control* control : form::ChildrenOf(groupBox->name)) {
                SCOPED_TRACE(std::string(control->name));
                // A control's place is relative to its box, so the limits are 0 and the box's
                // width and height, not the box's own edges. EditRate, for example, ends at 83 +
                // 134 = 217 of 228.
                EXPECT_GE(control->geometry.left, 0);
                EXPECT_GE(control->geometry.top, 0);
                EXPECT_LE(control->geometry.Right(), groupBox->geometry.width);
                EXPECT_LE(control->geometry.Bottom(), groupBox->geometry.height);
            }
        }
        // Compares the order as well as the names, so ChildrenOf has to return the boxes in
        // creation order.
        EXPECT_EQ(seen, c.groupBoxes);
        const Size client = form::ClientSize(c.view);
        // The margins are compared exactly, so a window grown without its controls fails just as
        // one that cuts them off does.
        EXPECT_EQ(client.width - right, c.spareRight);
        EXPECT_EQ(client.height - bottom, c.spareBelow);
    }
}

// The chain follows creation order, not the order on screen, which is why the second and third
// weighings come before the first. Labels, group boxes, the picture and the disabled rate fields
// take no part.
TEST(Description, TabChainOfEachView) {
    const std::vector<std::string_view> compact = {
        "EditOD", "EditWT", "EditLong", "EditWidth", "EditWeight2", "EditWeight3",
        "EditWeight1", "EditTime2", "EditTime1", "BtnOK", "BtnClear",
    };
    // The expanded chain begins with the whole compact chain and then goes on through the
    // sensitized specimen's controls, so opening the larger view leaves the earlier stops where
    // they were.
    std::vector<std::string_view> expanded = compact;
    for (const std::string_view name :
         {"EditAddOD", "EditADdWT", "EditAddLong", "EditAddWidth", "EditAddWeight2", "EditAddWeight3",
          "EditAddWeight1", "EditAddTime2", "EditAddTime1", "BtnAddOK", "BtnAddClear"}) {
        expanded.push_back(name);
    }
    EXPECT_EQ(Names(form::TabChain(View::Compact)), compact);
    EXPECT_EQ(Names(form::TabChain(View::Expanded)), expanded);
}

TEST(Description, NamesAScreenReaderHearsAndTheOneToolTip) {
    for (const auto& c : test_support::kAccessibleNames) {
        SCOPED_TRACE(std::string(c.control));
        const Control* control = form::FindControl(c.control);
        // Stops the test before the null pointer would be dereferenced, as when the table of names
        // spells a control differently from the description.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(form::AccessibleName(*control), c.name);
    }
    // Labels, group boxes and buttons read as their own text.
    for (const Control& control : form::kControls) {
        // Edit fields and the picture have no caption to be read out; their names are compared
        // with the table in the loop above. For the other kinds an empty result means that no
        // separate name is set.
        if (control.kind == Kind::Edit || control.kind == Kind::Picture) continue;
        EXPECT_EQ(form::AccessibleName(control), "") << control.name;
    }
    // Only the picture has a tool tip.
    for (const Control& control : form::kControls) {
        EXPECT_EQ(control.toolTip, control.name == "ImageMore" ? "点击增加敏化处理及腐蚀速率比值计算" : "")
            << control.name;
    }
}

TEST(Description, ClicksRunTheirHandlers) {
    struct Case {
        std::string_view control;
        std::string_view handler;
    };
    const Case cases[] = {
        {"BtnOK", "BtnOKClick"},       {"BtnClear", "BtnClearClick"},       {"ImageMore", "ImageMoreClick"},
        {"BtnAddOK", "BtnAddOKClick"}, {"BtnAddClear", "BtnAddClearClick"},
    };
    // The cases name five different controls, each with a handler. If the count over the whole
    // description is also five, no further control reacts to a click.
    std::size_t bound = 0;
    for (const Case& c : cases) {
        const Control* control = form::FindControl(c.control);
        ASSERT_NE(control, nullptr) << c.control;
        EXPECT_EQ(control->onClick, c.handler) << c.control;
    }
    for (const Control& control : form::kControls) {
        if (!control.onClick.empty()) ++bound;
    }
    EXPECT_EQ(bound, std::size(cases));
    // The lookup needs no null check here, because the loop above has already asserted that
    // ImageMore is found.
    EXPECT_EQ(form::FindControl("ImageMore")->image, "ImageMore.gif");
}

// Clearing walks the window's controls in creation order and empties the
// twenty edit fields it meets, the read-only and the hidden ones included.
TEST(Description, ClearingVisitsTheTwentyEditFieldsInCreationOrder) {
    // Nine inputs and one rate field for each specimen, 2 x 10 = 20. Unlike the tab chain, this
    // list includes EditRate and EditAddRate, which are disabled but still hold text to be
    // emptied.
    const std::string_view expected[] = {
        "EditOD", "EditWT", "EditLong", "EditWidth", "EditWeight2", "EditWeight3", "EditWeight1",
        "EditTime2", "EditTime1", "EditRate", "EditAddOD", "EditADdWT", "EditAddLong", "EditAddWidth",
        "EditAddWeight2", "EditAddWeight3", "EditAddWeight1", "EditAddTime2", "EditAddTime1", "EditAddRate",
    };
    ASSERT_EQ(form::kEditFieldsInCreationOrder.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // The list holds calc::Field values, so this also checks that the calculation's field
        // names match the control names of the window.
        EXPECT_EQ(calc::FieldName(form::kEditFieldsInCreationOrder[i]), expected[i]) << i;
    }
    // The ratio is a field of the calculation too, but it is shown by a label and so does not
    // belong in the list of edit fields above.
    EXPECT_EQ(form::ControlOf(calc::Field::LabelRateBi).kind, Kind::Label);
}

TEST(Description, Queries) {
    // Lookup is by exact spelling, including upper and lower case, and an unknown name gives null,
    // which callers have to check for.
    EXPECT_EQ(form::FindControl("EditAddWT"), nullptr); // the control is spelt EditADdWT
    EXPECT_EQ(form::FindControl("Form1"), nullptr);     // the window is no control
    EXPECT_EQ(Names(form::ChildrenOf("GroupBoxInfo")),
              (std::vector<std::string_view>{"LabeOD", "LabelWT", "LabelLong", "LabelWidth", "EditOD", "EditWT",
                                             "EditLong", "EditWidth"}));
    // A control without children gives an empty list, not an error.
    EXPECT_TRUE(form::ChildrenOf("EditOD").empty());
    // Where a toolkit places controls beside their group box, not in it.
    EXPECT_EQ(form::ClientRect(*form::FindControl("EditAddRate")), (Rect{242 + 83, 78 + 96, 134, 21}));
    // A group box sits directly in the window, so there is no parent offset to add and its
    // rectangle comes back as laid out. EditAddRate above is shifted by its box's corner, to 325,
    // 174, and keeps its size.
    EXPECT_EQ(form::ClientRect(*form::FindControl("GroupBoxResult")), (Rect{8, 247, 462, 42}));
}

} // namespace
