#include "analyses/lag_fields.h"

#include "common/command_error.h"
#include "common/message_boxes.h"
#include "common/numbers.h"

namespace {

bool lagFieldPasses(std::string_view text, LagSign sign)
{
    if (!isIntegerField(text))
        return false;
    return sign == LagSign::Any || plainValue(text) >= 0.0L;
}

int convertLag(std::string_view text)
{
    const long value = toInteger(text);
    if (value < -32768 || value > 32767)
        throw CommandError("Range check error");
    return static_cast<int>(value);
}

}  // namespace

std::string lagFieldMessage(std::string_view label, std::string_view text)
{
    return std::string(label) + " \" " + std::string(text) + " \" Is Not A Valid Integer Value";
}

bool lagFieldsValid(std::string_view fromText, std::string_view toText, LagSign sign)
{
    if (!lagFieldPasses(fromText, sign)) {
        messageBoxes().error(lagFieldMessage("From Lag", fromText));
        return false;
    }
    if (!lagFieldPasses(toText, sign)) {
        messageBoxes().error(lagFieldMessage("To Lag", toText));
        return false;
    }
    return true;
}

LagRange convertLagRange(std::string_view fromText, std::string_view toText)
{
    LagRange range{convertLag(fromText), convertLag(toText)};
    if (range.lo > range.hi)
        std::swap(range.lo, range.hi);
    return range;
}

std::optional<std::string> steppedLagField(std::string_view label, std::string_view text, int step, LagSign sign)
{
    if (!lagFieldPasses(text, sign)) {
        messageBoxes().error(lagFieldMessage(label, text));
        return std::nullopt;
    }
    const long double value = toReal(text);
    if (sign == LagSign::NotNegative && step < 0 && value < 1.0L)
        return std::nullopt;
    return formatGeneral(value + step);
}
