#pragma once

#include "analyses/amplitude_estimation.h"

// The least-squares sinusoid y(t) = a + b sin(2 pi t / P + c) of the
// variable, reported with 2b as the amplitude estimate and drawn beside the
// data; with removePeriod the data less the fitted curve go to a new
// minimised worksheet, in a column named after the variable with ".subtract".
void trigonometricAmplitude(Workbench& bench, const AmplitudeEstimationInput& input, const PickedVariable& variable,
                            std::span<const long double> values);
