/*
 * Forwards the shared windows and lists from the frame, and opens and finds numbered windows
 * through those lists.
 */
#include "app/gui/shell.h"

#include <QMdiSubWindow>

#include "app/gui/main_frame.h"
#include "app/gui/window_lookup.h"
#include "results/gui/results_sheet.h"
#include "worksheet/gui/worksheet_window.h"

ResultsSheet& resultsSheet() { return mainFrame().resultsSheet(); }

WindowLists& windowLists() { return mainFrame().windowLists(); }

// The number and caption are set before addChild shows the window, so number 3 opens as "WorkSheet
// 3". The window joins the list only after addChild returns, so code run by its activation cannot
// find it there yet. The closing handler holds the list by reference, so the list must outlive the
// window.
void openNumberedWindow(WindowList& list, MdiChild* window, const QString& captionPrefix)
{
    const std::int64_t number = list.nextNumber();
    window->setTag(number);
    window->setWindowTitle(captionPrefix + QString::number(number));
    QObject::connect(window, &MdiChild::closing, window, [&list](MdiChild* closing) { list.unlinkWindow(closing); });
    mainFrame().addChild(window);
    list.appendWindow(window);
}

WorksheetWindow* newWorksheet()
{
    auto* worksheet = new WorksheetWindow;
    // Its panel goes with it when it closes: the frame runs its deactivation
    // row and the activation row of the window in front.
    openNumberedWindow(windowLists().workSheet, worksheet, "WorkSheet ");
    return worksheet;
}

WorksheetWindow* activeWorksheet() { return findActiveWindow<WorksheetWindow>(windowLists().workSheet); }

std::vector<WorksheetWindow*> openWorksheets()
{
    std::vector<WorksheetWindow*> result;
    // The unchecked cast below relies on this list holding nothing but worksheets.
    for (TaggedWindow* window : windowLists().workSheet.windows())
        result.push_back(static_cast<WorksheetWindow*>(window));
    return result;
}
