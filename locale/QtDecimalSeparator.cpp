// SPDX-License-Identifier: MIT
#include "QtDecimalSeparator.h"

#include <QLocale>
#include <QString>

namespace gbt4334 {

char DecimalSeparatorOf(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    // The size test runs first, so at(0) never reads an empty string; U+066B, one unit but above
    // 0x7F, gives '.'.
    if (point.size() == 1 && point.at(0).unicode() < 0x80) {
        return static_cast<char>(point.at(0).unicode());
    }
    return '.';
}

} // namespace gbt4334
