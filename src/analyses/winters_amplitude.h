#pragma once

#include "analyses/amplitude_estimation.h"

// Seasonal indices of the ratios to a centred moving average over one
// period, turned into one season of the pattern; the pattern's range is the
// amplitude estimate, and the chart shows the data beside the repeated
// pattern. The Period is read as a whole number.
void wintersAmplitude(Workbench& bench, const AmplitudeEstimationInput& input, const PickedVariable& variable,
                      std::span<const long double> values);
