#include "common/spin_step.h"

#include "common/message_boxes.h"
#include "common/numbers.h"

std::string stepField(std::string_view text, const SpinStep& spin, bool up)
{
    if (!spin.valid(text)) {
        messageBoxes().error(spin.message(text));
        return std::string(text);
    }
    const long double value = toReal(text);
    if (up) {
        if (spin.mayStepUp && !spin.mayStepUp(value))
            return std::string(text);
        return formatGeneral(checkedResult(value + spin.step));
    }
    if (spin.mayStepDown && !spin.mayStepDown(value))
        return std::string(text);
    return formatGeneral(checkedResult(value - spin.step));
}
