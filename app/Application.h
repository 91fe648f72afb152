// SPDX-License-Identifier: MIT
// The application's services to the window: the title of its boxes, the
// message box of the commands, the error box, and the one place where every
// error that escapes a handler ends.
#pragma once

#include "calc/outcome.h"

#include <QString>

#include <string_view>
#include <utility>

namespace gbt4334 {

// The core's UTF-8 texts as Qt text.
QString FromUtf8(std::string_view text);

// The application title: the caption of every message box and error box and
// of nothing else (the window has its own caption).
void SetTitle(const QString& title);
QString Title();

// The commands' message box: modal, captioned with the title, no icon, the
// text unchanged (never read as rich text) and wrapped within half the
// screen's width, one button "OK" on every locale that Enter and Escape both
// press. Returns when the box has been closed.
void ShowMessage(std::string_view text);

// The error box: modal, captioned with the title, the error icon, the
// message with a full stop added by calc::ErrorBoxText, the platform's
// standard OK button. Returns when the box has been closed.
void ShowException(std::string_view message);

// Shows how a command ended: the error box when it failed, nothing
// otherwise (a refusal has shown its message already). Lets nothing escape.
void ShowEnding(const calc::Ending& ending) noexcept;

// Runs a handler so that no exception reaches Qt, which does not let one
// travel through its signals and event loop: the handler runs under the
// calculation's one policy for errors (calc::RunCommand), an escaping error
// goes to the error box and the event loop goes on.
template <class Handler>
void Guarded(Handler&& handler) noexcept {
    ShowEnding(calc::RunCommand(std::forward<Handler>(handler)));
}

} // namespace gbt4334
