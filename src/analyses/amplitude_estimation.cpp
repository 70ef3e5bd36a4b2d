#include "analyses/amplitude_estimation.h"

#include <optional>

#include "analyses/amplitude_common.h"
#include "analyses/constant_method_amplitude.h"
#include "analyses/trigonometric_amplitude.h"
#include "analyses/winters_amplitude.h"
#include "worksheet/variable_picker.h"

namespace {
// Indexed by AmplitudeModel.
const AmplitudeModelRoutine kModels[] = {&trigonometricAmplitude, &wintersAmplitude, &constantMethodAmplitude};
}  // namespace

void runAmplitudeEstimation(const AnalysisRun& run, const AmplitudeEstimationInput& input)
{
    if (!amplitudeFieldsValid(input.dtText, input.periodText, AmplitudeChecks::Estimation))
        return;
    const std::vector<PickedVariable> picked = selectedVariableWalk(run.bench, input.selected);
    const std::optional<std::vector<std::vector<long double>>> values = checkedColumnValues(picked);
    if (!values || input.selected.empty())
        return;
    const AmplitudeModelRoutine model = kModels[static_cast<int>(input.model)];
    for (std::size_t i = 0; i < picked.size(); ++i)
        model(run.bench, input, picked[i], (*values)[i]);
    run.closeDialog();
}
