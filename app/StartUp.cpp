#include "StartUp.h"

#include "Application.h"
#include "Fonts.h"

#include <QApplication>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <string_view>

namespace gbt4334 {

void PrepareApplication() {
    SetTitle(QStringLiteral("提示"));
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
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString path = QStringLiteral(":/icons/gbt4334-%1.png").arg(size);
        if (QFile::exists(path)) icon.addFile(path, QSize(size, size));
    }
    return icon;
}

bool DisplayAvailable() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace gbt4334
