// SPDX-License-Identifier: MIT
// The core built twice in one program, once on each extended type: the
// build's own core and a second copy on the other type, its namespace renamed
// (see CMakeLists.txt). Both are reached through this header, which names
// nothing of the core, so that a test can put the same question to each and
// compare the answers bit for bit.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace twin {

// An extended value as the x87 unit lays it out.
struct Bits {
    std::uint16_t signAndExponent = 0;
    std::uint64_t significand = 0;
    friend bool operator==(const Bits&, const Bits&) = default;
};

// The error a checked step raised.
enum class Raised : unsigned char { None, ConvertError, ZeroDivide, InvalidOp, Overflow, Other };

struct CheckedBits {
    Bits value;
    Raised raised = Raised::None;
    friend bool operator==(const CheckedBits&, const CheckedBits&) = default;
};

struct CheckedFloat {
    std::uint32_t value = 0; // the float's bits
    Raised raised = Raised::None;
    friend bool operator==(const CheckedFloat&, const CheckedFloat&) = default;
};

struct CheckedInteger {
    std::int64_t value = 0;
    Raised raised = Raised::None;
    friend bool operator==(const CheckedInteger&, const CheckedInteger&) = default;
};

struct CheckedText {
    std::string value;
    Raised raised = Raised::None;
    friend bool operator==(const CheckedText&, const CheckedText&) = default;
};

// The nine texts of each specimen, in the order the commands read them:
// OD WT Long Width Weight1 Weight2 Weight3 Time1 Time2.
struct Specimens {
    std::array<std::string, 9> asDelivered;
    std::array<std::string, 9> sensitized;
    char separator = '.';
};

// Everything both commands leave behind, and what they saw on the way.
struct Run {
    std::array<std::string, 3> endings; // outcome, failure and message of each command
    std::string rate, addRate, ratio;   // EditRate, EditAddRate, LabelRateBi
    std::vector<std::string> messages;  // shown to the user
    std::vector<std::uint32_t> seen;    // the bits of every area and rate the observer saw
    friend bool operator==(const Run&, const Run&) = default;
};

// The checked steps and the commands of one core.
struct Core {
    const char* arithmetic; // the build's name of its extended type
    CheckedBits (*divide)(Bits a, Bits b);
    CheckedBits (*sqrt)(Bits x);
    CheckedBits (*arcSin)(Bits x);
    CheckedFloat (*narrowToSingle)(Bits x);
    CheckedInteger (*round)(Bits x);
    CheckedText (*floatToStr)(Bits x);
    CheckedText (*rateText)(Bits x);
    CheckedFloat (*fieldValue)(const std::string& text, char separator);
    CheckedFloat (*specimenArea)(float od, float wt, float length, float width);
    CheckedFloat (*corrosionRate)(float earlier, float later, float area, float period);
    Run (*run)(const Specimens& specimens);
};

extern const Core kOwnCore;   // the build's core
extern const Core kOtherCore; // the same sources on the other extended type

} // namespace twin
