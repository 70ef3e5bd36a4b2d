#pragma once

#include <string>

#include "common/workbench.h"

class ChartModel;
class GraphWindow;
class WindowList;

// The openers of the graph window kinds. Each makes a window of the kind,
// shows it as the active child, raises the kind's counter, captions and
// numbers it, appends it to the kind's list (Current is left on it), sizes
// the chart to the client area and writes the kind's settings. The chart is
// not filled: the caller fills it through graphChart() in the fill order of
// ChartModel.
//
// Regression and Amplitude (and TrendInAmplitude) charts take the variable's
// label as their left title; the other kinds ignore it.
GraphWindow* openGraphWindow(GraphKind kind, const std::string& variableLabel = {});

// The openers by their names.
GraphWindow* createRegressionGraph(const std::string& variableLabel);
GraphWindow* createAmpGraph(const std::string& variableLabel);
GraphWindow* createACGraph();
GraphWindow* createSpectralGraph();
GraphWindow* createCCGraph();
GraphWindow* createPACGraph();
GraphWindow* createACTestGraph();
GraphWindow* createPACTestGraph();
GraphWindow* createGRGraph();

// The chart of a graph window.
ChartModel& graphChart(GraphWindow& window);
// Shows the window again: it comes to the front and becomes the active child.
void showGraphWindow(GraphWindow& window);

// The list a kind's windows are registered in (spectral density shares the
// autocorrelation list, trend in amplitude the amplitude list).
WindowList& graphWindowList(GraphKind kind);
// FindActiveWindow on the kind's list: the active child when it is a window
// of that list, else nullptr.
GraphWindow* findActiveGraphWindow(GraphKind kind);
