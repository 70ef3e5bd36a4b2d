#include "graphs/gui/inspection_popup.h"

#include <QAction>

#include "app/gui/main_frame.h"
#include "app/gui/mdi_child.h"
#include "app/gui/shell.h"

#include "graphs/chart_model.h"

namespace {

struct InspectionMenuItem {
    const char* component;
    const char* caption;  // nullptr: a separator
};

// In menu order; each item's identifier is the base plus its place here.
const InspectionMenuItem kItems[kInspectionItemCount] = {
    {"Marker11", "Marker 1"}, {"Marker21", "Marker 2"}, {"N6", nullptr},
    {"Distance1", "Distance"}, {"N7", nullptr}, {"Maxima1", "Maxima"},
    {"Minima1", "Minima"}, {"InflectionPoints1", "Inflection Points"},
};

// Menu command identifiers, as the platform hands them out: every popup
// takes the next run of eight, within the 16-bit range the chart reports.
int takeIdentifiers()
{
    static int next = 1000;
    const int base = next;
    next = next + 2 * kInspectionItemCount > 32767 ? 1000 : next + kInspectionItemCount;
    return base;
}

}  // namespace

InspectionPopup::InspectionPopup(QWidget* parent) : QMenu(parent), base_(takeIdentifiers())
{
    setObjectName("PopupMenu1");
    for (int offset = 0; offset < kInspectionItemCount; ++offset) {
        const InspectionMenuItem& item = kItems[offset];
        QAction* action = item.caption ? addAction(item.caption) : addSeparator();
        action->setObjectName(item.component);
        action->setData(base_ + offset);
        items_[offset] = action;
    }
    // Made with its window: a new inspection starts.
    resetInspection(sharedInspectionState());
    showMenuStates();
    // The shared state belongs to the active child: a right click on the
    // chart of another window (while the frame lacks the activation, no
    // click focus moves it) first makes that window active, which resets it.
    connect(this, &QMenu::aboutToShow, this, [this] {
        if (auto* window = qobject_cast<MdiChild*>(parentWidget()); window && !window->isActiveChild())
            mainFrame().activateChild(window);
    });
}

int InspectionPopup::commandId(InspectionItem item) const
{
    return base_ + static_cast<int>(item);
}

void InspectionPopup::setTimeAxis(long double initialTime, long double dt)
{
    initialTime_ = initialTime;
    dt_ = dt;
}

void InspectionPopup::activationChanged()
{
    resetInspection(sharedInspectionState(), menu_);
    showMenuStates();
}

void InspectionPopup::chartMenu(const ChartModel& chart, ReportSink& results, int commandId, int serie, int point)
{
    runInspectionCommand(sharedInspectionState(), menu_, InspectedChart{chart, initialTime_, dt_}, results, commandId,
                         serie, point);
    showMenuStates();
}

void InspectionPopup::showMenuStates()
{
    const std::pair<InspectionItem, bool> states[] = {
        {InspectionItem::Marker2, menu_.marker2}, {InspectionItem::Distance, menu_.distance},
        {InspectionItem::Maxima, menu_.maxima}, {InspectionItem::Minima, menu_.minima},
        {InspectionItem::InflectionPoints, menu_.inflectionPoints},
    };
    for (const auto& [item, enabled] : states)
        items_[static_cast<int>(item)]->setEnabled(enabled);
}
