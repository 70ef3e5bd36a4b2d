/*
 * Computes the text a spin click leaves in its field: validate, convert, test the limit, step,
 * format.
 */
#include "common/spin_step.h"

#include "common/message_boxes.h"
#include "common/numbers.h"

std::string stepField(std::string_view text, const SpinStep& spin, bool up)
{
    if (!spin.valid(text)) {
        messageBoxes().error(spin.message(text));
        return std::string(text);
    }
    const long double value = spin.wholeSteps ? static_cast<long double>(toInteger(text)) : toReal(text);
    auto written = [&](long double next) {
        // The cast drops any fraction towards zero, so a whole value 3 with step 0.5 goes up to
        // 3.5 and is written as 3.
        return spin.wholeSteps ? std::to_string(static_cast<long long>(next)) : formatGeneral(checkedResult(next));
    };
    if (up) {
        if (spin.mayStepUp && !spin.mayStepUp(value))
            return std::string(text);
        return written(value + spin.step);
    }
    if (spin.mayStepDown &&
        !spin.mayStepDown(spin.downTestsInteger ? static_cast<long double>(toInteger(text)) : value))
        return std::string(text);
    return written(value - spin.step);
}
