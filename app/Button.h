// SPDX-License-Identifier: MIT
// A push button that also clicks on Enter while it has the focus, as Space
// does. Qt's own push button clicks on Enter only when it is a dialog's
// (auto-)default button; the window has no default button, so Enter pressed
// anywhere else still runs nothing.
#pragma once

#include <QPushButton>

class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
