// SPDX-License-Identifier: MIT
#include "StartUp.h"

#include "Application.h"
#include "Fonts.h"

#include "form/Window.h"

#include <QApplication>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <algorithm>
#include <string_view>

namespace gbt4334 {

void PrepareApplication() {
    SetTitle(FromUtf8(form::kApplicationTitle));
    PrepareWindowFont();
}

bool StyleChosenByUser(int argc, const char* const* argv) {
    if (!qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) return true;
    for (int i = 1; i < argc; ++i) {
        // QApplication takes "-style NAME" and "-style=NAME", with one dash or two.
        std::string_view argument = argv[i];
        if (argument.starts_with("--")) argument.remove_prefix(1);
        if (argument.starts_with("-style=") || (argument == "-style" && i + 1 < argc)) return true;
    }
    return false;
}

void KeepMeasuredStyle(bool styleChosenByUser) {
    if (!styleChosenByUser) QApplication::setStyle(QStringLiteral("Fusion"));
}

QIcon ProgramIcon() {
    // The size is in the name, so no image is decoded before one is drawn.
    const QString prefix = QStringLiteral("gbt4334-");
    const QString suffix = QStringLiteral(".png");
    const QDir folder(QStringLiteral(":/icons"));
    QList<int> sizes;
    for (const QString& name : folder.entryList({prefix + QLatin1Char('*') + suffix}, QDir::Files)) {
        const qsizetype digits = name.size() - prefix.size() - suffix.size();
        bool whole = false;
        const int size = QStringView(name).sliced(prefix.size(), digits).toInt(&whole);
        if (whole) sizes.append(size);
    }
    // Smallest first: the window system is handed the images in this order, and
    // the small ones are those a taskbar and a caption bar show.
    std::sort(sizes.begin(), sizes.end());
    QIcon icon;
    for (const int size : sizes) {
        icon.addFile(folder.filePath(prefix + QString::number(size) + suffix), QSize(size, size));
    }
    return icon;
}

bool DisplayAvailable() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace gbt4334
