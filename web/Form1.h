// SPDX-License-Identifier: MIT
// The page's window: the commands' field table over the page's fields, their
// message receiver over its message box, the stored rates, and the handlers
// that the description's clicks name.
#pragma once

#include "calc/commands.h"
#include "calc/fields.h"

#include <string>
#include <string_view>

namespace gbt4334::web {

class Form1 final : public calc::FieldTable, public calc::MessageReceiver {
public:
    std::string Text(calc::Field field) const override;
    void SetText(calc::Field field, std::string_view text) override;
    void ShowMessage(std::string_view text) override;

    // Runs the handler of that name under the one error policy, with the
    // decimal separator in force; a failure ends in the error box. False for
    // a name that no handler has (the page switches the views itself).
    bool Run(std::string_view handler, char decimalSeparator);

    // The handlers the description's clicks name; both "清  空" run
    // BtnClearClick.
    void BtnOKClick();
    void BtnAddOKClick();
    void BtnClearClick();

private:
    calc::Session MakeSession(char decimalSeparator);

    calc::StoredRates rates_;
    char decimalSeparator_ = '.';
};

// The page's one window.
Form1& ThePage();

} // namespace gbt4334::web
