#pragma once

#include "analyses/amplitude_estimation.h"

// One sinusoid per period and a straight line through their amplitudes; the
// line's value half-way through the data is the amplitude estimate.
void constantMethodAmplitude(Workbench& bench, const AmplitudeEstimationInput& input, const PickedVariable& variable,
                             std::span<const long double> values);
