/*
 * Hands every caller the same function-local static, created on the first call.
 */
#include "analyses/multistep_state.h"

MultiStepState& multiStepState()
{
    static MultiStepState state;
    return state;
}
