// SPDX-License-Identifier: MIT
// Every control of the window, in the order the window creates them: each
// group box followed by the controls it holds. Clearing walks the edit fields
// in this order; the tab order, the views and the names of the commands'
// fields all come from here.
#pragma once

#include "form/Control.h"
#include "form/Window.h"

#include "calc/fields.h"

#include <array>
#include <string_view>

namespace form {
namespace row {

// Describes the window as a table fixed at compile time. Small row builders each fill one kind of
// control, and kControls lists their results in creation order. A row points to its container by
// name, and queries climb or filter by that name, so names must be unique and a parent spelt
// exactly as its group box. Clicks are names too, which a front end binds to its own methods.
inline constexpr Shown kBoth = Shown::InBothViews;
// SeenIn tests this flag, not the position. The compact client area is 250 - 6 = 244 pixels wide
// and GroupBoxAdd1 starts at 242, so without the flag a strip of it would show there.
inline constexpr Shown kExpanded = Shown::InExpandedViewOnly;
// The result fields' grey and the calculate buttons' black.
inline constexpr Colour kGrey{128, 128, 128};
inline constexpr Colour kBlack{0, 0, 0};

constexpr Control GroupBox(std::string_view name, Rect geometry, std::string_view caption, int tabOrder,
                           Shown shown) {
    Control c;
    c.name = name;
    c.kind = Kind::GroupBox;
    // No row bears the window's name, so the climb through parents in ClientRect ends here and a
    // group box's geometry is already in client coordinates.
    c.parent = kWindowName;
    c.geometry = geometry;
    c.caption = caption;
    // Ranks the box among the group boxes only; the controls inside are numbered from 1 again in
    // each box.
    c.tabOrder = tabOrder;
    c.shown = shown;
    return c;
}

// Takes no tab order, since TakesFocus admits only edit fields and buttons.
constexpr Control Label(std::string_view name, std::string_view parent, Rect geometry, std::string_view caption,
                        Shown shown, bool bold = false) {
    Control c;
    c.name = name;
    c.kind = Kind::Label;
    c.parent = parent;
    c.geometry = geometry;
    c.caption = caption;
    c.shown = shown;
    c.bold = bold;
    return c;
}

// A label that is one of the commands' fields.
constexpr Control Label(calc::Field field, std::string_view parent, Rect geometry, Shown shown) {
    // The five arguments select the overload above, so this does not call itself; bold keeps its
    // default of false.
    Control c = Label(calc::FieldName(field), parent, geometry, "", shown);
    // Having a field does not put the label among those that clearing empties:
    // kEditFieldsInCreationOrder picks rows by Kind::Edit.
    c.field = field;
    return c;
}

constexpr Control Edit(calc::Field field, std::string_view parent, Rect geometry, int tabOrder,
                       std::string_view accessibleName, Shown shown) {
    Control c;
    // ControlOf finds a field's row by this name and dereferences the result unchecked, so
    // removing the row of a field still in use breaks that lookup.
    c.name = calc::FieldName(field);
    c.kind = Kind::Edit;
    c.parent = parent;
    c.geometry = geometry;
    c.tabOrder = tabOrder;
    c.accessibleName = accessibleName;
    c.shown = shown;
    // Must be set on every Kind::Edit row, because kEditFieldsInCreationOrder dereferences it
    // while compiling.
    c.field = field;
    return c;
}

// The read-only field of a specimen's two rates: disabled, bold, grey.
constexpr Control ResultField(calc::Field field, std::string_view parent, Rect geometry, int tabOrder,
                              std::string_view accessibleName, Shown shown) {
    // Stays a Kind::Edit row, so clearing empties the rate along with the inputs.
    Control c = Edit(field, parent, geometry, tabOrder, accessibleName, shown);
    // Keeps the field out of the tab chain although it has a tab order: in GroupBoxCaculator Tab
    // goes from EditTime1 (5) past EditRate (6) to BtnOK (7).
    c.enabled = false;
    c.bold = true;
    c.textColour = kGrey;
    return c;
}

constexpr Control Button(std::string_view name, std::string_view parent, Rect geometry, std::string_view caption,
                         int tabOrder, std::string_view onClick, Shown shown) {
    Control c;
    c.name = name;
    c.kind = Kind::Button;
    c.parent = parent;
    c.geometry = geometry;
    c.caption = caption;
    c.tabOrder = tabOrder;
    // Must match a name in the front end's handler list, or EveryClickHasItsHandler returns false.
    c.onClick = onClick;
    c.shown = shown;
    return c;
}

// "计  算": its caption black.
constexpr Control CalculateButton(std::string_view name, std::string_view parent, Rect geometry, int tabOrder,
                                  std::string_view onClick, Shown shown) {
    Control c = Button(name, parent, geometry, "计  算", tabOrder, onClick, shown);
    c.textColour = kBlack;
    return c;
}

// Runs a click as a button does but is no tab stop: it takes no tab order, and TakesFocus rejects
// its kind.
constexpr Control Picture(std::string_view name, std::string_view parent, Rect geometry, std::string_view toolTip,
                          std::string_view image, std::string_view onClick, Shown shown) {
    Control c;
    c.name = name;
    c.kind = Kind::Picture;
    c.parent = parent;
    c.geometry = geometry;
    // Doubles as the screen reader's name, as AccessibleName falls back to the tool tip when a
    // control has no accessible name of its own.
    c.toolTip = toolTip;
    c.image = image;
    c.onClick = onClick;
    c.shown = shown;
    return c;
}

} // namespace row

// One constant array shared by the whole program, so the pointers that FindControl and ChildrenOf
// return into it stay valid throughout. The array takes its length from the rows, but the number
// of Edit rows must agree with calc::kEditFieldCount: one too many makes fields.at() fail the
// compilation, one too few leaves a zero-valued entry at the end.
inline constexpr auto kControls = [] {
    using namespace row;
    using F = calc::Field;
    // Row order and tab order are independent: LabelWeight3 is created before LabelWeight1, and
    // Tab reaches EditWeight2 and EditWeight3 before EditWeight1. Moving a row changes the order
    // of creation and clearing; changing its number changes only the tabbing. Positions are
    // relative to the parent: BtnOK at 16, 123 in a box at 8, 78 lies at 24, 201 in the client
    // area.
    return std::to_array<Control>({
        GroupBox("GroupBoxInfo", {8, 8, 228, 69}, "交货状态试样信息", 1, kBoth),
        Label("LabeOD", "GroupBoxInfo", {16, 19, 24, 13}, "外径", kBoth),
        Label("LabelWT", "GroupBoxInfo", {128, 19, 24, 13}, "壁厚", kBoth),
        Label("LabelLong", "GroupBoxInfo", {16, 46, 24, 13}, "长度", kBoth),
        Label("LabelWidth", "GroupBoxInfo", {128, 46, 24, 13}, "宽度", kBoth),
        Edit(F::EditOD, "GroupBoxInfo", {48, 16, 57, 21}, 1, "交货状态 外径", kBoth),
        Edit(F::EditWT, "GroupBoxInfo", {160, 16, 57, 21}, 2, "交货状态 壁厚", kBoth),
        Edit(F::EditLong, "GroupBoxInfo", {48, 43, 57, 21}, 3, "交货状态 长度", kBoth),
        Edit(F::EditWidth, "GroupBoxInfo", {160, 43, 57, 21}, 4, "交货状态 宽度", kBoth),

        GroupBox("GroupBoxCaculator", {8, 78, 228, 163}, "交货状态试验结果", 2, kBoth),
        Label("LabelWeight3", "GroupBoxCaculator", {16, 72, 54, 13}, "第3次称重", kBoth),
        Label("LabelWeight2", "GroupBoxCaculator", {16, 45, 54, 13}, "第2次称重", kBoth),
        Label("LabelWeight1", "GroupBoxCaculator", {16, 18, 54, 13}, "第1次称重", kBoth),
        Label("LabelTime1", "GroupBoxCaculator", {135, 18, 30, 13}, "周期1", kBoth),
        Label("LabelTime2", "GroupBoxCaculator", {135, 45, 30, 13}, "周期2", kBoth),
        Label("LabelRate", "GroupBoxCaculator", {16, 99, 61, 13}, "腐蚀速率=", kBoth, true),
        Picture("ImageMore", "GroupBoxCaculator", {197, 128, 20, 20}, "点击增加敏化处理及腐蚀速率比值计算",
                "ImageMore.gif", "ImageMoreClick", kBoth),
        Edit(F::EditWeight2, "GroupBoxCaculator", {81, 42, 48, 21}, 1, "交货状态 第2次称重", kBoth),
        Edit(F::EditWeight3, "GroupBoxCaculator", {81, 69, 48, 21}, 2, "交货状态 第3次称重", kBoth),
        Edit(F::EditWeight1, "GroupBoxCaculator", {81, 15, 48, 21}, 3, "交货状态 第1次称重", kBoth),
        Edit(F::EditTime2, "GroupBoxCaculator", {174, 42, 43, 21}, 4, "交货状态 周期2", kBoth),
        Edit(F::EditTime1, "GroupBoxCaculator", {174, 15, 43, 21}, 5, "交货状态 周期1", kBoth),
        ResultField(F::EditRate, "GroupBoxCaculator", {83, 96, 134, 21}, 6, "交货状态 腐蚀速率", kBoth),
        CalculateButton("BtnOK", "GroupBoxCaculator", {16, 123, 75, 30}, 7, "BtnOKClick", kBoth),
        Button("BtnClear", "GroupBoxCaculator", {104, 123, 75, 30}, "清  空", 8, "BtnClearClick", kBoth),

        GroupBox("GroupBoxAdd1", {242, 8, 228, 69}, "敏化处理试样信息", 3, kExpanded),
        Label("Label1", "GroupBoxAdd1", {16, 19, 24, 13}, "外径", kExpanded),
        Label("Label2", "GroupBoxAdd1", {128, 19, 24, 13}, "壁厚", kExpanded),
        Label("Label3", "GroupBoxAdd1", {16, 46, 24, 13}, "长度", kExpanded),
        Label("Label4", "GroupBoxAdd1", {128, 46, 24, 13}, "宽度", kExpanded),
        Edit(F::EditAddOD, "GroupBoxAdd1", {48, 16, 57, 21}, 1, "敏化处理 外径", kExpanded),
        Edit(F::EditADdWT, "GroupBoxAdd1", {160, 16, 57, 21}, 2, "敏化处理 壁厚", kExpanded),
        Edit(F::EditAddLong, "GroupBoxAdd1", {48, 43, 57, 21}, 3, "敏化处理 长度", kExpanded),
        Edit(F::EditAddWidth, "GroupBoxAdd1", {160, 43, 57, 21}, 4, "敏化处理 宽度", kExpanded),

        GroupBox("GroupBoxAdd2", {242, 78, 228, 163}, "敏化试样试验结果", 4, kExpanded),
        Label("Label5", "GroupBoxAdd2", {16, 72, 54, 13}, "第3次称重", kExpanded),
        Label("Label6", "GroupBoxAdd2", {16, 45, 54, 13}, "第2次称重", kExpanded),
        Label("Label7", "GroupBoxAdd2", {16, 18, 54, 13}, "第1次称重", kExpanded),
        Label("Label8", "GroupBoxAdd2", {135, 18, 30, 13}, "周期1", kExpanded),
        Label("Label9", "GroupBoxAdd2", {135, 45, 30, 13}, "周期2", kExpanded),
        Label("Label10", "GroupBoxAdd2", {16, 99, 61, 13}, "腐蚀速率=", kExpanded, true),
        Edit(F::EditAddWeight2, "GroupBoxAdd2", {81, 42, 48, 21}, 1, "敏化处理 第2次称重", kExpanded),
        Edit(F::EditAddWeight3, "GroupBoxAdd2", {81, 69, 48, 21}, 2, "敏化处理 第3次称重", kExpanded),
        Edit(F::EditAddWeight1, "GroupBoxAdd2", {81, 15, 48, 21}, 3, "敏化处理 第1次称重", kExpanded),
        Edit(F::EditAddTime2, "GroupBoxAdd2", {174, 42, 43, 21}, 4, "敏化处理 周期2", kExpanded),
        Edit(F::EditAddTime1, "GroupBoxAdd2", {174, 15, 43, 21}, 5, "敏化处理 周期1", kExpanded),
        ResultField(F::EditAddRate, "GroupBoxAdd2", {83, 96, 134, 21}, 6, "敏化处理 腐蚀速率", kExpanded),
        CalculateButton("BtnAddOK", "GroupBoxAdd2", {16, 123, 75, 30}, 7, "BtnAddOKClick", kExpanded),
        Button("BtnAddClear", "GroupBoxAdd2", {132, 123, 75, 30}, "清  空", 8, "BtnAddClearClick", kExpanded),

        GroupBox("GroupBoxResult", {8, 247, 462, 42}, "试验结果", 5, kExpanded),
        Label("Label13", "GroupBoxResult", {16, 20, 96, 13}, "腐蚀速率的比值＝", kExpanded),
        Label("Label14", "GroupBoxResult", {234, 20, 216, 13}, "注：试验详细信息请参照GB/T4334.4 标准", kExpanded),
        Label(F::LabelRateBi, "GroupBoxResult", {118, 20, 3, 13}, kExpanded),
    });
}();

} // namespace form
