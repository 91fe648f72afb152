#include "cli/Columns.h"

#include <algorithm>

namespace gbt4334::cli {
namespace {

// "  OD " -> "od"
std::string Normalize(std::string_view name) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!name.empty() && blank(name.front())) name.remove_prefix(1);
    while (!name.empty() && blank(name.back())) name.remove_suffix(1);
    std::string normal(name);
    for (char& c : normal) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return normal;
}

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

} // namespace

std::variant<Columns, HeaderError> ReadHeader(const std::vector<std::string>& names) {
    Columns columns;
    columns.count = names.size();
    std::array<std::optional<std::size_t>, kFieldColumns.size()> found;

    for (std::size_t column = 0; column < names.size(); ++column) {
        const std::string name = Normalize(names[column]);
        std::optional<std::size_t>* slot = nullptr;
        if (name == kIdColumn) {
            slot = &columns.id;
        } else {
            const auto known = std::find(kFieldColumns.begin(), kFieldColumns.end(), name);
            if (known == kFieldColumns.end()) {
                return HeaderError{"unknown column " + Quoted(names[column]) + " in the header"};
            }
            slot = &found[static_cast<std::size_t>(known - kFieldColumns.begin())];
        }
        if (*slot) return HeaderError{"column " + Quoted(name) + " named twice in the header"};
        *slot = column;
    }

    const bool sensitized = std::any_of(found.begin() + kSpecimenFieldCount, found.end(),
                                        [](const auto& column) { return column.has_value(); });
    const std::size_t needed = sensitized ? found.size() : kSpecimenFieldCount;
    for (std::size_t i = 0; i < needed; ++i) {
        if (!found[i]) {
            return HeaderError{"column " + Quoted(kFieldColumns[i]) + " missing from the header"};
        }
        columns.fieldColumn.push_back(*found[i]);
    }
    return columns;
}

} // namespace gbt4334::cli
