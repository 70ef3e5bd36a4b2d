/*
 * Gates the run on the field checks, then hands one model routine to runEachVariable, which calls
 * it per selected variable.
 */
#include "analyses/amplitude_estimation.h"

#include "analyses/amplitude_common.h"
#include "analyses/constant_method_amplitude.h"
#include "analyses/trigonometric_amplitude.h"
#include "analyses/winters_amplitude.h"

namespace {
// Indexed by AmplitudeModel.
const AmplitudeModelRoutine kModels[] = {&trigonometricAmplitude, &wintersAmplitude, &constantMethodAmplitude};
}  // namespace

void runAmplitudeEstimation(const AnalysisRun& run, const AmplitudeEstimationInput& input)
{
    if (!amplitudeFieldsValid(input.dtText, input.periodText, AmplitudeChecks::Estimation))
        return;
    // The enum value is the table index, so a new model needs its routine at the matching
    // position.
    runEachVariable(run, input, kModels[static_cast<int>(input.model)]);
}
