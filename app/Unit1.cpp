// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "Application.h"
#include "Fonts.h"
#include "GifPicture.h"
#include "GroupBoxStyle.h"

#include "QtDecimalSeparator.h"
#include "form/Handlers.h"
#include "form/Queries.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPalette>

#include <cstddef>
#include <iterator>
#include <limits>
#include <string_view>
#include <vector>

TForm1* Form1 = nullptr;
calc::StoredRates Rates;

namespace {

// Where the images of the description's pictures are compiled in (res/picture).
constexpr char kPictureFolder[] = ":/picture/";

using Widgets = std::array<QWidget*, form::kControls.size()>;

#define TFORM1_NAME(name) #name,
constexpr std::string_view kMemberNames[] = {TFORM1_CONTROLS(TFORM1_NAME)};
#undef TFORM1_NAME

consteval bool MembersAreTheControls() {
    if (std::size(kMemberNames) != form::kControls.size()) return false;
    for (std::size_t i = 0; i < form::kControls.size(); ++i) {
        if (kMemberNames[i] != form::kControls[i].name) return false;
    }
    return true;
}
static_assert(MembersAreTheControls(), "TForm1 has one member for each control of the description, in its order");

std::size_t IndexOf(const form::Control& control) {
    return static_cast<std::size_t>(&control - form::kControls.data());
}

// The created control of that name, as the class of its kind.
template <form::Kind kind>
QtClass<kind>* Created(const Widgets& widgets, std::string_view name) {
    return static_cast<QtClass<kind>*>(widgets[IndexOf(*form::FindControl(name))]);
}

QColor ToQColor(form::Colour colour) { return {colour.red, colour.green, colour.blue}; }

// The colour the control's text shows in: while enabled for a button's
// caption, while disabled for a read-only field's text.
void SetTextColour(QWidget& widget, const form::Control& control) {
    const QPalette::ColorRole role = control.kind == form::Kind::Button ? QPalette::ButtonText : QPalette::Text;
    const QColor colour = ToQColor(*control.textColour);
    QPalette palette;
    if (control.enabled) {
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
    } else {
        palette.setColor(QPalette::Disabled, role, colour);
    }
    widget.setPalette(palette);
}

QWidget* CreateOfKind(const form::Control& control, QWidget* parent, QStyle* groupBoxStyle) {
    const QString caption = gbt4334::FromUtf8(control.caption);
    switch (control.kind) {
    case form::Kind::GroupBox: {
        auto* groupBox = new QtClass<form::Kind::GroupBox>(caption, parent);
        // The caption in the frame's top edge, whatever the desktop's style.
        groupBox->setStyle(groupBoxStyle);
        return groupBox;
    }
    case form::Kind::Label: return new QtClass<form::Kind::Label>(caption, parent);
    case form::Kind::Edit: {
        auto* edit = new QtClass<form::Kind::Edit>(parent);
        // Any text of any length: Qt's line edit stops at 32767 characters unless told.
        edit->setMaxLength(std::numeric_limits<int>::max());
        return edit;
    }
    case form::Kind::Button: {
        auto* button = new QtClass<form::Kind::Button>(parent);
        button->setText(caption);
        return button;
    }
    case form::Kind::Picture: {
        auto* image = new QtClass<form::Kind::Picture>(parent);
        QFile picture(QLatin1String(kPictureFolder) + gbt4334::FromUtf8(control.image));
        if (picture.open(QIODevice::ReadOnly)) image->SetPicture(OpaqueFirstFrame(picture.readAll()));
        return image;
    }
    }
    return nullptr;
}

// The handlers a control's click can run, by the names the description gives.
using Handler = form::Handler<void (TForm1::*)(QObject*)>;

constexpr Handler kHandlers[] = {
    {"BtnOKClick", &TForm1::BtnOKClick},           {"ImageMoreClick", &TForm1::ImageMoreClick},
    {"BtnAddOKClick", &TForm1::BtnAddOKClick},     {"BtnClearClick", &TForm1::BtnClearClick},
    {"BtnAddClearClick", &TForm1::BtnAddClearClick},
};

constexpr const Handler* HandlerNamed(std::string_view name) { return form::HandlerNamed(kHandlers, name); }

static_assert(form::EveryClickHasItsHandler(kHandlers), "every click the description names runs a handler of TForm1");

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    Form1 = this;
    CreateControls();
    SetFrame();
    // The controls take the window's font; the bold rows keep their bold.
    setFont(gbt4334::WindowFont());

    decimalSeparator_ = gbt4334::DecimalSeparatorOf(locale());
    BindHandlers();

    EditOD->setFocus();
    gbt4334::Guarded([this] { FormCreate(this); });
}

// Every control of the description, in its order, with its laid-out
// properties; then the members, the commands' field table and the tab order.
void TForm1::CreateControls() {
    setObjectName(gbt4334::FromUtf8(form::kWindowName));
    resize(form::kLaidOutClientSize.width, form::kLaidOutClientSize.height);
    setWindowTitle(gbt4334::FromUtf8(form::kCaption));
    // The group boxes' style lives as long as the window.
    auto* groupBoxStyle = new TGroupBoxStyle;
    groupBoxStyle->setParent(this);

    Widgets widgets{};
    for (const form::Control& control : form::kControls) {
        const form::Control* parentControl = form::FindControl(control.parent);
        QWidget* parent = parentControl != nullptr ? widgets[IndexOf(*parentControl)] : this;
        QWidget* widget = CreateOfKind(control, parent, groupBoxStyle);
        widgets[IndexOf(control)] = widget;

        widget->setObjectName(gbt4334::FromUtf8(control.name));
        widget->setGeometry(control.geometry.left, control.geometry.top, control.geometry.width,
                            control.geometry.height);
        if (control.bold) {
            // Bold only: face and size come from the window's font.
            QFont bold;
            bold.setBold(true);
            widget->setFont(bold);
        }
        if (control.textColour) SetTextColour(*widget, control);
        if (!control.enabled) widget->setEnabled(false);
        if (!control.toolTip.empty()) widget->setToolTip(gbt4334::FromUtf8(control.toolTip));
        const std::string_view accessibleName = form::AccessibleName(control);
        if (!accessibleName.empty()) widget->setAccessibleName(gbt4334::FromUtf8(accessibleName));
        // A group box hidden as laid out hides what it holds.
        if (parent == this && !form::SeenIn(control, form::View::Compact)) widget->setVisible(false);
        if (control.field) fields_[static_cast<std::size_t>(*control.field)] = widget;
    }

#define TFORM1_ASSIGN(name) name = Created<KindOf(#name)>(widgets, #name);
    TFORM1_CONTROLS(TFORM1_ASSIGN)
#undef TFORM1_ASSIGN

    const std::vector<const form::Control*> chain = form::TabChain(form::View::Expanded);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(widgets[IndexOf(*chain[i - 1])], widgets[IndexOf(*chain[i])]);
    }
}

// A caption bar with the buttons the description gives. The size is held
// fixed by each view (SetWidth, SetHeight), so the border cannot resize it.
void TForm1::SetFrame() {
    static_assert(!form::kFrame.resizable, "the views hold the window's size fixed");
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(Qt::WindowSystemMenuHint, form::kFrame.systemMenu);
    flags.setFlag(Qt::WindowMinimizeButtonHint, form::kFrame.minimizeButton);
    flags.setFlag(Qt::WindowMaximizeButtonHint, form::kFrame.maximizeButton);
    flags.setFlag(Qt::WindowCloseButtonHint, form::kFrame.closeButton);
    setWindowFlags(flags);
}

// Each control's click runs the handler the description names for it; an
// escaping error ends in the error box.
void TForm1::BindHandlers() {
    for (const form::Control& control : form::kControls) {
        if (control.onClick.empty()) continue;
        const Handler* handler = HandlerNamed(control.onClick);
        QWidget* sender = findChild<QWidget*>(gbt4334::FromUtf8(control.name));
        const auto run = [this, sender, method = handler->method] {
            gbt4334::Guarded([&] { (this->*method)(sender); });
        };
        if (auto* button = qobject_cast<QAbstractButton*>(sender)) {
            connect(button, &QAbstractButton::clicked, this, run);
        } else if (auto* image = qobject_cast<TImage*>(sender)) {
            connect(image, &TImage::clicked, this, run);
        }
    }
}

TForm1::~TForm1() {
    if (Form1 == this) Form1 = nullptr;
}

std::string TForm1::Text(calc::Field field) const {
    const QWidget* widget = fields_[static_cast<std::size_t>(field)];
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text().toStdString();
    return static_cast<const QLabel*>(widget)->text().toStdString();
}

void TForm1::SetText(calc::Field field, std::string_view text) {
    QWidget* widget = fields_[static_cast<std::size_t>(field)];
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(gbt4334::FromUtf8(text));
        // Show the start, as a Windows edit control does: setText leaves the
        // cursor at the end, and a result wider than its disabled field would
        // show only its tail, with no way to scroll back to the first rate.
        edit->setCursorPosition(0);
        return;
    }
    // A label sizes itself to its text and grows to the right.
    auto* label = static_cast<QLabel*>(widget);
    label->setText(gbt4334::FromUtf8(text));
    label->resize(label->sizeHint().width(), label->height());
}

void TForm1::ShowMessage(std::string_view text) { gbt4334::ShowMessage(text); }

void TForm1::BtnOKClick(QObject* /*Sender*/) {
    calc::Session session = MakeSession();
    calc::CalculateAsDelivered(session);
}

void TForm1::FormCreate(QObject* /*Sender*/) {
    MoreVisible = false;
    SetWidth(form::OuterSize(form::View::Compact).width);
    SetHeight(form::OuterSize(form::View::Compact).height);
}

void TForm1::ImageMoreClick(QObject* /*Sender*/) {
    if (!MoreVisible) {
        SetWidth(form::OuterSize(form::View::Expanded).width);
        SetHeight(form::OuterSize(form::View::Expanded).height);
        GroupBoxResult->show();
        GroupBoxAdd1->show();
        GroupBoxAdd2->show();
    } else {
        SetWidth(form::OuterSize(form::View::Compact).width);
        SetHeight(form::OuterSize(form::View::Compact).height);
        HideGroupBox(GroupBoxResult);
        HideGroupBox(GroupBoxAdd1);
        HideGroupBox(GroupBoxAdd2);
    }
    MoreVisible = !MoreVisible;
}

void TForm1::BtnAddOKClick(QObject* /*Sender*/) {
    calc::Session session = MakeSession();
    calc::CalculateSensitized(session);
}

// Clearing walks the window's edit fields in the order it created them.
void TForm1::BtnClearClick(QObject* /*Sender*/) { calc::ClearFields(*this, form::kEditFieldsInCreationOrder); }

void TForm1::BtnAddClearClick(QObject* /*Sender*/) { calc::ClearFields(*this, form::kEditFieldsInCreationOrder); }

void TForm1::changeEvent(QEvent* event) {
    // The window's locale follows the system's unless a locale is set on it.
    if (event->type() == QEvent::LocaleChange) decimalSeparator_ = gbt4334::DecimalSeparatorOf(locale());
    QWidget::changeEvent(event);
}

// The window manager owns the frame, so the client area is held fixed at the
// outer size less the frame the outer sizes assume. The top-left corner stays.
void TForm1::SetWidth(int outerWidth) { setFixedWidth(outerWidth - form::kAssumedFrame.width); }

void TForm1::SetHeight(int outerHeight) { setFixedHeight(outerHeight - form::kAssumedFrame.height); }

// Qt would hand the focus of a hidden field on to the next one; here no field
// gets it: the window keeps the focus, and the next Tab starts at EditOD.
void TForm1::HideGroupBox(QGroupBox* groupBox) {
    QWidget* focus = focusWidget();
    if (focus != nullptr && groupBox->isAncestorOf(focus)) focus->clearFocus();
    groupBox->hide();
}

calc::Session TForm1::MakeSession() { return calc::Session{*this, *this, Rates, decimalSeparator_}; }
