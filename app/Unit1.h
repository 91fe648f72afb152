// The window: the as-delivered panels, the sensitized panels and the ratio,
// laid out in Unit1.ui, and the handlers that run the calculation's commands
// with the window as their field table and message receiver.
#pragma once

#include "ui_Unit1.h"

#include "calc/commands.h"
#include "calc/fields.h"

#include <QWidget>

#include <array>
#include <string>
#include <string_view>

class QGroupBox;

class TForm1 : public QWidget, public Ui::TForm1, public calc::FieldTable, public calc::MessageReceiver {
    Q_OBJECT

public:
    // Sets Form1, builds the controls from the form, wires the handlers and
    // runs FormCreate; the window is not shown yet.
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

    // True exactly while the expanded view is shown.
    bool MoreVisible = false;

    // The decimal separator the commands read and write numbers with.
    char DecimalSeparator() const { return decimalSeparator_; }

protected:
    void changeEvent(QEvent* event) override;

private:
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
