// SPDX-License-Identifier: MIT
// Functions of system DLLs reached by name at run time: those newer than
// Windows 7 (a program that imported them would not start there), and those
// only a few runs need (loading them would cost every start its time).
#pragma once

#include <windows.h>

namespace gbt4334::win {

// A system DLL already in the process, or loaded from the system folder
// (never from the program's folder or the current one); kept for the life of
// the process. nullptr where this Windows has none.
HMODULE SystemModule(const wchar_t* name);

// A function of `module` by its name, or nullptr.
template <typename Function>
Function ProcedureOf(HMODULE module, const char* name) {
    const FARPROC found = module != nullptr ? GetProcAddress(module, name) : nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

} // namespace gbt4334::win
