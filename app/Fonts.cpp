// SPDX-License-Identifier: MIT
#include "Fonts.h"

#include "Application.h"

#include "form/Window.h"

#include <QFontDatabase>
#include <QStringList>

namespace gbt4334 {
namespace {

QString& Family() {
    static QString family;
    return family;
}

// Wine's regular Tahoma only. The outlines of its tahomabd.ttf are no heavier
// than the regular ones, only wider, so text drawn with it does not look
// bold; without it Qt emboldens the regular face, which does.
bool RegisterWineTahoma() {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kWineFontFolder) + QLatin1String("tahoma.ttf"));
    return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(FromUtf8(form::kFontFace));
}

} // namespace

QString PrepareWindowFont() {
    if (QFontDatabase::hasFamily(FromUtf8(form::kFontFace)) || RegisterWineTahoma()) {
        Family() = FromUtf8(form::kFontFace);
    } else {
        Family() = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }
    return Family();
}

QFont WindowFont() {
    if (Family().isEmpty()) PrepareWindowFont();
    QFont font;
    font.setFamilies({Family(), QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(form::kFontPixelSize);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}

} // namespace gbt4334
