// The seams between the commands and whatever shows them: the window's fields
// by name, and the receiver of the commands' messages.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

// The twenty edit fields in the order the window creates them (the order in
// which clearing visits them), then the ratio's label.
enum class Field : unsigned char {
    EditOD, EditWT, EditLong, EditWidth,
    EditWeight2, EditWeight3, EditWeight1, EditTime2, EditTime1, EditRate,
    EditAddOD, EditADdWT, EditAddLong, EditAddWidth,
    EditAddWeight2, EditAddWeight3, EditAddWeight1, EditAddTime2, EditAddTime1, EditAddRate,
    LabelRateBi,
};

inline constexpr std::size_t kFieldCount = 21;
inline constexpr std::size_t kEditFieldCount = 20;

// The control's name: "EditOD", "EditADdWT", "LabelRateBi", ...
std::string_view FieldName(Field field);
std::optional<Field> FieldByName(std::string_view name);

// Every edit field, in creation order.
std::array<Field, kEditFieldCount> EditFields();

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
