/*
 * Runs five analysis commands on two real data files and checks that neighbouring value-axis
 * labels read differently on the charts they open. run() opens a command's dialog, fills in the
 * keys and any extra fields, presses OK and requires that no message box came up. The graph
 * windows stay open in the frame the fixture shares, so expectDistinctLabels() goes through them
 * together at the end.
 */
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>

#include "analyses/gui/amplitude_estimation_dialog.h"
#include "analyses/gui/analysis_commands.h"
#include "analyses/gui/trend_in_amplitude_dialog.h"
#include "frame_fixture.h"
#include "graphs/chart_layout.h"
#include "graphs/chart_model.h"
#include "graphs/gui/graph_window.h"

namespace {
struct NewChartAxes : FrameFixture {
    // Runs the command's dialog on these keys; `arrange` sets its fields.
    void run(const char* handler, const Lines& keys, const std::function<void(AnalysisDialog&)>& arrange = {})
    {
        AnalysisDialog* dialog = openAnalysisDialog(handler);
        // A failed ASSERT leaves only this helper; the test body goes on with its next run() call.
        ASSERT_NE(dialog, nullptr);
        dialog->prefill(keys);
        // An empty std::function converts to false, so commands that need no extra fields leave
        // `arrange` out.
        if (arrange)
            arrange(*dialog);
        pressOk(*dialog);
        ASSERT_TRUE(boxes.shown.empty()) << handler << ": " << boxes.shown[0].text;
    }
    // Every chart's value-axis labels differ from their neighbours at any plot height.
    void expectDistinctLabels()
    {
        for (GraphWindow* window : frame.findChildren<GraphWindow*>()) {
            const ChartModel& chart = window->model();
            for (double height : {60.0, 120.0, 250.0, 500.0}) {
                const ChartScale scale = valueScale(chart, height);
                // With fewer than two ticks the loop below would compare nothing and pass without
                // having checked a label.
                ASSERT_GE(scale.ticks.size(), 2u);
                for (std::size_t i = 1; i < scale.ticks.size(); ++i)
                    EXPECT_NE(valueAxisText(scale.ticks[i - 1], chart.decimals()),
                              valueAxisText(scale.ticks[i], chart.decimals()))
                        << window->windowTitle().toStdString() << " at " << height << " pixels";
            }
        }
    }
};

// Serves both amplitude dialogs: dynamic_cast gives null for the one that is not open, so just the
// matching branch acts. `model` is the button's id in its group, 0 to 2.
void period(AnalysisDialog& dialog, int model)
{
    if (auto* estimation = dynamic_cast<AmplitudeEstimationDialog*>(&dialog)) {
        estimation->periodEdit()->setText("10");
        estimation->modelGroup()->button(model)->click();
    }
    if (auto* trend = dynamic_cast<TrendInAmplitudeDialog*>(&dialog)) {
        trend->periodEdit()->setText("10");
        trend->methodGroup()->button(model)->click();
    }
}
}  // namespace

TEST_F(NewChartAxes, PartialAutocorrelationsSpectralDensityAndAmplitudeOfRealSeries)
{
    worksheetFromFile("real_lynx_trappings_1821_1934.txt");
    worksheetFromFile("real_hudson_bay_lynx_hare_1900_1920.txt");
    run("PartialAutoCorrelation1Click", {"Lynx trapped.W1.B"});
    run("PartialAutoCorrelationTest1Click", {"Lynx pelts (thousands).W2.B", "Hare pelts (thousands).W2.C"});
    run("SpectralDensityFunction1Click", {"Lynx trapped.W1.B"});
    run("SpectralDensityFunction1Click", {"Hare pelts (thousands).W2.C"});
    for (int model = 0; model < 3; ++model) {
        run("ConstantAmplitudeEstimation1Click", {"Lynx trapped.W1.B"},
            [model](AnalysisDialog& d) { period(d, model); });
        run("EstimationofTrendinAmplitude1Click", {"Lynx trapped.W1.B"},
            [model](AnalysisDialog& d) { period(d, model); });
    }
    // Ten runs, ten windows: four before the loop and 3 * 2 inside it.
    EXPECT_EQ(frame.findChildren<GraphWindow*>().size(), 10);
    expectDistinctLabels();
}
