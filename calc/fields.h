// SPDX-License-Identifier: MIT
// The seams between the commands and whatever shows them: the window's fields
// by name, and the receiver of the commands' messages.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

// The fields the commands read and write, declared once: the twenty edit
// fields in the order the window creates them, then the ratio's label. The
// enum, the names and the counts are all made from this one list; the
// window's description (form/) names its controls after it and checks that
// it creates the edit fields in this order, the order clearing visits them.
#define CALC_FIELDS(EDIT, LABEL)                                                                                  \
    EDIT(EditOD) EDIT(EditWT) EDIT(EditLong) EDIT(EditWidth)                                                     \
    EDIT(EditWeight2) EDIT(EditWeight3) EDIT(EditWeight1) EDIT(EditTime2) EDIT(EditTime1) EDIT(EditRate)         \
    EDIT(EditAddOD) EDIT(EditADdWT) EDIT(EditAddLong) EDIT(EditAddWidth)                                         \
    EDIT(EditAddWeight2) EDIT(EditAddWeight3) EDIT(EditAddWeight1) EDIT(EditAddTime2) EDIT(EditAddTime1)         \
    EDIT(EditAddRate)                                                                                            \
    LABEL(LabelRateBi)

#define CALC_FIELD_ENUMERATOR(name) name,
#define CALC_FIELD_NAME(name) #name,
#define CALC_FIELD_ONE(name) +1
#define CALC_FIELD_NONE(name)

enum class Field : unsigned char { CALC_FIELDS(CALC_FIELD_ENUMERATOR, CALC_FIELD_ENUMERATOR) };

inline constexpr std::size_t kFieldCount = 0 CALC_FIELDS(CALC_FIELD_ONE, CALC_FIELD_ONE);
inline constexpr std::size_t kEditFieldCount = 0 CALC_FIELDS(CALC_FIELD_ONE, CALC_FIELD_NONE);

// The control's name: "EditOD", "EditADdWT", "LabelRateBi", ...
inline constexpr std::array<std::string_view, kFieldCount> kFieldNames{
    CALC_FIELDS(CALC_FIELD_NAME, CALC_FIELD_NAME)};

#undef CALC_FIELD_ENUMERATOR
#undef CALC_FIELD_NAME
#undef CALC_FIELD_ONE
#undef CALC_FIELD_NONE

constexpr std::string_view FieldName(Field field) { return kFieldNames[static_cast<std::size_t>(field)]; }

constexpr std::optional<Field> FieldByName(std::string_view name) {
    for (std::size_t i = 0; i < kFieldNames.size(); ++i) {
        if (kFieldNames[i] == name) return static_cast<Field>(i);
    }
    return std::nullopt;
}

// Every edit field, in creation order: the first kEditFieldCount of the list.
inline constexpr std::array<Field, kEditFieldCount> kEditFields = [] {
    std::array<Field, kEditFieldCount> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = static_cast<Field>(i);
    return fields;
}();

constexpr const std::array<Field, kEditFieldCount>& EditFields() { return kEditFields; }

// The fields of one specimen.
struct Panel {
    Field od, wt, length, width;
    Field weight1, weight2, weight3;
    Field time1, time2;
    Field rate; // the two rates joined by "/", read-only

    // The nine inputs in the order they are tested for presence and read:
    // dimensions, weighings, periods.
    constexpr std::array<Field, 9> Inputs() const {
        return {od, wt, length, width, weight1, weight2, weight3, time1, time2};
    }
};

inline constexpr Panel kAsDelivered{
    Field::EditOD, Field::EditWT, Field::EditLong, Field::EditWidth,
    Field::EditWeight1, Field::EditWeight2, Field::EditWeight3,
    Field::EditTime1, Field::EditTime2, Field::EditRate};

inline constexpr Panel kSensitized{
    Field::EditAddOD, Field::EditADdWT, Field::EditAddLong, Field::EditAddWidth,
    Field::EditAddWeight1, Field::EditAddWeight2, Field::EditAddWeight3,
    Field::EditAddTime1, Field::EditAddTime2, Field::EditAddRate};

// The texts the commands read and write: edit fields' texts and the label's
// caption, UTF-8. The window implements it over its widgets.
class FieldTable {
public:
    virtual ~FieldTable() = default;
    virtual std::string Text(Field field) const = 0;
    virtual void SetText(Field field, std::string_view text) = 0;
};

// Where the commands report a problem in the user's input. ShowMessage returns
// only when the user has read the message; the command then goes on.
class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    virtual void ShowMessage(std::string_view text) = 0;
};

// A field table held in memory: a freshly started window, every text empty.
class FieldTexts final : public FieldTable {
public:
    std::string Text(Field field) const override;
    void SetText(Field field, std::string_view text) override;

private:
    std::array<std::string, kFieldCount> texts_;
};

} // namespace calc
