// SPDX-License-Identifier: MIT
// What a screen reader hears: each field named by its panel and its label,
// the picture by its tool tip, the ratio by its own text.
#include "WindowFixture.h"

#include "tests/support/AccessibleNames.h"

#include <QAccessible>

namespace {

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QStringLiteral("<none>");
}

class AccessibilityTest : public WindowTest {};

TEST_F(AccessibilityTest, EveryFieldIsNamedByItsPanelAndItsLabel) {
    for (const auto& c : test_support::kAccessibleNames) {
        const QString field = QString::fromUtf8(c.control.data(), static_cast<qsizetype>(c.control.size()));
        SCOPED_TRACE(field.toStdString());
        auto* widget = form->findChild<QWidget*>(field);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(AccessibleName(widget), QString::fromUtf8(c.name.data(), static_cast<qsizetype>(c.name.size())));
    }
}

TEST_F(AccessibilityTest, RatioIsReadAsItsText) {
    form->SetText(calc::Field::LabelRateBi, "4");
    EXPECT_EQ(AccessibleName(form->LabelRateBi), QStringLiteral("4"));
    form->SetText(calc::Field::LabelRateBi, "2.5");
    EXPECT_EQ(AccessibleName(form->LabelRateBi), QStringLiteral("2.5"));
}

} // namespace
