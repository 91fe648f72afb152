// SPDX-License-Identifier: MIT
#include "Subclass.h"

#include <unordered_map>
#include <vector>

namespace gbt4334::win {

struct SubclassRecord {
    struct Entry {
        Behaviour behaviour;
        LONG_PTR data;
    };
    WNDPROC original = nullptr;
    // Oldest first; a message goes through them from the back.
    std::vector<Entry> behaviours;
    // Calls of the control's procedure under way: a message can bring
    // others (a behaviour sends one to its own control), and the record
    // stays until the last of them has returned.
    int depth = 0;
    bool destroyed = false;
};

namespace {

// Records keep their place in an unordered_map whatever is added, so a
// record stays valid while its control's messages are being handled.
std::unordered_map<HWND, SubclassRecord>& Table() {
    static std::unordered_map<HWND, SubclassRecord> table;
    return table;
}

LRESULT CALLBACK SubclassedProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = Table().find(control);
    if (found == Table().end()) return DefWindowProcW(control, message, wParam, lParam);
    SubclassRecord& record = found->second;
    ++record.depth;
    const LRESULT result = Chain(control, record, record.behaviours.size()).Next(message, wParam, lParam);
    --record.depth;
    if (message == WM_NCDESTROY) record.destroyed = true;
    // By its key: controls attached meanwhile may have moved the iterator.
    if (record.destroyed && record.depth == 0) Table().erase(control);
    return result;
}

} // namespace

LRESULT Chain::Next(UINT message, WPARAM wParam, LPARAM lParam) const {
    if (position_ == 0) return CallWindowProcW(record_.original, control_, message, wParam, lParam);
    const std::size_t next = position_ - 1;
    return record_.behaviours[next].behaviour(control_, message, wParam, lParam, Chain(control_, record_, next));
}

LONG_PTR& Chain::Data() const { return record_.behaviours[position_].data; }

bool Attach(HWND control, Behaviour behaviour, LONG_PTR data) {
    if (control == nullptr || behaviour == nullptr) return false;
    const auto [found, added] = Table().try_emplace(control);
    SubclassRecord& record = found->second;
    if (added) {
        const auto procedure = reinterpret_cast<LONG_PTR>(&SubclassedProc);
        record.original = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(control, GWLP_WNDPROC, procedure));
        if (record.original == nullptr) {
            Table().erase(found);
            return false;
        }
    }
    record.behaviours.push_back({behaviour, data});
    return true;
}

} // namespace gbt4334::win
