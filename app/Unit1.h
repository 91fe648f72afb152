// The window: the as-delivered panels, the sensitized panels and the ratio,
// built from the window's description (form/), and the handlers that run the
// calculation's commands with the window as their field table and message
// receiver.
#pragma once

#include "Button.h"
#include "Image.h"

#include "calc/commands.h"
#include "calc/fields.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <array>
#include <string>
#include <string_view>

// One member for each control of the window, with its class: the name is the
// control's name in the description, which the constructor checks.
#define TFORM1_CONTROLS(X)                                                                                        \
    X(QGroupBox, GroupBoxInfo)                                                                                   \
    X(QLabel, LabeOD) X(QLabel, LabelWT) X(QLabel, LabelLong) X(QLabel, LabelWidth)                              \
    X(QLineEdit, EditOD) X(QLineEdit, EditWT) X(QLineEdit, EditLong) X(QLineEdit, EditWidth)                     \
    X(QGroupBox, GroupBoxCaculator)                                                                              \
    X(QLabel, LabelWeight3) X(QLabel, LabelWeight2) X(QLabel, LabelWeight1) X(QLabel, LabelTime1)                \
    X(QLabel, LabelTime2) X(QLabel, LabelRate) X(TImage, ImageMore)                                              \
    X(QLineEdit, EditWeight2) X(QLineEdit, EditWeight3) X(QLineEdit, EditWeight1) X(QLineEdit, EditTime2)        \
    X(QLineEdit, EditTime1) X(QLineEdit, EditRate) X(TButton, BtnOK) X(TButton, BtnClear)                        \
    X(QGroupBox, GroupBoxAdd1)                                                                                   \
    X(QLabel, Label1) X(QLabel, Label2) X(QLabel, Label3) X(QLabel, Label4)                                      \
    X(QLineEdit, EditAddOD) X(QLineEdit, EditADdWT) X(QLineEdit, EditAddLong) X(QLineEdit, EditAddWidth)         \
    X(QGroupBox, GroupBoxAdd2)                                                                                   \
    X(QLabel, Label5) X(QLabel, Label6) X(QLabel, Label7) X(QLabel, Label8) X(QLabel, Label9) X(QLabel, Label10) \
    X(QLineEdit, EditAddWeight2) X(QLineEdit, EditAddWeight3) X(QLineEdit, EditAddWeight1)                       \
    X(QLineEdit, EditAddTime2) X(QLineEdit, EditAddTime1) X(QLineEdit, EditAddRate)                              \
    X(TButton, BtnAddOK) X(TButton, BtnAddClear)                                                                 \
    X(QGroupBox, GroupBoxResult)                                                                                 \
    X(QLabel, Label13) X(QLabel, Label14) X(QLabel, LabelRateBi)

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

#define TFORM1_MEMBER(Class, name) Class* name = nullptr;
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
