// SPDX-License-Identifier: MIT
// The commands behind the window's buttons, written against a field table and
// a message receiver so that the window, the command-line tool and the tests
// all drive the same code.
//
// Data flows one way: field text -> number -> area -> rates -> result text.
#pragma once

#include "calc/fields.h"
#include "calc/outcome.h"

#include <span>

namespace calc {

// The rates of the last completed calculation of each specimen; 0 at start,
// never reset, not touched by clearing. A calculation stores its two rates
// together, and only once it has written its result text, so the ratio is
// always formed from the rates the two result fields show.
struct StoredRates {
    float Rate1 = 0;    // as-delivered, period 1
    float Rate2 = 0;    // as-delivered, period 2
    float AddRate1 = 0; // sensitized, period 1
    float AddRate2 = 0; // sensitized, period 2
};

// Sees the values of a calculation as soon as they are known, including those
// of a run that fails later (the command-line tool's --details prints them).
class CalculationObserver {
public:
    virtual ~CalculationObserver() = default;
    virtual void AreaComputed(const Panel& panel, float area) = 0;
    // period is 1 or 2.
    virtual void RateComputed(const Panel& panel, int period, float rate) = 0;
};

// What a command works on. The decimal separator is the one in force when the
// command runs; where it comes from is the caller's business.
struct Session {
    FieldTable& fields;
    MessageReceiver& messages;
    StoredRates& rates;
    char decimalSeparator = '.';
    CalculationObserver* observer = nullptr;
};

// The as-delivered "计  算": checks the nine fields, reads them, tests the
// width against the bore, computes the area and the two rates, and writes
// them to EditRate as "rate1/rate2". Throws the calculation's errors
// (EConvertError, EZeroDivide, EInvalidOp, EOverflow) at the failing step;
// RunCommand turns them into a failed Ending.
Outcome CalculateAsDelivered(Session& session);

// The same for the sensitized specimen into EditAddRate; then, when EditRate
// is not empty, writes the ratio of the summed sensitized rates to the summed
// as-delivered rates to LabelRateBi.
Outcome CalculateSensitized(Session& session);

// Either "清  空": empties the edit fields in the order given. The window
// passes its edit fields as it created them (all twenty, hidden ones
// included); without a window it is the order of the field list. The
// ratio's label and the stored rates stay.
void ClearFields(FieldTable& fields, std::span<const Field> editFields = kEditFields);

} // namespace calc
