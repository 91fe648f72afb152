// SPDX-License-Identifier: MIT
// The window: the as-delivered panels, the sensitized panels and the ratio,
// built from the window's description (form/), and the handlers that run the
// calculation's commands with the window as their field table and message
// receiver.
#pragma once

#include "Button.h"
#include "Image.h"

#include "calc/commands.h"
#include "calc/fields.h"
#include "form/Queries.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <array>
#include <string>
#include <string_view>

// The Qt class that makes a control of each kind of the description.
template <form::Kind> struct QtClassOf;
template <> struct QtClassOf<form::Kind::GroupBox> { using type = QGroupBox; };
template <> struct QtClassOf<form::Kind::Label> { using type = QLabel; };
template <> struct QtClassOf<form::Kind::Edit> { using type = QLineEdit; };
template <> struct QtClassOf<form::Kind::Button> { using type = TButton; };
template <> struct QtClassOf<form::Kind::Picture> { using type = TImage; };

template <form::Kind kind>
using QtClass = typename QtClassOf<kind>::type;

// The kind of the described control of that name; a name the description
// does not have fails to compile.
consteval form::Kind KindOf(std::string_view name) { return form::FindControl(name)->kind; }

// One member for each control of the window, in creation order, named as in
// the description and of the class its kind takes.
#define TFORM1_CONTROLS(X)                                                                                        \
    X(GroupBoxInfo) X(LabeOD) X(LabelWT) X(LabelLong) X(LabelWidth) X(EditOD) X(EditWT) X(EditLong) X(EditWidth) \
    X(GroupBoxCaculator) X(LabelWeight3) X(LabelWeight2) X(LabelWeight1) X(LabelTime1) X(LabelTime2)             \
    X(LabelRate) X(ImageMore) X(EditWeight2) X(EditWeight3) X(EditWeight1) X(EditTime2) X(EditTime1) X(EditRate)   \
    X(BtnOK) X(BtnClear)                                                                                         \
    X(GroupBoxAdd1) X(Label1) X(Label2) X(Label3) X(Label4) X(EditAddOD) X(EditADdWT) X(EditAddLong)              \
    X(EditAddWidth)                                                                                              \
    X(GroupBoxAdd2) X(Label5) X(Label6) X(Label7) X(Label8) X(Label9) X(Label10) X(EditAddWeight2)                \
    X(EditAddWeight3) X(EditAddWeight1) X(EditAddTime2) X(EditAddTime1) X(EditAddRate) X(BtnAddOK) X(BtnAddClear) \
    X(GroupBoxResult) X(Label13) X(Label14) X(LabelRateBi)

class TForm1 : public QWidget, public calc::FieldTable, public calc::MessageReceiver {
    Q_OBJECT

public:
    // Sets Form1, creates the controls from the description, wires the
    // handlers and runs FormCreate; the window is not shown yet.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // calc::FieldTable over the twenty edit fields and LabelRateBi.
    std::string Text(calc::Field field) const override;
    void SetText(calc::Field field, std::string_view text) override;

    // calc::MessageReceiver: the application's message box.
    void ShowMessage(std::string_view text) override;

    void BtnOKClick(QObject* Sender);
    void FormCreate(QObject* Sender);
    void ImageMoreClick(QObject* Sender);
    void BtnAddOKClick(QObject* Sender);
    void BtnClearClick(QObject* Sender);
    void BtnAddClearClick(QObject* Sender);

#define TFORM1_MEMBER(name) QtClass<KindOf(#name)>* name = nullptr;
    TFORM1_CONTROLS(TFORM1_MEMBER)
#undef TFORM1_MEMBER

    // True exactly while the expanded view is shown.
    bool MoreVisible = false;

    // The decimal separator the commands read and write numbers with.
    char DecimalSeparator() const { return decimalSeparator_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateControls();
    void SetFrame();
    void BindHandlers();
    void SetWidth(int outerWidth);
    void SetHeight(int outerHeight);
    void HideGroupBox(QGroupBox* groupBox);
    calc::Session MakeSession();

    std::array<QWidget*, calc::kFieldCount> fields_{};
    char decimalSeparator_ = '.';
};

// The one window, set from the moment its construction begins.
extern TForm1* Form1;

// The four stored rates, for the life of the process.
extern calc::StoredRates Rates;
