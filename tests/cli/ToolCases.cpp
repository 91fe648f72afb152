// SPDX-License-Identifier: MIT
#include "ToolCases.h"

#include <cstdio>

namespace gbt4334::test {

std::vector<std::string> With(std::vector<std::string> fields,
                              std::initializer_list<std::pair<std::size_t, std::string>> changes) {
    for (const auto& [index, text] : changes) fields.at(index) = text;
    return fields;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

void Check(const ToolCase& c) {
    SCOPED_TRACE(c.why);
#ifdef _WIN32
    // Under Wine a child started from a Windows program takes its locale from
    // its parent's Unix environment, whatever its own environment says: the
    // cases of another locale run in tests/windows, each under its own.
    if (c.environment != ToolCase{}.environment) {
        std::printf("[ ELSEWHERE] %s: its locale is tested by tests/windows/locale.sh\n", c.why.c_str());
        return;
    }
#endif
    ProcessOptions options;
    options.environment = c.environment;
    options.input = c.input;
    const ProcessResult result = RunTool(c.arguments, options);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exitStatus, c.status);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
}

} // namespace gbt4334::test
