#pragma once

#include <QMenu>

#include "graphs/graphical_inspection.h"

class ChartModel;
class ReportSink;

// PopupMenu1 of a Plot Graph window: "Marker 1", "Marker 2", "Distance",
// "Maxima", "Minima", "Inflection Points". The chart shows it on a right
// click and reports the chosen item's identifier (the action's data) with
// the series and point where the menu opened.
class InspectionPopup : public QMenu {
    Q_OBJECT
public:
    // Made with its window, it resets the shared inspection state; the
    // items start in their design states.
    explicit InspectionPopup(QWidget* parent = nullptr);

    // The identifier of the item at the offset from "Marker 1"; the eight
    // items, separators included, take consecutive identifiers unique in the run.
    int commandId(InspectionItem item) const;
    // The chart's time axis, as the Plot Graph dialog wrote the labels from it.
    void setTimeAxis(long double initialTime, long double dt);

    // The window became or stopped being the active child.
    void activationChanged();
    // The chart's menu event.
    void chartMenu(const ChartModel& chart, ReportSink& results, int commandId, int serie, int point);

private:
    void showMenuStates();

    int base_;
    QAction* items_[kInspectionItemCount] = {};
    long double initialTime_ = 1;
    long double dt_ = 1;
    InspectionMenu menu_;
};
