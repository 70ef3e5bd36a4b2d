#pragma once

#include <string>
#include <string_view>

#include "analyses/analysis_base.h"

// The From Lag and To Lag fields of the correlation dialogs.

// Label + " " QUOTE " " + text + " " QUOTE " Is Not A Valid Integer Value".
std::string lagFieldMessage(std::string_view label, std::string_view text);

// Which values a lag field takes: any whole number, only 0 and above (the
// autocorrelation test), or only 1 and above (the partial autocorrelations).
enum class LagSign { Any, NotNegative, Positive };

// Tests From Lag, then To Lag; shows the first failure only. True when both pass.
bool lagFieldsValid(std::string_view fromText, std::string_view toText, LagSign sign);

// The lags of a run, lo not above hi.
struct LagRange {
    int lo = 0;
    int hi = 0;
    int points() const { return hi - lo + 1; }
};

// The integer conversions of two fields that passed the test, exchanged when
// From Lag is the larger. A text that fails the conversion ("5.0") or a lag
// outside -32768..32767 abandons the command (CommandError).
LagRange convertLagRange(std::string_view fromText, std::string_view toText);

// What Down of a NotNegative or Positive field compares with its smallest
// lag: the real value, or the integer conversion (the partial
// autocorrelation's, which a text such as 5.0 fails: the click abandons).
enum class LagDown { RealValue, IntegerConversion };

// The spin buttons of a lag field: steps of 1, the field's message on an
// invalid text; NotNegative fields do not step below 0, Positive ones not
// below 1.
SpinStep lagSpinStep(std::string_view label, LagSign sign, LagDown down = LagDown::RealValue);
