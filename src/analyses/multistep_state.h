#pragma once

#include <string>

// The two variable keys the multistep validation test carries from step to
// step, and its step number. The keys are also rewritten by trend regression,
// moving average and exponential smoothing whenever two or more variables are
// selected there, inside or outside a multistep test.
struct MultiStepState {
    int MultiStepStep = 0;              // 0 to 6
    std::string MultiStepVariable1;     // the model series, placed first
    std::string MultiStepVariable2;     // the real series, placed second
};

// The one state of the run; the keys are empty at start-up.
MultiStepState& multiStepState();
