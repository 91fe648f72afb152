// SPDX-License-Identifier: MIT
#include "calc/fields.h"

namespace calc {
namespace {

// Stores each field's text in an array slot numbered by its enumerator, and hands texts back as
// copies.
constexpr std::size_t Index(Field field) { return static_cast<std::size_t>(field); }

} // namespace

std::string FieldTexts::Text(Field field) const { return texts_[Index(field)]; }

void FieldTexts::SetText(Field field, std::string_view text) { texts_[Index(field)] = text; }

} // namespace calc
