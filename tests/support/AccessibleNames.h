// SPDX-License-Identifier: MIT
// The names a screen reader hears for the window's fields and its picture,
// written out once for every test that checks them (the description's and
// each window's).
#pragma once

#include <string_view>

namespace test_support {

struct AccessibleNameCase {
    std::string_view control;
    std::string_view name;
};

inline constexpr AccessibleNameCase kAccessibleNames[] = {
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

} // namespace test_support
