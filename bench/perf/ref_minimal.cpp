// SPDX-License-Identifier: MIT
// Reference for the start-up benchmark: the least a Qt 6 Widgets program can
// show, one window with one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("GB/T4334.4"));
    label.setWindowTitle(QStringLiteral("reference: one label"));
    label.show();
    return QApplication::exec();
}
