#include "analyses/lag_fields.h"

#include <utility>

#include "common/numbers.h"

namespace {

bool lagFieldPasses(std::string_view text, LagSign sign)
{
    if (!isIntegerField(text))
        return false;
    return sign == LagSign::Any || plainValue(text) >= 0.0L;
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
    if (range.lo > range.hi)
        std::swap(range.lo, range.hi);
    return range;
}

SpinStep lagSpinStep(std::string_view label, LagSign sign)
{
    SpinStep spin;
    spin.valid = [sign](std::string_view text) { return lagFieldPasses(text, sign); };
    spin.message = [label = std::string(label)](std::string_view text) { return lagFieldMessage(label, text); };
    if (sign == LagSign::NotNegative)
        spin.mayStepDown = [](long double value) { return value >= 1.0L; };
    return spin;
}
