// What a screen reader hears: each field named by its panel and its label,
// the picture by its tool tip, the ratio by its own text.
#include "WindowFixture.h"

#include <QAccessible>

namespace {

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QStringLiteral("<none>");
}

class AccessibilityTest : public WindowTest {};

TEST_F(AccessibilityTest, EveryFieldIsNamedByItsPanelAndItsLabel) {
    struct Case {
        const char* field;
        const char* name;
    };
    const Case cases[] = {
        {"EditOD", "交货状态 外径"},
        {"EditWT", "交货状态 壁厚"},
        {"EditLong", "交货状态 长度"},
        {"EditWidth", "交货状态 宽度"},
        {"EditWeight1", "交货状态 第1次称重"},
        {"EditWeight2", "交货状态 第2次称重"},
        {"EditWeight3", "交货状态 第3次称重"},
        {"EditTime1", "交货状态 周期1"},
        {"EditTime2", "交货状态 周期2"},
        {"EditRate", "交货状态 腐蚀速率"},
        {"EditAddOD", "敏化处理 外径"},
        {"EditADdWT", "敏化处理 壁厚"},
        {"EditAddLong", "敏化处理 长度"},
        {"EditAddWidth", "敏化处理 宽度"},
        {"EditAddWeight1", "敏化处理 第1次称重"},
        {"EditAddWeight2", "敏化处理 第2次称重"},
        {"EditAddWeight3", "敏化处理 第3次称重"},
        {"EditAddTime1", "敏化处理 周期1"},
        {"EditAddTime2", "敏化处理 周期2"},
        {"EditAddRate", "敏化处理 腐蚀速率"},
        {"ImageMore", "点击增加敏化处理及腐蚀速率比值计算"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        auto* widget = form->findChild<QWidget*>(QLatin1String(c.field));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(AccessibleName(widget), QString::fromUtf8(c.name));
    }
}

TEST_F(AccessibilityTest, RatioIsReadAsItsText) {
    form->SetText(calc::Field::LabelRateBi, "4");
    EXPECT_EQ(AccessibleName(form->LabelRateBi), QStringLiteral("4"));
    form->SetText(calc::Field::LabelRateBi, "2.5");
    EXPECT_EQ(AccessibleName(form->LabelRateBi), QStringLiteral("2.5"));
}

} // namespace
