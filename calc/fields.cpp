#include "calc/fields.h"

namespace calc {
namespace {

constexpr std::array<std::string_view, kFieldCount> kNames{
    "EditOD", "EditWT", "EditLong", "EditWidth",
    "EditWeight2", "EditWeight3", "EditWeight1", "EditTime2", "EditTime1", "EditRate",
    "EditAddOD", "EditADdWT", "EditAddLong", "EditAddWidth",
    "EditAddWeight2", "EditAddWeight3", "EditAddWeight1", "EditAddTime2", "EditAddTime1", "EditAddRate",
    "LabelRateBi",
};

constexpr std::size_t Index(Field field) { return static_cast<std::size_t>(field); }

} // namespace

std::string_view FieldName(Field field) { return kNames[Index(field)]; }

std::optional<Field> FieldByName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<Field>(i);
    }
    return std::nullopt;
}

std::array<Field, kEditFieldCount> EditFields() {
    std::array<Field, kEditFieldCount> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = static_cast<Field>(i);
    return fields;
}

std::string FieldTexts::Text(Field field) const { return texts_[Index(field)]; }

void FieldTexts::SetText(Field field, std::string_view text) { texts_[Index(field)] = text; }

} // namespace calc
