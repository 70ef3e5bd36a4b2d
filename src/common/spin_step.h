#pragma once

#include <functional>
#include <string>
#include <string_view>

// A spin button's step of its edit field. An invalid text shows the message
// and changes nothing; otherwise the field becomes General(value + step) (up)
// or General(value - step) (down), the value taken by the real conversion.
// mayStepDown / mayStepUp, when given, must hold for the value before a
// down / up step. With wholeSteps the value is taken by the integer
// conversion instead (a text such as 2.5 abandons the click with
// ConversionError) and the field becomes the whole number Int(value +- step).
// With downTestsInteger only mayStepDown takes the integer conversion (5.0
// abandons Down with ConversionError); the steps stay those of the real value.
struct SpinStep {
    std::function<bool(std::string_view text)> valid;
    std::function<std::string(std::string_view text)> message;
    long double step = 1.0L;
    std::function<bool(long double value)> mayStepDown = nullptr;
    std::function<bool(long double value)> mayStepUp = nullptr;
    bool wholeSteps = false;
    bool downTestsInteger = false;
};
// The field's text after the step.
std::string stepField(std::string_view text, const SpinStep& spin, bool up);
