// SPDX-License-Identifier: MIT
// Reference for the start-up benchmark: a plain Qt 6 Widgets window of the
// calculator's shape, built the most direct way: five group boxes, twenty
// line edits, thirty labels with Chinese text, four buttons and a 20 x 20
// picture; opened as the calculator opens, at its compact size with three
// of the group boxes hidden. Whatever our window costs beyond this is the
// cost of our own code.
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <array>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("reference: the same shape"));
    window.setFixedSize(244, 250); // the compact view's client area

    const std::array<const char*, 5> boxes{"交货状态试样信息", "交货状态试验结果", "敏化状态试样信息",
                                           "敏化状态试验结果", "腐蚀速率比值"};
    const std::array<const char*, 6> captions{"外径", "壁厚", "长度", "宽度", "第1次称重", "周期1"};
    int labels = 0, edits = 0, buttons = 0;
    for (int b = 0; b < 5; ++b) {
        auto* box = new QGroupBox(QString::fromUtf8(boxes[static_cast<std::size_t>(b)]), &window);
        box->setGeometry(8 + (b / 2) * 236, 8 + (b % 2) * 96, 228, 92);
        // Six labels and four edits to a box; the last box has two buttons.
        for (int i = 0; i < 6; ++i, ++labels) {
            auto* label = new QLabel(QString::fromUtf8(captions[static_cast<std::size_t>(i)]), box);
            label->move(8 + (i % 2) * 112, 18 + (i / 2) * 24);
        }
        for (int i = 0; i < 4 && edits < 20; ++i, ++edits) {
            auto* edit = new QLineEdit(box);
            edit->setGeometry(60 + (i % 2) * 112, 16 + (i / 2) * 24, 50, 21);
        }
    }
    auto* last = window.findChildren<QGroupBox*>().back();
    for (const char* text : {"计  算", "清  空", "计  算", "清  空"}) {
        auto* button = new QPushButton(QString::fromUtf8(text), buttons < 2 ? window.findChildren<QGroupBox*>()[1] : last);
        button->setGeometry(16 + (buttons % 2) * 88, 64, 75, 24);
        ++buttons;
    }
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QColor(0xA7, 0x54, 0x24));
    painter.drawEllipse(4, 4, 12, 12);
    painter.end();
    auto* picture = new QLabel(window.findChildren<QGroupBox*>()[1]); // beside the buttons, as ours
    picture->setPixmap(QPixmap::fromImage(image));
    picture->setGeometry(197, 64, 20, 20);

    Q_ASSERT(labels == 30 && edits == 20 && buttons == 4);
    // The compact view: two group boxes shown, three hidden.
    const auto groupBoxes = window.findChildren<QGroupBox*>();
    for (int b = 2; b < 5; ++b) groupBoxes[b]->hide();
    window.show();
    return QApplication::exec();
}
