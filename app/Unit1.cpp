#include "Unit1.h"

#include "Application.h"
#include "Fonts.h"
#include "GifPicture.h"
#include "GroupBoxStyle.h"
#include "WindowSizes.h"

#include "DecimalSeparator.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLineEdit>

#include <limits>

TForm1* Form1 = nullptr;
calc::StoredRates Rates;

namespace {

// The picture of ImageMore, made by res/picture.
constexpr char kPicture[] = ":/picture/ImageMore.gif";

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    Form1 = this;
    setupUi(this);
    // Fixed single border: system menu, minimize and close, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The controls take the window's font; the bold rows of the form keep
    // their bold.
    setFont(gbt4334::WindowFont());
    // The group boxes draw their caption in the frame's top edge, whatever
    // the desktop's style; the style lives as long as the window.
    auto* groupBoxStyle = new TGroupBoxStyle;
    groupBoxStyle->setParent(this);
    for (QGroupBox* groupBox : {GroupBoxInfo, GroupBoxCaculator, GroupBoxAdd1, GroupBoxAdd2, GroupBoxResult}) {
        groupBox->setStyle(groupBoxStyle);
    }

    for (std::size_t i = 0; i < calc::kFieldCount; ++i) {
        const auto field = static_cast<calc::Field>(i);
        fields_[i] = findChild<QWidget*>(gbt4334::FromUtf8(calc::FieldName(field)));
        Q_ASSERT(fields_[i] != nullptr);
    }
    // Any text of any length: Qt's line edit stops at 32767 characters unless told.
    for (const calc::Field field : calc::EditFields()) {
        static_cast<QLineEdit*>(fields_[static_cast<std::size_t>(field)])
            ->setMaxLength(std::numeric_limits<int>::max());
    }

    QFile picture(QString::fromLatin1(kPicture));
    if (picture.open(QIODevice::ReadOnly)) ImageMore->SetPicture(OpaqueFirstFrame(picture.readAll()));

    decimalSeparator_ = gbt4334::DecimalSeparatorOf(locale());

    const auto bind = [this](QAbstractButton* button, void (TForm1::*handler)(QObject*)) {
        connect(button, &QAbstractButton::clicked, this,
                [this, button, handler] { gbt4334::Guarded([&] { (this->*handler)(button); }); });
    };
    bind(BtnOK, &TForm1::BtnOKClick);
    bind(BtnClear, &TForm1::BtnClearClick);
    bind(BtnAddOK, &TForm1::BtnAddOKClick);
    bind(BtnAddClear, &TForm1::BtnAddClearClick);
    connect(ImageMore, &TImage::clicked, this,
            [this] { gbt4334::Guarded([this] { ImageMoreClick(ImageMore); }); });

    EditOD->setFocus();
    gbt4334::Guarded([this] { FormCreate(this); });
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
    SetWidth(gbt4334::kCompactOuterSize.width());
    SetHeight(gbt4334::kCompactOuterSize.height());
}

void TForm1::ImageMoreClick(QObject* /*Sender*/) {
    if (!MoreVisible) {
        SetWidth(gbt4334::kExpandedOuterSize.width());
        SetHeight(gbt4334::kExpandedOuterSize.height());
        GroupBoxResult->show();
        GroupBoxAdd1->show();
        GroupBoxAdd2->show();
    } else {
        SetWidth(gbt4334::kCompactOuterSize.width());
        SetHeight(gbt4334::kCompactOuterSize.height());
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

void TForm1::BtnClearClick(QObject* /*Sender*/) { calc::ClearFields(*this); }

void TForm1::BtnAddClearClick(QObject* /*Sender*/) { calc::ClearFields(*this); }

void TForm1::changeEvent(QEvent* event) {
    // The window's locale follows the system's unless a locale is set on it.
    if (event->type() == QEvent::LocaleChange) decimalSeparator_ = gbt4334::DecimalSeparatorOf(locale());
    QWidget::changeEvent(event);
}

// The window manager owns the frame, so the client area is held fixed at the
// outer size less the frame the outer sizes assume. The top-left corner stays.
void TForm1::SetWidth(int outerWidth) { setFixedWidth(outerWidth - gbt4334::kAssumedFrame.width()); }

void TForm1::SetHeight(int outerHeight) { setFixedHeight(outerHeight - gbt4334::kAssumedFrame.height()); }

// Qt would hand the focus of a hidden field on to the next one; here no field
// gets it: the window keeps the focus, and the next Tab starts at EditOD.
void TForm1::HideGroupBox(QGroupBox* groupBox) {
    QWidget* focus = focusWidget();
    if (focus != nullptr && groupBox->isAncestorOf(focus)) focus->clearFocus();
    groupBox->hide();
}

calc::Session TForm1::MakeSession() { return calc::Session{*this, *this, Rates, decimalSeparator_}; }
