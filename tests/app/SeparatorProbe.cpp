// SPDX-License-Identifier: MIT
// Prints the decimal separator two ways, Qt's and the command-line tool's,
// for SeparatorAgreement_test.cpp, which starts it in each locale: Qt reads
// the environment once per process.
#include "DecimalSeparator.h"
#include "QtDecimalSeparator.h"

#include <QLocale>

#include <cstdio>

int main() {
    std::printf("%c%c\n", gbt4334::DecimalSeparatorOf(QLocale::system()), gbt4334::SystemDecimalSeparator());
    return 0;
}
