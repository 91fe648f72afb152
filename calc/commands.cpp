// SPDX-License-Identifier: MIT
#include "calc/commands.h"

#include "calc/arithmetic.h"
#include "calc/messages.h"
#include "calc/reader.h"
#include "calc/specimen.h"
#include "calc/writer.h"

#include <string>

namespace calc {
namespace {

// The two rates of one specimen's calculation.
struct Rates {
    float period1;
    float period2;
};

// One specimen's calculation: the nine texts to the result text. Gives the
// two rates in `out`, or refuses after a message; throws at a failing step.
// Stores nothing itself: the caller stores both rates once the text is
// written.
Outcome Calculate(Session& session, const Panel& panel, Rates& out) {
    // Works in stages, and each stage can end the run. All inputs are checked for empty text
    // first, then the dimensions are read and the width tested, and only then are the weights and
    // times read. So a malformed weight goes unnoticed while the width is still refused.
    FieldTable& fields = session.fields;
    for (const Field field : panel.Inputs()) {
        if (fields.Text(field).empty()) {
            session.messages.ShowMessage(kEmptyFieldMessage);
            return Outcome::Refused;
        }
    }
    // Parses on each call, so the order of the calls below decides which bad field raises its
    // error first.
    const auto value = [&](Field field) { return FieldValue(fields.Text(field), session.decimalSeparator); };

    const float od = value(panel.od);
    const float wt = value(panel.wt);
    const float length = value(panel.length);
    const float width = value(panel.width);
    if (!WidthFitsBore(od, wt, width)) {
        session.messages.ShowMessage(kWidthMessage);
        // Only the offending width is emptied; the other inputs keep their text for another
        // attempt.
        fields.SetText(panel.width, "");
        return Outcome::Refused;
    }
    const float area = SpecimenArea(od, wt, length, width);
    if (session.observer) session.observer->AreaComputed(panel, area);

    const float weight1 = value(panel.weight1);
    const float weight2 = value(panel.weight2);
    const float weight3 = value(panel.weight3);
    const float time1 = value(panel.time1);
    const float time2 = value(panel.time2);

    // The two periods share weight2: it ends the first pair of weights and begins the second.
    const float rate1 = CorrosionRate(weight1, weight2, area, time1);
    if (session.observer) session.observer->RateComputed(panel, 1, rate1);
    const float rate2 = CorrosionRate(weight2, weight3, area, time2);
    if (session.observer) session.observer->RateComputed(panel, 2, rate2);

    std::string text = RateText(Widen(rate1), session.decimalSeparator);
    text += '/';
    text += RateText(Widen(rate2), session.decimalSeparator);
    // The field is written only after both rates are computed and formatted, so an error thrown
    // earlier leaves the previous result text standing.
    fields.SetText(panel.rate, text);
    out = {rate1, rate2};
    return Outcome::Completed;
}

} // namespace

Outcome CalculateAsDelivered(Session& session) {
    Rates rates{};
    if (Calculate(session, kAsDelivered, rates) == Outcome::Refused) return Outcome::Refused;
    // Reached only on completion; a refusal or an exception leaves the earlier pair of rates
    // untouched.
    session.rates.Rate1 = rates.period1;
    session.rates.Rate2 = rates.period2;
    return Outcome::Completed;
}

Outcome CalculateSensitized(Session& session) {
    Rates rates{};
    if (Calculate(session, kSensitized, rates) == Outcome::Refused) return Outcome::Refused;
    StoredRates& stored = session.rates;
    // Stored before the ratio is attempted, so these rates stay in step with the text already
    // written even if the division below throws.
    stored.AddRate1 = rates.period1;
    stored.AddRate2 = rates.period2;

    // A ratio needs as-delivered rates that the window shows.
    if (session.fields.Text(kAsDelivered.rate).empty()) return Outcome::Completed;
    // Each rate is widened before adding, so the sums are formed in extended precision rather than
    // rounded to float.
    const Extended sensitized = Widen(stored.AddRate1) + Widen(stored.AddRate2);
    const Extended asDelivered = Widen(stored.Rate1) + Widen(stored.Rate2);
    // As-delivered rates summing to zero make this throw: EZeroDivide for a nonzero numerator,
    // EInvalidOp for zero. The label then keeps its old text.
    const Extended ratio = Divide(sensitized, asDelivered);
    session.fields.SetText(Field::LabelRateBi, RateText(ratio, session.decimalSeparator));
    return Outcome::Completed;
}

void ClearFields(FieldTable& fields, std::span<const Field> editFields) {
    // Once the as-delivered rate field is emptied here, a later sensitized run skips the ratio,
    // although the stored rates survive.
    for (const Field field : editFields) fields.SetText(field, "");
}

} // namespace calc
