// SPDX-License-Identifier: MIT
// A freshly started window for each test, shown and active, with zero
// stored rates; and a watcher that answers the modal boxes a command opens.
#pragma once

#include "Unit1.h"

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class QLineEdit;

// What a box showed while it was open.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;       // the texts of its buttons
    bool okIsDefault = false;  // its one button is the default button
    bool okIsEscape = false;   // ... and the escape button
    QString whileOpen;         // whatever the test's probe read while it was open
};

// Answers every modal QMessageBox that opens while it lives by pressing `key`
// (Enter or Escape) in it, after recording what it showed. A box still open
// after two seconds is a failure, and the watcher closes it so the test ends.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(Qt::Key key = Qt::Key_Return, std::function<QString()> probe = {});
    ~BoxAnswerer() override;

    const std::vector<SeenBox>& Seen() const { return seen_; }
    // Records also where the box stood, for the centring check.
    QRect LastGeometry() const { return lastGeometry_; }

private:
    void Poll();

    Qt::Key key_;
    std::function<QString()> probe_;
    QTimer timer_;
    QPointer<QMessageBox> answered_;
    int stuckPolls_ = 0;
    std::vector<SeenBox> seen_;
    QRect lastGeometry_;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Clicks into the field and types the text, as a user would.
    void Type(QLineEdit* field, const QString& text);
    void Click(QWidget* widget);
    // Presses a key in whatever has the focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The objectName of the focused widget, or "" when none has the focus.
    QString FocusName() const;

    std::unique_ptr<TForm1> form;
};
