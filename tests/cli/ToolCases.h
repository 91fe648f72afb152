// SPDX-License-Identifier: MIT
// What the tests of the tool share: the worked examples' field texts and the
// check of one run against its expected exit status and exact output.
#pragma once

#include "Process.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace gbt4334::test {

// OD 25, WT 2, length 30, width 10, periods 2 and 2: the area is
// 794.7183837890625; the weighings 10.5, 10.45, 10.4 give both rates
// 31.4578037261962890625, shown as 31.46.
inline const std::vector<std::string> kAsDelivered{"25", "2", "30", "10", "10.5", "10.45", "10.4", "2", "2"};
// The same specimen, sensitized, weighed 10.5, 10.3, 10.1: both rates 125.83...,
// and the ratio to the as-delivered rates 3.99998..., shown as 4.
inline const std::vector<std::string> kSensitized{"25", "2", "30", "10", "10.5", "10.3", "10.1", "2", "2"};
// Equal weighings: both rates 0.
inline const std::vector<std::string> kNoLoss{"25", "2", "30", "10", "10.4", "10.4", "10.4", "2", "2"};

// The texts in the decimal comma.
inline const std::vector<std::string> kAsDeliveredComma{"25", "2", "30", "10", "10,5", "10,45", "10,4", "2", "2"};
inline const std::vector<std::string> kSensitizedComma{"25", "2", "30", "10", "10,5", "10,3", "10,1", "2", "2"};

// Field texts with some replaced: With(kAsDelivered, {{0, "abc"}}) puts "abc" in F1.
std::vector<std::string> With(std::vector<std::string> fields,
                              std::initializer_list<std::pair<std::size_t, std::string>> changes);

// The arguments one after another.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts);

// The short usage text that follows every usage error.
inline const std::string kUsage =
    "usage: gbt4334-calc [--details] [--decimal-separator=C] [--] F1 ... F9 [F10 ... F18]\n"
    "       gbt4334-calc --csv [--details] [--delimiter=C] [--decimal-separator=C] [FILE|-]\n"
    "       gbt4334-calc --help | --version\n";

struct ToolCase {
    std::string why;
    std::vector<std::string> arguments;
    int status;
    std::string out;
    std::string err;
    std::vector<std::string> environment{"LC_ALL=C"};
    std::string input{};
};

// Runs the case and checks status, standard output and standard error exactly.
void Check(const ToolCase& c);

} // namespace gbt4334::test
