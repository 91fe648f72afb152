// SPDX-License-Identifier: MIT
// The entry point: the application object, the one window Form1 in its
// compact view, centred on the desktop, and the event loop until the window
// is closed. The program reads and writes no files and keeps nothing.
#include "Placement.h"
#include "StartUp.h"
#include "Unit1.h"

#include "calc/fpenv.h"
#include "gbt4334/version.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Before anything computes: whatever exception masks the process started
    // with, the toolkit's own arithmetic must not trap.
    calc::ResetFloatEnvironment();

    // Without a display Qt would abort with a message about platform plugins.
    if (!gbt4334::DisplayAvailable()) {
        std::fputs("gbt4334: no display to open the window on: DISPLAY and WAYLAND_DISPLAY are unset.\n"
                   "Start it from a desktop session.\n",
                   stderr);
        return 1;
    }

    // The toolkit's application object. Tool tips are on; Qt gives each
    // top-level window its own taskbar entry, so the window owns the
    // program's button.
    const bool styleChosen = gbt4334::StyleChosenByUser(argc, argv);
    QApplication application(argc, argv);
    gbt4334::KeepMeasuredStyle(styleChosen);
    // Lets a Wayland desktop match the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(gbt4334::kAppId));
    const QIcon icon = gbt4334::ProgramIcon();
    if (!icon.isNull()) QApplication::setWindowIcon(icon);

    // The title "提示" of the boxes and the window's font, before the window
    // exists. There is no initialisation hook to run.
    gbt4334::PrepareApplication();

    // The window: Form1 is set as its construction begins, FormCreate puts
    // it into the compact view, then it is centred and shown. A maximized or
    // minimized start, which a Windows starter can ask for, has no
    // counterpart for a program started on a Linux desktop.
    auto* window = new TForm1;
    gbt4334::CentreOnDesktop(*window);
    window->show();

    // The event loop, until the window is closed: nothing is asked and
    // nothing saved. Then the window goes, and the process ends.
    const int status = QApplication::exec();
    delete window;
    return status;
}
