#include "analyses/gui/multistep_stepper.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <algorithm>

#include "analyses/gui/analysis_commands.h"
#include "analyses/gui/percent_error_in_moments_dialog.h"
#include "analyses/multistep_state.h"
#include "app/gui/child_kinds.h"
#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/gui/analysis_dialog.h"
#include "common/gui/command_guard.h"
#include "common/gui/design_scale.h"

namespace {
constexpr int kLastStep = 6;

// Steps 1 to 6: the hub command that opens the step's dialog; step 4's
// dialog has no command and is made directly.
const char* const kStepCommands[kLastStep + 1] = {
    nullptr,
    "Regression1Click",
    "AutoCorrelationTest1Click",
    "CrossCorrelation1Click",
    nullptr,
    "ConstantAmplitudeEstimation1Click",
    "DiscrepencyCoefficient1Click",
};

// The step's new dialog, or nullptr where its command is not registered.
AnalysisDialog* openStepDialog(int step)
{
    if (step == 4)
        return createPercentErrorInMomentsDialog();
    return openAnalysisDialog(kStepCommands[step]);
}

QPushButton* placeButton(QWidget* parent, const QString& name, const QString& caption, const QString& accessible,
                         int left)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(accessible);
    // Enter clicks the focused button, as in a dialog.
    button->setAutoDefault(true);
    button->setGeometry(scaledRect(QRect(left, 7, 71, 26)));
    return button;
}
}  // namespace

MultiStepStepper::MultiStepStepper(QWidget* parent) : MdiChild(stepperKind(), parent)
{
    setObjectName("Form20");
    setWindowTitle("MultiStep Validation Test");
    back_ = placeButton(this, "Button2", "<<", "Previous step", 5);
    forward_ = placeButton(this, "Button1", ">>", "Next step", 90);
    exit_ = placeButton(this, "Button3", "&Exit", "Exit", 175);
    connect(forward_, &QPushButton::clicked, this, [this] { runCommand([this] { step(1); }); });
    connect(back_, &QPushButton::clicked, this, [this] { runCommand([this] { step(-1); }); });
    connect(exit_, &QPushButton::clicked, this, [this] { runCommand([this] { exitTest(); }); });
}

QSize MultiStepStepper::frameSize() { return scaledSize({265, 72}); }

void MultiStepStepper::step(int by)
{
    int& step = multiStepState().MultiStepStep;
    step = std::clamp(step + by, 0, kLastStep);
    followStep();
    if (step == 0)
        return;
    if (AnalysisDialog* dialog = openStepDialog(step))
        dialog->prefill({multiStepState().MultiStepVariable1, multiStepState().MultiStepVariable2});
}

void MultiStepStepper::followStep()
{
    const int step = multiStepState().MultiStepStep;
    back_->setEnabled(step >= 1);
    forward_->setEnabled(step < kLastStep);
}

// The stepper leaves the MDI area's windows; step and keys stay.
void MultiStepStepper::exitTest()
{
    if (QMdiSubWindow* frame = subWindow()) {
        frame->hide();
        mainFrame().mdiArea()->activateNextSubWindow();
    }
}

MultiStepStepper* openMultiStepStepper()
{
    multiStepState().MultiStepStep = 0;
    auto* stepper = new MultiStepStepper;
    MainFrame& frame = mainFrame();
    QMdiSubWindow* window = frame.addChild(stepper);
    // A dialog border without icons, kept at its size also by Tile and Cascade.
    window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setFixedSize(MultiStepStepper::frameSize());
    stepper->backButton()->setEnabled(false);
    window->move(frame.mdiArea()->viewport()->width() - window->frameGeometry().width(), 0);
    frame.activateChild(stepper);
    return stepper;
}
