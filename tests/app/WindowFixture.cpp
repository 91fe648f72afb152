// SPDX-License-Identifier: MIT
#include "WindowFixture.h"

#include "Placement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

// Drives the window with simulated mouse and key events and deals with modal boxes from a timer. A
// modal box holds up the call that opened it in a nested event loop, so the 20 ms timer, firing
// inside that loop, is what lets Poll record the box and press the key. The watcher must therefore
// exist before the click or key that opens a box.
BoxAnswerer::BoxAnswerer(Qt::Key key, std::function<QString()> probe) : key_(key), probe_(std::move(probe)) {
    timer_.setInterval(20);
    connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::Poll);
    timer_.start();
}

BoxAnswerer::~BoxAnswerer() { timer_.stop(); }

void BoxAnswerer::Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    if (box == answered_) {
        // The key did not close it.
        if (++stuckPolls_ == 100) {
            ADD_FAILURE() << "a box did not close on the key: " << box->text().toStdString();
            box->done(0);
        }
        return;
    }
    SeenBox seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    const auto buttons = box->buttons();
    for (const QAbstractButton* button : buttons) seen.buttons << button->text();
    if (buttons.size() == 1) {
        seen.okIsDefault = box->defaultButton() == buttons.front();
        seen.okIsEscape = box->escapeButton() == buttons.front();
    }
    // The probe runs before the key is sent, since the key may close the box.
    if (probe_) seen.whileOpen = probe_();
    seen_.push_back(seen);
    lastGeometry_ = box->frameGeometry();
    answered_ = box;
    stuckPolls_ = 0;
    // As a user would: the key goes to what has the focus inside the box.
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || !box->isAncestorOf(target)) target = box;
    QTest::keyClick(target, key_);
}

void WindowTest::SetUp() {
    // Rates outlives the form, so without this an earlier test's rates would carry over.
    Rates = {};
    form = std::make_unique<TForm1>();
    gbt4334::CentreOnDesktop(*form);
    form->show();
    form->activateWindow();
    // A generous limit: the wait ends as soon as the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get(), 60000));
}

void WindowTest::TearDown() { form.reset(); }

void WindowTest::Type(QLineEdit* field, const QString& text) {
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, text);
}

void WindowTest::Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

void WindowTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    // With no focused widget, the form itself takes the key.
    QTest::keyClick(target != nullptr ? target : static_cast<QWidget*>(form.get()), key, modifiers);
}

QString WindowTest::FocusName() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}
