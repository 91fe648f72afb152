// SPDX-License-Identifier: MIT
// Prints the window's description as JSON, for the build to make the page's
// description.js, title and font rules from: run under Node at build time.
#include "web/Description.h"

#include <cstdio>
#include <string>

int main() {
    // One line: the runtime writes stdout out line by line.
    const std::string json = gbt4334::web::DescriptionJson() + '\n';
    return std::fwrite(json.data(), 1, json.size(), stdout) == json.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
