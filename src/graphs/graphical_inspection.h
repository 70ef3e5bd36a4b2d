#pragma once

class ChartModel;
class ReportSink;

// Graphical inspection of a Plot Graph chart: two markers set on plotted
// points through the chart's popup menu, and the reports between them.

// The popup's items by their offset from the identifier of "Marker 1"
// (the separators at 2 and 4 take identifiers too).
enum class InspectionItem {
    Marker1 = 0,
    Marker2 = 1,
    Distance = 3,
    Maxima = 5,
    Minima = 6,
    InflectionPoints = 7,
};
constexpr int kInspectionItemCount = 8;

// One set shared by every Plot Graph window.
struct InspectionState {
    int menuBase = -100;  // identifier of "Marker 1" of the inspected window; -100 while unknown
    bool marker1Set = false;
    bool marker2Set = false;
    int marker1Serie = 0;
    int marker1Point = 0;
    int marker2Serie = 0;
    int marker2Point = 0;
};
InspectionState& sharedInspectionState();

// The enabled states of one window's popup items ("Marker 1" is always enabled).
struct InspectionMenu {
    bool marker2 = false;
    bool distance = false;
    bool maxima = false;
    bool minima = false;
    bool inflectionPoints = false;
};

// What inspection reads: the chart itself (its values as singles and its
// point labels) and the time axis the labels were written from.
struct InspectedChart {
    const ChartModel& chart;
    long double initialTime = 1;
    long double dt = 1;
};

// A new window: the markers count as unset and the base is unknown again.
void resetInspection(InspectionState& state);
// Activation or deactivation of a Plot Graph window: the same, and the
// window's items but "Marker 1" are disabled.
void resetInspection(InspectionState& state, InspectionMenu& menu);

// The chart reports the chosen item's identifier and the series and point
// at which the menu was opened; the lines go to the Results Sheet.
void runInspectionCommand(InspectionState& state, InspectionMenu& menu, const InspectedChart& chart,
                          ReportSink& results, int commandId, int serie, int point);
