#include "analyses/gui/analysis_commands.h"

#include <QWidget>
#include <string_view>

#include "analyses/gui/discrepancy_coefficient_dialog.h"
#include "analyses/gui/autocorrelation_dialog.h"
#include "analyses/gui/autocorrelation_test_dialog.h"
#include "analyses/gui/cross_correlation_dialog.h"
#include "analyses/gui/moments_dialog.h"
#include "analyses/gui/trend_regression_dialog.h"
#include "analyses/gui/qt_workbench.h"
#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/gui/command_hub.h"
#include "graphs/gui/plot_graph_dialog.h"

namespace {
using DialogMaker = AnalysisDialog* (*)(Workbench& bench, QWidget* parent);

template <typename Dialog>
AnalysisDialog* make(Workbench& bench, QWidget* parent)
{
    return new Dialog(bench, parent);
}

struct AnalysisCommand {
    const char* handler;
    DialogMaker maker;
};

// One row per menu command that opens an analysis dialog.
const AnalysisCommand kCommands[] = {
    {"Moments1Click", &make<MomentsDialog>},
    {"PlotGraph1Click", &make<PlotGraphDialog>},
    {"AutoCorrelation1Click", &make<AutocorrelationDialog>},
    {"CrossCorrelation1Click", &make<CrossCorrelationDialog>},
    {"AutoCorrelationTest1Click", &make<AutocorrelationTestDialog>},
    {"Regression1Click", &make<TrendRegressionDialog>},
    {"DiscrepencyCoefficient1Click", &make<DiscrepancyCoefficientDialog>},
};
}  // namespace

AnalysisDialog* openAnalysisDialog(const char* handler)
{
    for (const AnalysisCommand& command : kCommands)
        if (std::string_view(command.handler) == handler) {
            AnalysisDialog* dialog = command.maker(programWorkbench(), &mainFrame());
            dialog->show();
            dialog->activateWindow();
            return dialog;
        }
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
    for (const AnalysisCommand& command : kCommands)
        commandHub().registerHandler(command.handler, [handler = command.handler] { openAnalysisDialog(handler); },
                                     context);
}
