/*
 * Keeps one rule for what a lag field takes, used by both the field check and the spin buttons.
 * Texts are checked first and converted afterwards: convertLagRange expects fields that passed and
 * returns them in ascending order.
 */
#include "analyses/lag_fields.h"

#include <limits>
#include <utility>

#include "common/numbers.h"

namespace {

long double smallestLag(LagSign sign)
{
    switch (sign) {
    case LagSign::NotNegative: return 0.0L;
    case LagSign::Positive: return 1.0L;
    case LagSign::Any: break;
    }
    // Minus infinity lets any finite lag pass the comparison.
    return -std::numeric_limits<long double>::infinity();
}

bool lagFieldPasses(std::string_view text, LagSign sign)
{
    if (!isIntegerField(text))
        return false;
    return plainValue(text) >= smallestLag(sign);
}

}  // namespace

std::string lagFieldMessage(std::string_view label, std::string_view text)
{
    return std::string(label) + " " + QUOTE + " " + std::string(text) + " " + QUOTE + " Is Not A Valid Integer Value";
}

bool lagFieldsValid(std::string_view fromText, std::string_view toText, LagSign sign)
{
    FieldChecks checks;
    checks.require(lagFieldPasses(fromText, sign), lagFieldMessage("From Lag", fromText));
    checks.require(lagFieldPasses(toText, sign), lagFieldMessage("To Lag", toText));
    return checks.passed();
}

LagRange convertLagRange(std::string_view fromText, std::string_view toText)
{
    LagRange range{int16Value(fromText), int16Value(toText)};
    // From 30 and To 5 give lo 5, hi 30 and 26 points; without the exchange points() would be -24.
    if (range.lo > range.hi)
        std::swap(range.lo, range.hi);
    return range;
}

SpinStep lagSpinStep(std::string_view label, LagSign sign, LagDown down)
{
    SpinStep spin;
    spin.valid = [sign](std::string_view text) { return lagFieldPasses(text, sign); };
    // Copies the label, as the text behind the view may not outlive this call.
    spin.message = [label = std::string(label)](std::string_view text) { return lagFieldMessage(label, text); };
    // For Positive, 2 may step to 1, but 1 may not step to 0.
    if (sign != LagSign::Any)
        spin.mayStepDown = [sign](long double value) { return value - 1.0L >= smallestLag(sign); };
    spin.downTestsInteger = down == LagDown::IntegerConversion;
    return spin;
}
