#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

#include "analyses/gui/analysis_commands.h"
#include "app/gui/main_frame.h"
#include "app/gui/mdi_child.h"
#include "app/gui/shell.h"
#include "common/gui/analysis_dialog.h"
#include "results/gui/results_sheet.h"
#include "screenshots.h"

namespace {
// Opens the dialog of the command and moves these Available entries to Selected, in order.
AnalysisDialog* dialogWith(const char* handler, std::initializer_list<const char*> keys)
{
    return chooseEntries(openAnalysisDialog(handler), keys);
}
}  // namespace

static const ScreenshotRender autocorrelationDialog("autocorrelation_dialog", [](MainFrame&) -> QWidget* {
    openDataFile("real_lynx_trappings_1821_1934.txt");
    return dialogWith("AutoCorrelation1Click", {"Lynx trapped.W1.B"});
});

static const ScreenshotRender autocorrelationTestDialog("autocorrelation_test_dialog", [](MainFrame&) -> QWidget* {
    openDataFile("sd_vensim_harmonic_oscillator.txt");
    return dialogWith("AutoCorrelationTest1Click", {"position.W1.B", "speed.W1.C"});
});

// The frame after the autocorrelation of the lynx trappings, lags 0 to 30.
static const ScreenshotRender autocorrelationRun("autocorrelation_run", [](MainFrame& frame) -> QWidget* {
    openDataFile("real_lynx_trappings_1821_1934.txt");
    dialogWith("AutoCorrelation1Click", {"Lynx trapped.W1.B"})->okButton()->click();
    QApplication::processEvents();
    return &frame;
});

// The frame after the autocorrelation test of the oscillator's position against its speed.
static const ScreenshotRender autocorrelationTestRun("autocorrelation_test_run", [](MainFrame& frame) -> QWidget* {
    openDataFile("sd_vensim_harmonic_oscillator.txt");
    dialogWith("AutoCorrelationTest1Click", {"position.W1.B", "speed.W1.C"})->okButton()->click();
    QApplication::processEvents();
    return &frame;
});

// The frame after the cross-correlation of the Hudson Bay lynx and hare pelts, lags 0 to 30.
static const ScreenshotRender crossCorrelationRun("cross_correlation_run", [](MainFrame& frame) -> QWidget* {
    openDataFile("real_hudson_bay_lynx_hare_1900_1920.txt");
    dialogWith("CrossCorrelation1Click", {"Lynx pelts (thousands).W1.B", "Hare pelts (thousands).W1.C"})->okButton()->click();
    QApplication::processEvents();
    return &frame;
});

// The Results Sheet after the cross-correlation of the Hudson Bay pelts over
// lags -3 to 3: the run leaves it behind the chart, so it is taken on its own.
static const ScreenshotRender crossCorrelationReport("cross_correlation_report", [](MainFrame&) -> QWidget* {
    openDataFile("real_hudson_bay_lynx_hare_1900_1920.txt");
    AnalysisDialog* dialog =
        dialogWith("CrossCorrelation1Click", {"Lynx pelts (thousands).W1.B", "Hare pelts (thousands).W1.C"});
    dialog->findChild<QLineEdit*>("Edit1")->setText("-3");
    dialog->findChild<QLineEdit*>("Edit2")->setText("3");
    dialog->okButton()->click();
    QApplication::processEvents();
    return resultsSheet().subWindow();
});

static const ScreenshotRender crossCorrelationDialog("cross_correlation_dialog", [](MainFrame&) -> QWidget* {
    openDataFile("real_hudson_bay_lynx_hare_1900_1920.txt");
    return dialogWith("CrossCorrelation1Click", {"Lynx pelts (thousands).W1.B", "Hare pelts (thousands).W1.C"});
});

static const ScreenshotRender partialDialog("partial_autocorrelation_dialog", [](MainFrame&) -> QWidget* {
    openDataFile("real_lynx_trappings_1821_1934.txt");
    return dialogWith("PartialAutoCorrelation1Click", {"Lynx trapped.W1.B"});
});

static const ScreenshotRender partialTestDialog("partial_autocorrelation_test_dialog", [](MainFrame&) -> QWidget* {
    openDataFile("sd_vensim_harmonic_oscillator.txt");
    return dialogWith("PartialAutoCorrelationTest1Click", {"position.W1.B", "speed.W1.C"});
});

// The frame after each of the partial autocorrelations and the spectral
// density of a real series, with the chart they leave in front.
static const ScreenshotRender partialRun("partial_autocorrelation_run", [](MainFrame& frame) -> QWidget* {
    openDataFile("real_lynx_trappings_1821_1934.txt");
    dialogWith("PartialAutoCorrelation1Click", {"Lynx trapped.W1.B"})->okButton()->click();
    QApplication::processEvents();
    return &frame;
});

static const ScreenshotRender partialTestRun("partial_autocorrelation_test_run", [](MainFrame& frame) -> QWidget* {
    openDataFile("real_hudson_bay_lynx_hare_1900_1920.txt");
    dialogWith("PartialAutoCorrelationTest1Click", {"Lynx pelts (thousands).W1.B", "Hare pelts (thousands).W1.C"})
        ->okButton()
        ->click();
    QApplication::processEvents();
    return &frame;
});

static const ScreenshotRender spectralRun("spectral_density_run", [](MainFrame& frame) -> QWidget* {
    openDataFile("real_lynx_trappings_1821_1934.txt");
    dialogWith("SpectralDensityFunction1Click", {"Lynx trapped.W1.B"})->okButton()->click();
    QApplication::processEvents();
    return &frame;
});

static const ScreenshotRender discrepancyDialog("discrepancy_coefficient_dialog", [](MainFrame&) -> QWidget* {
    openDataFile("real_hudson_bay_lynx_hare_1900_1920.txt");
    return dialogWith("DiscrepencyCoefficient1Click", {"Lynx pelts (thousands).W1.B", "Hare pelts (thousands).W1.C"});
});
