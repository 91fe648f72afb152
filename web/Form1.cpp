// SPDX-License-Identifier: MIT
#include "Form1.h"

#include "Bridge.h"

#include "calc/messages.h"
#include "calc/outcome.h"
#include "form/Handlers.h"
#include "form/Queries.h"

namespace gbt4334::web {
namespace {

using Handler = form::Handler<void (Form1::*)()>;

// The views are the page's own business (the picture's click switches them
// there without a round trip); every other click runs a command here.
constexpr Handler kHandlers[] = {
    {"BtnOKClick", &Form1::BtnOKClick},
    {"BtnAddOKClick", &Form1::BtnAddOKClick},
    {"BtnClearClick", &Form1::BtnClearClick},
    {"BtnAddClearClick", &Form1::BtnClearClick},
    {"ImageMoreClick", nullptr},
};

static_assert(form::EveryClickHasItsHandler(kHandlers),
              "every click the description names has its handler on the page");

} // namespace

std::string Form1::Text(calc::Field field) const { return FieldText(calc::FieldName(field)); }

void Form1::SetText(calc::Field field, std::string_view text) { SetFieldText(calc::FieldName(field), text); }

void Form1::ShowMessage(std::string_view text) { ShowMessageBox(text); }

bool Form1::Run(std::string_view name, char decimalSeparator) {
    const Handler* handler = form::HandlerNamed(kHandlers, name);
    if (handler == nullptr || handler->method == nullptr) return false;
    decimalSeparator_ = decimalSeparator;
    const calc::Ending ending = calc::RunCommand([&] { (this->*handler->method)(); });
    if (ending.outcome == calc::Outcome::Failed) ShowErrorBox(calc::ErrorBoxText(ending.message));
    return true;
}

void Form1::BtnOKClick() {
    calc::Session session = MakeSession(decimalSeparator_);
    calc::CalculateAsDelivered(session);
}

void Form1::BtnAddOKClick() {
    calc::Session session = MakeSession(decimalSeparator_);
    calc::CalculateSensitized(session);
}

// Clearing walks the edit fields in the order the window creates them.
void Form1::BtnClearClick() { calc::ClearFields(*this, form::kEditFieldsInCreationOrder); }

calc::Session Form1::MakeSession(char decimalSeparator) {
    return calc::Session{*this, *this, rates_, decimalSeparator};
}

Form1& ThePage() {
    static Form1 page;
    return page;
}

} // namespace gbt4334::web
