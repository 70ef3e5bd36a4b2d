/*
 * Sends item identifiers to runInspectionCommand and checks the text lines it writes, together
 * with the changes it makes to the state and the menu flags passed in. plotted builds a chart with
 * evenly spaced times, and Lines gathers the output for comparison. Order matters: Marker 1 has to
 * be set before Marker 2, and the reports read the points that the two markers name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/numbers.h"
#include "graphs/chart_model.h"
#include "graphs/graphical_inspection.h"
#include "results/report_sink.h"

namespace {

struct Lines : ReportSink {
    void appendLine(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

// A Plot Graph chart: the values as singles, labels from the time axis.
struct Plotted {
    ChartModel model;
    long double initialTime = 1;
    long double dt = 1;
    InspectedChart inspected() const { return {model, initialTime, dt}; }
};

// Takes the point count from the first series, so there must be at least one series, and the
// others need at least as many values because they are indexed without a check. Point p gets the
// time initialTime + dt * p: with the defaults, point 0 is at time 1 and point 3 at time 4.
Plotted plotted(const std::vector<std::vector<float>>& series, long double initialTime = 1, long double dt = 1)
{
    Plotted chart{{}, initialTime, dt};
    const int points = static_cast<int>(series.at(0).size());
    chart.model.dataOpen(static_cast<int>(series.size()), points);
    for (int p = 0; p < points; ++p)
        chart.model.setPointLabel(p, formatTimeLabel(initialTime + dt * static_cast<long double>(p), 3));
    for (std::size_t s = 0; s < series.size(); ++s) {
        chart.model.setThisSerie(static_cast<int>(s));
        for (int p = 0; p < points; ++p)
            chart.model.setPointValue(p, series[s][static_cast<std::size_t>(p)]);
    }
    chart.model.dataClose();
    return chart;
}

// Identifier of the Marker 1 item; the enum value of an item is added to it, so Maxima, with the
// value 5, is echoed as 1205.
constexpr int kBase = 1200;

class Inspection : public ::testing::Test {
protected:
    void choose(InspectionItem item, int serie = 0, int point = 0)
    {
        results.lines.clear();
        runInspectionCommand(state, menu, chart.inspected(), results, kBase + static_cast<int>(item), serie, point);
    }
    void mark(int point1, int point2, int serie2 = 0)
    {
        choose(InspectionItem::Marker1, 0, point1);
        choose(InspectionItem::Marker2, serie2, point2);
    }
    // The lines after the echo and the five marker lines.
    std::vector<std::string> report() const { return {results.lines.begin() + 6, results.lines.end()}; }

    InspectionState state;
    InspectionMenu menu;
    Plotted chart = plotted({{1, 3, 2, 4, 5}});
    Lines results;
};

}  // namespace

TEST_F(Inspection, Marker1EchoesAndEnablesMarker2Only)
{
    choose(InspectionItem::Marker1, 0, 0);
    EXPECT_EQ(results.lines,
              (std::vector<std::string>{"1200", "", "Marker 1 Set To: Series: 0\tTime: 1.00", ""}));
    EXPECT_EQ(state.menuBase, kBase);
    EXPECT_TRUE(menu.marker2);
    EXPECT_FALSE(menu.distance || menu.maxima || menu.minima || menu.inflectionPoints);
}

TEST_F(Inspection, MaximaReportsLocalAndGlobalOverTheMarkedPoints)
{
    // Points 0 to 3 hold 1, 3, 2, 4. The 3 is above both neighbours; the 4 is the greatest marked
    // value but no local maximum, since the unmarked point after it holds 5.
    mark(0, 3);
    EXPECT_TRUE(menu.distance && menu.maxima && menu.minima && menu.inflectionPoints);
    choose(InspectionItem::Maxima);
    ASSERT_EQ(results.lines.size(), 9u);
    EXPECT_EQ(results.lines[0], "1205");
    EXPECT_EQ(results.lines[3], "Marker1: Series: 0\tTime: 1");
    EXPECT_EQ(results.lines[4], "Marker2: Series: 0\tTime: 4");
    EXPECT_EQ(report(), (std::vector<std::string>{"Local Maximum: 3 at time 2.00", "",
                                                   "Global Maximum: 4 at time 4.00"}));
}

TEST_F(Inspection, InflectionPointsReadOnlyTheMarkedPoints)
{
    // Marker 1 may lie after Marker 2. The second difference of 1, 3, 2, 4 is -3 at time 2 and 3
    // at time 3, so the sign changes once; taking in the unmarked 5 would give -1 at time 4 and a
    // second inflection.
    mark(3, 0);
    choose(InspectionItem::InflectionPoints);
    EXPECT_EQ(report(), (std::vector<std::string>{"Inflection Point:  between 2.00 and 3.00", ""}));
    mark(2, 2);
    choose(InspectionItem::InflectionPoints);
    EXPECT_EQ(report(), (std::vector<std::string>{""}));
}

TEST_F(Inspection, DistanceIsMarker2MinusMarker1)
{
    mark(2, 0);
    choose(InspectionItem::Distance);
    EXPECT_EQ(report(), (std::vector<std::string>{"Distance: t2-t1: -2\t y2-y1: -1", ""}));
}

TEST_F(Inspection, DistanceUsesTheSinglesTheChartHolds)
{
    // As singles the values are about 0.300000011920929 and 0.100000001490116, and the report
    // shows the difference of these rather than 0.2.
    chart = plotted({{0.1f, 0.3f}});
    mark(0, 1);
    choose(InspectionItem::Distance);
    EXPECT_EQ(report()[0], "Distance: t2-t1: 1\t y2-y1: 0.200000010430813");
}

TEST_F(Inspection, TimesAreNumbersNotTheRoundedLabels)
{
    chart = plotted({{1, 2, 3, 4, 5}}, 1000, 1);
    mark(0, 4);
    choose(InspectionItem::Distance);
    EXPECT_EQ(report()[0], "Distance: t2-t1: 4\t y2-y1: 4");
    EXPECT_EQ(results.lines[3], "Marker1: Series: 0\tTime: 1000");
    // Past three integer digits the labels still name each point.
    choose(InspectionItem::Maxima);
    EXPECT_EQ(report(), (std::vector<std::string>{"", "Global Maximum: 5 at time 1004.00"}));
}

TEST(InspectionExtrema, EndsAreNoLocalExtremaAndTiesKeepTheFirst)
{
    struct Case {
        std::vector<float> values;
        int lo, hi;
        InspectionItem item;
        std::vector<std::string> report;
    };
    // Local extrema are judged against the chart's neighbours, even unmarked ones: in 4, 2, 4, 2,
    // 4 with points 1 and 3 marked, both 2s count. A flat run such as 1, 1, 1 gives none, and the
    // two ends of the series lack a neighbour on one side. For a tie in the global value the
    // earlier time wins, also with the markers reversed.
    const std::vector<Case> cases = {
        {{5, 1, 1, 1, 6}, 0, 4, InspectionItem::Maxima, {"", "Global Maximum: 6 at time 5.00"}},
        {{5, 1, 1, 1, 6}, 0, 4, InspectionItem::Minima, {"", "Global Minimum: 1 at time 2.00"}},
        {{1, 2, 3}, 0, 2, InspectionItem::Maxima, {"", "Global Maximum: 3 at time 3.00"}},
        {{4, 2, 4, 2, 4}, 4, 0, InspectionItem::Maxima,
         {"Local Maximum: 4 at time 3.00", "", "Global Maximum: 4 at time 1.00"}},
        {{4, 2, 4, 2, 4}, 1, 3, InspectionItem::Minima,
         {"Local Minimum: 2 at time 2.00", "Local Minimum: 2 at time 4.00", "", "Global Minimum: 2 at time 2.00"}},
        {{3, 1, 2}, 1, 1, InspectionItem::Minima, {"Local Minimum: 1 at time 2.00", "", "Global Minimum: 1 at time 2.00"}},
    };
    for (const auto& c : cases) {
        InspectionState state;
        InspectionMenu menu;
        Lines results;
        const Plotted plot = plotted({c.values});
        const InspectedChart chart = plot.inspected();
        runInspectionCommand(state, menu, chart, results, 10, 0, c.lo);
        runInspectionCommand(state, menu, chart, results, 11, 0, c.hi);
        results.lines.clear();
        runInspectionCommand(state, menu, chart, results, 10 + static_cast<int>(c.item), 0, 0);
        EXPECT_EQ(std::vector<std::string>(results.lines.begin() + 6, results.lines.end()), c.report)
            << "from " << c.lo << " to " << c.hi;
    }
}

TEST_F(Inspection, MarkersOnTwoSeriesAllowOnlyDistance)
{
    chart = plotted({{1, 3, 2}, {2, 2, 2}});
    // Marker 2 goes on the second series, so Distance is 2 - 1 = 1 in value and 3 - 1 = 2 in time.
    mark(0, 2, 1);
    EXPECT_TRUE(menu.distance);
    EXPECT_FALSE(menu.maxima || menu.minima || menu.inflectionPoints);
    choose(InspectionItem::Maxima);
    // A disabled item that is chosen all the same gives its echo and no report, and the markers
    // stay usable for the Distance after it.
    EXPECT_EQ(results.lines, (std::vector<std::string>{"1205"}));
    choose(InspectionItem::Distance);
    EXPECT_EQ(report()[0], "Distance: t2-t1: 2\t y2-y1: 1");
}

TEST_F(Inspection, AMarkerBesideThePointsMarksNothing)
{
    choose(InspectionItem::Marker1, 0, 5);
    EXPECT_EQ(results.lines, (std::vector<std::string>{"1200"}));
    EXPECT_FALSE(state.marker1Set || menu.marker2);
}

TEST_F(Inspection, ResetStartsAgainWithMarker1)
{
    mark(0, 3);
    resetInspection(state, menu);
    // With the base back at -100, the next Marker 1 command may come with a different identifier,
    // here 40.
    EXPECT_EQ(state.menuBase, -100);
    EXPECT_FALSE(state.marker1Set || state.marker2Set);
    EXPECT_FALSE(menu.marker2 || menu.distance || menu.maxima || menu.minima || menu.inflectionPoints);
    // Another window's identifiers fix the base anew.
    results.lines.clear();
    runInspectionCommand(state, menu, chart.inspected(), results, 40, 0, 1);
    EXPECT_EQ(results.lines[2], "Marker 1 Set To: Series: 0\tTime: 2.00");
}
