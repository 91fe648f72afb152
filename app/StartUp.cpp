#include "StartUp.h"

#include "Application.h"
#include "Fonts.h"

#include "form/Window.h"

#include <QFile>
#include <QString>
#include <QtGlobal>

namespace gbt4334 {

void PrepareApplication() {
    SetTitle(FromUtf8(form::kApplicationTitle));
    PrepareWindowFont();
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
