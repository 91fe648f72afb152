#include "StartUp.h"

#include "Application.h"
#include "Fonts.h"

#include <QDir>
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace gbt4334 {

void PrepareApplication() {
    SetTitle(QStringLiteral("提示"));
    PrepareWindowFont();
}

QIcon ProgramIcon() {
    // The size is in the name, so no image is decoded before one is drawn.
    const QString prefix = QStringLiteral("gbt4334-");
    const QString suffix = QStringLiteral(".png");
    const QDir folder(QStringLiteral(":/icons"));
    QIcon icon;
    for (const QString& name : folder.entryList({prefix + QLatin1Char('*') + suffix}, QDir::Files)) {
        const qsizetype digits = name.size() - prefix.size() - suffix.size();
        bool whole = false;
        const int size = QStringView(name).sliced(prefix.size(), digits).toInt(&whole);
        if (whole) icon.addFile(folder.filePath(name), QSize(size, size));
    }
    return icon;
}

bool DisplayAvailable() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace gbt4334
