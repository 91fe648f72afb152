// SPDX-License-Identifier: MIT
#include "Bridge.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

// The page's functions (page.js, Module.page) do the work; these only carry
// the texts across as UTF-8.

// NOLINTBEGIN: the bodies are JavaScript.
EM_JS(char*, gbt4334_field_text, (const char* name, int length), {
    const text = Module.page.fieldText(UTF8ToString(name, length));
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

EM_JS(void, gbt4334_set_field_text, (const char* name, int nameLength, const char* text, int textLength), {
    Module.page.setFieldText(UTF8ToString(name, nameLength), UTF8ToString(text, textLength));
});

// Asynchronous: the command's stack is put aside until the box's promise
// settles, which it does when OK is pressed.
EM_ASYNC_JS(void, gbt4334_show_box, (const char* text, int length, int error), {
    await Module.page.showBox(UTF8ToString(text, length), error !== 0);
});
// NOLINTEND

int Length(std::string_view text) { return static_cast<int>(text.size()); }

} // namespace

namespace gbt4334::web {

std::string FieldText(std::string_view name) {
    const std::unique_ptr<char, decltype(&std::free)> text(gbt4334_field_text(name.data(), Length(name)), &std::free);
    return text.get();
}

void SetFieldText(std::string_view name, std::string_view text) {
    gbt4334_set_field_text(name.data(), Length(name), text.data(), Length(text));
}

void ShowMessageBox(std::string_view text) { gbt4334_show_box(text.data(), Length(text), 0); }

void ShowErrorBox(std::string_view text) { gbt4334_show_box(text.data(), Length(text), 1); }

} // namespace gbt4334::web
