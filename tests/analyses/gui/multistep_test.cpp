/*
 * Follows the multistep validation test from its picker, through the stepper window, to the
 * dialogs that the stepper opens. The picker's OK stores two keys and step 0 in the global
 * multiStepState() and brings up the stepper. The forward and back buttons then change the step,
 * and dialogs open prefilled from the stored keys. Because that state is global, the fixture
 * clears it before and after each test. The tests read it directly, next to the visible windows,
 * to check each move.
 */
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "analyses/gui/analysis_commands.h"
#include "analyses/gui/multistep_picker_dialog.h"
#include "analyses/gui/multistep_stepper.h"
#include "analyses/gui/trend_regression_dialog.h"
#include "analyses/multistep_state.h"
#include "frame_fixture.h"

namespace {

struct Multistep : FrameFixture {
    WorksheetWindow* sheet = nullptr;
    MultiStepPickerDialog* picker = nullptr;

    void SetUp() override
    {
        FrameFixture::SetUp();
        // Cleared before the picker opens, so no step or key of an earlier run can satisfy a
        // check.
        multiStepState() = {};
        sheet = worksheet({{"x", {"1", "3", "2", "5"}}, {"y", {"2", "2", "4", "3"}}, {"z", {"1", "1", "1", "2"}}});
        picker = openFromMenu<MultiStepPickerDialog>(*sheet, "MultiStepValdationTest1", "MSVTest");
        // A fatal failure in SetUp keeps the test body from running with a null picker.
        ASSERT_NE(picker, nullptr);
    }
    void TearDown() override { multiStepState() = {}; }

    // The picker with y moved first, then x; its OK makes the stepper.
    MultiStepStepper* startWithYThenX()
    {
        // Two calls, because keys given together would move in list order and x would come first.
        // The first key moved becomes MultiStepVariable1.
        choose(*picker, {"y.W1.C"});
        choose(*picker, {"x.W1.B"});
        pressOk(*picker);
        // Gives nullptr when the window in front is not a stepper, which callers must check.
        return dynamic_cast<MultiStepStepper*>(frame.activeChild());
    }
    QList<AnalysisDialog*> dialogs() const { return frame.findChildren<AnalysisDialog*>(); }
    // Presses ">>" (or "<<") and gives the dialog it made, nullptr when none.
    AnalysisDialog* press(QPushButton* button)
    {
        // Compares the number of dialogs before and after the click. Closed ones that still exist
        // count in both, so it relies on none being destroyed in between.
        const qsizetype before = dialogs().size();
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        const QList<AnalysisDialog*> now = dialogs();
        return now.size() > before ? now.back() : nullptr;
    }
    static Lines keysOf(const QListWidget* list)
    {
        Lines keys;
        for (int row = 0; row < list->count(); ++row)
            keys.push_back(list->item(row)->text().toStdString());
        return keys;
    }
};

TEST_F(Multistep, PickerTakesTwoEntriesAndStaysOpenWithoutTheActivation)
{
    EXPECT_EQ(picker->windowTitle(), "MultiStep Validation Test");
    EXPECT_EQ(picker->size(), picker->designPlace(QRect(0, 0, 390, 194)).size());
    EXPECT_FALSE(picker->okButton()->isEnabled());
    choose(*picker, {"y.W1.C"});
    EXPECT_FALSE(picker->okButton()->isEnabled());
    choose(*picker, {"x.W1.B"});
    EXPECT_TRUE(picker->okButton()->isEnabled());

    // An ordinary picker opened beside it closes when the frame takes the activation.
    auto* trend = openFromMenu<TrendRegressionDialog>(*sheet, "Regression1", "Regression");
    ASSERT_NE(trend, nullptr);
    // The order matters: each window in turn takes the activation, ending with the frame, so both
    // pickers have lost it. The ordinary one must close and the multistep picker must stay.
    for (QWidget* window : {static_cast<QWidget*>(picker), static_cast<QWidget*>(trend),
                            static_cast<QWidget*>(&frame)}) {
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    EXPECT_FALSE(trend->isVisible());
    EXPECT_TRUE(picker->isVisible());
}

TEST_F(Multistep, StepperStartsAtStepZeroAtTheTopRightOfTheClientArea)
{
    // Plants a wrong step, so the 0 expected below can only come from the picker's OK.
    multiStepState().MultiStepStep = 3;
    MultiStepStepper* stepper = startWithYThenX();
    ASSERT_NE(stepper, nullptr);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(stepper->windowTitle(), "MultiStep Validation Test");
    EXPECT_EQ(multiStepState().MultiStepStep, 0);
    EXPECT_EQ(multiStepState().MultiStepVariable1, "y.W1.C");
    EXPECT_EQ(multiStepState().MultiStepVariable2, "x.W1.B");
    EXPECT_FALSE(stepper->backButton()->isEnabled());
    EXPECT_TRUE(stepper->forwardButton()->isEnabled());
    EXPECT_FALSE(frame.panel("ETools")->isHidden());

    QMdiSubWindow* window = stepper->subWindow();
    EXPECT_EQ(window->size(), scaledSize(QSize(265, 72)));
    // The top right corner: x is the viewport width less the window's frame width, and y is 0.
    EXPECT_EQ(window->pos(), QPoint(frame.mdiArea()->viewport()->width() - window->frameGeometry().width(), 0));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinMaxButtonsHint);

    // Tiling and cascading arrange the child windows, but the stepper has to keep its fixed size
    // through both.
    frame.tileVertically();
    EXPECT_EQ(window->size(), scaledSize(QSize(265, 72)));
    frame.cascade();
    EXPECT_EQ(window->size(), scaledSize(QSize(265, 72)));
}

TEST_F(Multistep, SixForwardStepsOpenTheSixDialogsPrefilledInOrder)
{
    MultiStepStepper* stepper = startWithYThenX();
    ASSERT_NE(stepper, nullptr);
    // Step 5 opens nothing, and harms nothing, while amplitude estimation has no command.
    const Lines handlers = analysisCommandHandlers();
    const bool amplitude =
        std::find(handlers.begin(), handlers.end(), "ConstantAmplitudeEstimation1Click") != handlers.end();
    // An empty name marks a step that opens no dialog. PEInMom is in the list although it has no
    // command in the handler table.
    const std::vector<const char*> forms = {"Regression", "ACTest", "CrossCorrelation",
                                            "PEInMom", amplitude ? "AmpEst" : "", "DiscCo"};
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        AnalysisDialog* dialog = press(stepper->forwardButton());
        EXPECT_EQ(multiStepState().MultiStepStep, step);
        // The step has already been counted above; only the dialog checks are left out.
        if (*forms[step - 1] == '\0') {
            EXPECT_EQ(dialog, nullptr);
            continue;
        }
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), forms[step - 1]);
        EXPECT_TRUE(dialog->isVisible());
        // No dialog is confirmed in this test, so the picker's original keys reach each step
        // unchanged, and z is all that remains under Available.
        EXPECT_EQ(dialog->selectedKeys(), (Lines{"y.W1.C", "x.W1.B"}));
        EXPECT_TRUE(dialog->okButton()->isEnabled());
        EXPECT_EQ(keysOf(dialog->availableList()), Lines{"z.W1.D"});
        EXPECT_TRUE(stepper->backButton()->isEnabled());
    }
    EXPECT_FALSE(stepper->forwardButton()->isEnabled());
    // A click on the disabled button must open nothing and leave the step at 6.
    EXPECT_EQ(press(stepper->forwardButton()), nullptr);
    EXPECT_EQ(multiStepState().MultiStepStep, 6);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Multistep, StepOnesTrendRegressionCarriesItsOutputColumnsToStepTwo)
{
    MultiStepStepper* stepper = startWithYThenX();
    ASSERT_NE(stepper, nullptr);
    auto* trend = dynamic_cast<TrendRegressionDialog*>(press(stepper->forwardButton()));
    ASSERT_NE(trend, nullptr);
    pressOk(*trend);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(openWorksheets().back()->number(), 2);
    // Pressing OK replaces the stored keys by the output columns on worksheet 2. Each variable
    // keeps its role: y stays first although its output is in column B and that of x in column A.
    EXPECT_EQ(multiStepState().MultiStepVariable1, "y.LR.W2.B");
    EXPECT_EQ(multiStepState().MultiStepVariable2, "x.LR.W2.A");

    AnalysisDialog* test = press(stepper->forwardButton());
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->objectName(), "ACTest");
    EXPECT_EQ(test->selectedKeys(), (Lines{"y.LR.W2.B", "x.LR.W2.A"}));
    // The selected entries now come from worksheet 2, so all three original columns are available
    // again.
    EXPECT_EQ(keysOf(test->availableList()), (Lines{"x.W1.B", "y.W1.C", "z.W1.D"}));
}

TEST_F(Multistep, BackToStepZeroOpensNothingAndExitKeepsStepAndKeys)
{
    MultiStepStepper* stepper = startWithYThenX();
    ASSERT_NE(stepper, nullptr);
    ASSERT_NE(press(stepper->forwardButton()), nullptr);
    // Going back from step 1 reaches step 0, which has no dialog, and disables the back button
    // again.
    EXPECT_EQ(press(stepper->backButton()), nullptr);
    EXPECT_EQ(multiStepState().MultiStepStep, 0);
    EXPECT_FALSE(stepper->backButton()->isEnabled());
    ASSERT_NE(press(stepper->forwardButton()), nullptr);
    ASSERT_NE(press(stepper->forwardButton()), nullptr);

    // The steps have just opened dialogs, so the stepper is brought forward before Exit is
    // clicked.
    frame.activateChild(stepper);
    QTest::mouseClick(stepper->exitButton(), Qt::LeftButton);
    QApplication::processEvents();
    // Exit hides the subwindow and does not destroy it, so the stepper pointer can still be used
    // here.
    EXPECT_TRUE(stepper->subWindow()->isHidden());
    EXPECT_NE(frame.activeChild(), stepper);
    EXPECT_TRUE(frame.panel("ETools")->isHidden());
    EXPECT_EQ(multiStepState().MultiStepStep, 2);
    EXPECT_EQ(multiStepState().MultiStepVariable1, "y.W1.C");

    // A new run starts again at step 0 with the new picker's keys.
    picker = openFromMenu<MultiStepPickerDialog>(*sheet, "MultiStepValdationTest1", "MSVTest");
    // One call with both keys: they move in the order of the Available list, so x becomes the
    // first variable although z is named first.
    choose(*picker, {"z.W1.D", "x.W1.B"});
    pressOk(*picker);
    EXPECT_EQ(multiStepState().MultiStepStep, 0);
    EXPECT_EQ(multiStepState().MultiStepVariable1, "x.W1.B");
    EXPECT_EQ(multiStepState().MultiStepVariable2, "z.W1.D");
}

}  // namespace

// The stepper's buttons take Enter where they have the focus, as a dialog's do.
TEST_F(Multistep, EnterOnAFocusedStepperButtonClicksIt)
{
    MultiStepStepper* stepper = startWithYThenX();
    ASSERT_NE(stepper, nullptr);
    // Activates the stepper before each key, since the dialog opened by the forward step may have
    // taken the activation and the focus.
    auto enterOn = [&](QPushButton* button) {
        frame.activateChild(stepper);
        button->setFocus();
        QApplication::processEvents();
        QTest::keyClick(button, Qt::Key_Return);
        QApplication::processEvents();
    };
    enterOn(stepper->forwardButton());
    EXPECT_EQ(multiStepState().MultiStepStep, 1);
    // Also checks that Enter follows the focus: the step returns to 0, where a press of the
    // forward button would have made it 2.
    enterOn(stepper->backButton());
    EXPECT_EQ(multiStepState().MultiStepStep, 0);
    enterOn(stepper->exitButton());
    EXPECT_TRUE(stepper->subWindow()->isHidden());
}
