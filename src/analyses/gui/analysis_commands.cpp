/*
 * Ties menu handler names to the dialogs they open. Registration, the list of names and the lookup
 * all read the one table, so a new row is enough to add a command. A triggered command goes from
 * the hub's callback to openAnalysisDialog, which finds the row by name, and on to openDialog,
 * which creates and shows the dialog.
 */
#include "analyses/gui/analysis_commands.h"

#include <QWidget>
#include <string_view>

#include "analyses/gui/amplitude_estimation_dialog.h"
#include "analyses/gui/autocorrelation_dialog.h"
#include "analyses/gui/autocorrelation_test_dialog.h"
#include "analyses/gui/cross_correlation_dialog.h"
#include "analyses/gui/discrepancy_coefficient_dialog.h"
#include "analyses/gui/exponential_smoothing_dialog.h"
#include "analyses/gui/moments_dialog.h"
#include "analyses/gui/moving_average_dialog.h"
#include "analyses/gui/multistep_picker_dialog.h"
#include "analyses/gui/partial_autocorrelation_dialog.h"
#include "analyses/gui/partial_autocorrelation_test_dialog.h"
#include "analyses/gui/qt_workbench.h"
#include "analyses/gui/spectral_density_dialog.h"
#include "analyses/gui/trend_in_amplitude_dialog.h"
#include "analyses/gui/trend_regression_dialog.h"
#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/gui/command_hub.h"
#include "graphs/gui/plot_graph_dialog.h"

namespace {
// The names are string literals, so the pointers stay valid for the whole program. A maker is a
// plain function pointer, which makeDialog supplies for any dialog class constructible from a
// bench and a parent.
struct AnalysisCommand {
    const char* handler;
    DialogMaker maker;
};

// One row per menu command that opens an analysis dialog.
const AnalysisCommand kCommands[] = {
    {"Moments1Click", &makeDialog<MomentsDialog>},
    {"PlotGraph1Click", &makeDialog<PlotGraphDialog>},
    {"AutoCorrelation1Click", &makeDialog<AutocorrelationDialog>},
    {"CrossCorrelation1Click", &makeDialog<CrossCorrelationDialog>},
    {"AutoCorrelationTest1Click", &makeDialog<AutocorrelationTestDialog>},
    {"Regression1Click", &makeDialog<TrendRegressionDialog>},
    {"MovingAverage1Click", &makeDialog<MovingAverageDialog>},
    {"Exponentialsmoothing1Click", &makeDialog<ExponentialSmoothingDialog>},
    {"DiscrepencyCoefficient1Click", &makeDialog<DiscrepancyCoefficientDialog>},
    {"MultiStepValdationTest1Click", &makeDialog<MultiStepPickerDialog>},
    {"PartialAutoCorrelation1Click", &makeDialog<PartialAutocorrelationDialog>},
    {"PartialAutoCorrelationTest1Click", &makeDialog<PartialAutocorrelationTestDialog>},
    {"SpectralDensityFunction1Click", &makeDialog<SpectralDensityDialog>},
    {"ConstantAmplitudeEstimation1Click", &makeDialog<AmplitudeEstimationDialog>},
    {"EstimationofTrendinAmplitude1Click", &makeDialog<TrendInAmplitudeDialog>},
};
}  // namespace

// Every call creates another dialog, even if one of the same kind is already open. The frame is
// its Qt parent and deletes it at the latest with itself, so callers must not treat the returned
// pointer as theirs. show() does not block, so this returns while the dialog is open.
AnalysisDialog* openDialog(DialogMaker maker)
{
    AnalysisDialog* dialog = maker(programWorkbench(), &mainFrame());
    dialog->show();
    dialog->activateWindow();
    return dialog;
}

// The string_view makes this a comparison of characters, case included, not of pointers. handler
// must not be null.
AnalysisDialog* openAnalysisDialog(const char* handler)
{
    for (const AnalysisCommand& command : kCommands)
        if (std::string_view(command.handler) == handler)
            return openDialog(command.maker);
    return nullptr;
}

std::vector<std::string> analysisCommandHandlers()
{
    std::vector<std::string> handlers;
    for (const AnalysisCommand& command : kCommands)
        handlers.emplace_back(command.handler);
    return handlers;
}

void registerAnalysisCommands(QObject* context)
{
    // The callback captures the name pointer by value, not the loop's reference, so it can run
    // long after this loop has ended.
    for (const AnalysisCommand& command : kCommands)
        commandHub().registerHandler(command.handler, [handler = command.handler] { openAnalysisDialog(handler); },
                                     context);
}
