#pragma once

#include "app/gui/mdi_child.h"

class QPushButton;

// The multistep validation test's stepper "MultiStep Validation Test": a
// small fixed MDI child whose ">>" and "<<" move the step between 0 and 6
// and open the step's dialog pre-filled with the two carried keys. The step
// and the keys are the program's one MultiStepState, so every stepper works
// on them.
class MultiStepStepper : public MdiChild {
    Q_OBJECT
public:
    explicit MultiStepStepper(QWidget* parent = nullptr);

    QPushButton* backButton() const { return back_; }
    QPushButton* forwardButton() const { return forward_; }
    QPushButton* exitButton() const { return exit_; }

    // The outer size it keeps, whatever arranges the windows.
    static QSize frameSize();

private:
    void step(int by);
    void exitTest();
    void followStep();

    QPushButton* back_;
    QPushButton* forward_;
    QPushButton* exit_;
};

// The picker's OK: a new stepper at step 0, the active child, at the top
// right of the MDI client area.
MultiStepStepper* openMultiStepStepper();
