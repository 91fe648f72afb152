// SPDX-License-Identifier: MIT
// The window's tests run GoogleTest inside a QApplication prepared as the
// program prepares its own. Qt's offscreen platform unless the test command
// names another (the X server tests run on xcb under Xvfb).
#include "StartUp.h"

#include "calc/fpenv.h"

#include <QApplication>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

// The offscreen platform says at every resize and raise that it cannot pass
// the request on to a window system; that is no news in a test's output.
QtMessageHandler qtHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    qtHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    calc::ResetFloatEnvironment();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(QuietHandler);
    const bool styleChosen = gbt4334::StyleChosenByUser(argc, argv);
    QApplication application(argc, argv);
    gbt4334::KeepMeasuredStyle(styleChosen);
    gbt4334::PrepareApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
