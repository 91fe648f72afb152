// SPDX-License-Identifier: MIT
#include "Application.h"

#include "BoxText.h"

#include "calc/messages.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <cstdio>
#include <string>

namespace gbt4334 {
namespace {

QString& TitleText() {
    static QString title;
    return title;
}

// A box owned by the active window and centred on the screen that shows it.
class CentredBox : public QMessageBox {
public:
    CentredBox() : QMessageBox(QApplication::activeWindow()) {
        setWindowTitle(Title());
        setTextFormat(Qt::PlainText);
    }

    void setVisible(bool visible) override {
        if (visible) ShowTextWrapped(); // before the box shows its children
        QMessageBox::setVisible(visible);
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event); // settles the box's size
        const QScreen* onScreen = parentWidget() != nullptr ? parentWidget()->screen() : screen();
        if (onScreen != nullptr) {
            QRect box = frameGeometry();
            box.moveCenter(onScreen->geometry().center());
            move(box.topLeft());
        }
    }

private:
    // Puts a BoxText in the place of the box's own label, wrapped within
    // half the width of the screen the box opens on. Done as the box is
    // about to show, after everything that makes QMessageBox lay itself out
    // anew (its icon, its buttons).
    void ShowTextWrapped() {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const QScreen* onScreen = parentWidget() != nullptr ? parentWidget()->screen() : screen();
        if (label == nullptr || onScreen == nullptr || layout() == nullptr || layout()->indexOf(label) < 0) return;
        delete shown_;
        shown_ = new BoxText(text(), onScreen->geometry().width() / 2, this);
        shown_->setAlignment(label->alignment());
        shown_->setContentsMargins(label->contentsMargins());
        delete layout()->replaceWidget(label, shown_);
        label->hide();
    }

    QPointer<BoxText> shown_;
};

// Runs the box modally; then the window that was active gets the activation
// back, and with it the focus on the control that had it, as the owner of a
// box does on Windows. (Left to itself, a window system without a window
// manager, or Qt's offscreen one, may leave no window active.)
void RunModal(QMessageBox& box) {
    const QPointer<QWidget> owner = box.parentWidget();
    box.exec();
    if (owner != nullptr && owner->isVisible()) owner->activateWindow();
}

// A box that quotes a pasted text of a million characters takes seconds to
// lay out and cannot show it anyway: keep its start and its end.
QString ShortenedInTheMiddle(QString text) {
    constexpr qsizetype kHead = 500, kTail = 499;
    if (text.size() <= kHead + 1 + kTail) return text;
    qsizetype head = kHead, tail = kTail;
    if (text.at(head - 1).isHighSurrogate()) --head; // never split a character
    if (text.at(text.size() - tail).isLowSurrogate()) --tail;
    return text.left(head) + QChar(0x2026) + text.right(tail);
}

} // namespace

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void SetTitle(const QString& title) { TitleText() = title; }

QString Title() { return TitleText(); }

void ShowMessage(std::string_view text) {
    CentredBox box;
    box.setIcon(QMessageBox::NoIcon);
    box.setText(FromUtf8(text));
    // "OK" is the same on every system, whatever its language.
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    RunModal(box);
}

void ShowException(std::string_view message) {
    CentredBox box;
    box.setIcon(QMessageBox::Critical);
    box.setText(ShortenedInTheMiddle(FromUtf8(calc::ErrorBoxText(message))));
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    RunModal(box);
}

void ShowEnding(const calc::Ending& ending) noexcept {
    if (ending.outcome != calc::Outcome::Failed) return;
    try {
        ShowException(ending.message);
    } catch (...) {
        // The box itself failed (memory is short): say so where we still can.
        std::fputs("gbt4334: an error could not be shown\n", stderr);
    }
}

} // namespace gbt4334
