/*
 * Sets up the pictures of the two amplitude dialogs and of their results. Each static object pairs
 * a picture name with a function that loads the lynx data, prepares the widgets and returns the
 * one to show.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>

#include "analyses/gui/amplitude_estimation_dialog.h"
#include "analyses/gui/analysis_commands.h"
#include "analyses/gui/trend_in_amplitude_dialog.h"
#include "app/gui/main_frame.h"
#include "screenshots.h"

static const ScreenshotRender amplitudeDialog("amplitude_estimation_dialog", [](MainFrame&) -> QWidget* {
    openDataFile("real_lynx_trappings_1821_1934.txt");
    // The cast is unchecked, so the command name must be one that opens this dialog type.
    auto* dialog =
        static_cast<AmplitudeEstimationDialog*>(openAnalysisDialog("ConstantAmplitudeEstimation1Click"));
    chooseEntries(dialog, {"Lynx trapped.W1.B"});
    dialog->periodEdit()->setText("10");
    return dialog;
});

static const ScreenshotRender trendDialog("trend_in_amplitude_dialog", [](MainFrame&) -> QWidget* {
    openDataFile("real_lynx_trappings_1821_1934.txt");
    auto* dialog = static_cast<TrendInAmplitudeDialog*>(openAnalysisDialog("EstimationofTrendinAmplitude1Click"));
    chooseEntries(dialog, {"Lynx trapped.W1.B"});
    dialog->periodEdit()->setText("10");
    return dialog;
});

// The lynx cycle by the trigonometric model and by the symmetric trend envelopes.
static const ScreenshotRender amplitudeRuns("amplitude_runs", [](MainFrame& frame) -> QWidget* {
    openDataFile("real_lynx_trappings_1821_1934.txt");
    auto* estimation =
        static_cast<AmplitudeEstimationDialog*>(openAnalysisDialog("ConstantAmplitudeEstimation1Click"));
    chooseEntries(estimation, {"Lynx trapped.W1.B"});
    estimation->periodEdit()->setText("10");
    // The estimation is run before the second dialog opens, so that the final picture holds the
    // results of both methods.
    estimation->okButton()->click();
    auto* trend = static_cast<TrendInAmplitudeDialog*>(openAnalysisDialog("EstimationofTrendinAmplitude1Click"));
    chooseEntries(trend, {"Lynx trapped.W1.B"});
    trend->periodEdit()->setText("10");
    // Picks the method with id 1 in the group; it must be set before OK starts the run.
    trend->methodGroup()->button(1)->click();
    trend->okButton()->click();
    // Lets pending layout and paint events finish before the frame is handed over.
    QApplication::processEvents();
    return &frame;
});
