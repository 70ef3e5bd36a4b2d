/*
 * Has the bench open a chart, then sets its left title before returning it.
 */
#include "graphs/variable_chart.h"

#include "graphs/chart_model.h"

ChartModel& openVariableChart(Workbench& bench, GraphKind kind, const std::string& variableLabel)
{
    ChartModel& chart = bench.openChart(kind);
    chart.setTitleText(ChartTitle::Left, variableLabel);
    return chart;
}
