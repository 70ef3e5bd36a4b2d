#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "analyses/gui/analysis_commands.h"
#include "analyses/gui/percent_error_in_moments_dialog.h"
#include "analyses/gui/trend_regression_dialog.h"
#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/gui/analysis_dialog.h"
#include "results/gui/results_sheet.h"
#include "screenshots.h"
#include "worksheet/gui/worksheet_window.h"

namespace {
// Runs the regression of the model item over the keys.
void runTrend(int model, std::initializer_list<const char*> keys)
{
    auto* dialog = static_cast<TrendRegressionDialog*>(openAnalysisDialog("Regression1Click"));
    chooseEntries(dialog, keys);
    dialog->modelGroup()->button(model)->click();
    dialog->okButton()->click();
    QApplication::processEvents();
}

void restoreLastWorksheet()
{
    openWorksheets().back()->subWindow()->showNormal();
    openWorksheets().back()->subWindow()->setFocus();
    QApplication::processEvents();
}
}  // namespace

static const ScreenshotRender trendDialog("trend_regression_dialog", [](MainFrame&) -> QWidget* {
    openDataFile("real_hudson_bay_lynx_hare_1900_1920.txt");
    auto* dialog = static_cast<TrendRegressionDialog*>(openAnalysisDialog("Regression1Click"));
    chooseEntries(dialog, {"Lynx pelts (thousands).W1.B", "Hare pelts (thousands).W1.C"});
    dialog->modelGroup()->button(1)->click();
    return dialog;
});

// The frame right after a linear fit of both Hudson Bay series.
static const ScreenshotRender trendRun("trend_regression_run", [](MainFrame& frame) -> QWidget* {
    openDataFile("real_hudson_bay_lynx_hare_1900_1920.txt");
    runTrend(0, {"Hare pelts (thousands).W1.C", "Lynx pelts (thousands).W1.B"});
    return &frame;
});

// The output worksheet of a quadratic fit of the oscillator's position and speed, restored.
static const ScreenshotRender trendOutput("trend_regression_output", [](MainFrame& frame) -> QWidget* {
    openDataFile("sd_vensim_harmonic_oscillator.txt");
    runTrend(1, {"position.W1.B", "speed.W1.C"});
    restoreLastWorksheet();
    return &frame;
});

// The exponential fit of the STELLA hares: chart and output.
static const ScreenshotRender trendExponential("trend_regression_exponential", [](MainFrame& frame) -> QWidget* {
    openDataFile("sd_stella_hares_lynxes.txt");
    runTrend(2, {"hares.hares.W1.B"});
    return &frame;
});

// The Results Sheet after the three models of a 1, 2, 4 column and the discrepancy and percent error of the Hudson Bay series.
static const ScreenshotRender trendReports("trend_and_comparison_reports", [](MainFrame& frame) -> QWidget* {
    WorksheetWindow* sheet = newWorksheet();
    sheet->grid().setCell(2, 1, "y");
    sheet->grid().setCell(2, 2, "1");
    sheet->grid().setCell(2, 3, "2");
    sheet->grid().setCell(2, 4, "4");
    runTrend(0, {"y.W1.B"});
    runTrend(1, {"y.W1.B"});
    openDataFile("real_hudson_bay_lynx_hare_1900_1920.txt");
    AnalysisDialog* disc = openAnalysisDialog("DiscrepencyCoefficient1Click");
    chooseEntries(disc, {"Lynx pelts (thousands).W4.B", "Hare pelts (thousands).W4.C"});
    disc->okButton()->click();
    PercentErrorInMomentsDialog* percent = createPercentErrorInMomentsDialog();
    percent->prefill({"Lynx pelts (thousands).W4.B", "Hare pelts (thousands).W4.C"});
    percent->okButton()->click();
    QApplication::processEvents();
    resultsSheet().subWindow()->showMaximized();
    resultsSheet().memo()->moveCursor(QTextCursor::End);
    resultsSheet().memo()->ensureCursorVisible();
    return &frame;
});

// The linear fit of the lynx trappings from the initial time 1821: labels past three integer digits.
static const ScreenshotRender trendYears("trend_regression_years", [](MainFrame& frame) -> QWidget* {
    openDataFile("real_lynx_trappings_1821_1934.txt");
    auto* dialog = static_cast<TrendRegressionDialog*>(openAnalysisDialog("Regression1Click"));
    chooseEntries(dialog, {"Lynx trapped.W1.B"});
    dialog->initialTimeEdit()->setText("1821");
    dialog->okButton()->click();
    QApplication::processEvents();
    return &frame;
});
