// The window's tests run GoogleTest inside a QApplication prepared as the
// program prepares its own. Qt's offscreen platform unless the test command
// names another (the X server tests run on xcb under Xvfb).
#include "StartUp.h"

#include <QApplication>
#include <QtGlobal>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    gbt4334::PrepareApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
