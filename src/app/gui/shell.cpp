#include "app/gui/shell.h"

#include <QMdiSubWindow>

#include "app/gui/main_frame.h"
#include "results/gui/results_sheet.h"
#include "worksheet/gui/worksheet_window.h"

ResultsSheet& resultsSheet() { return mainFrame().resultsSheet(); }

WindowLists& windowLists() { return mainFrame().windowLists(); }

namespace {
// Closing a worksheet unlinks it; when none is left the Results Sheet's
// panel shows at once.
void closeWorksheet(MdiChild* worksheet)
{
    WindowList& list = windowLists().workSheet;
    list.unlinkWindow(worksheet);
    if (!list.tail())
        mainFrame().applyPanelRow(resultsSheetActivationRow());
}
}  // namespace

WorksheetWindow* newWorksheet()
{
    WindowList& list = windowLists().workSheet;
    const auto number = list.nextNumber();
    auto* worksheet = new WorksheetWindow;
    QObject::connect(worksheet, &MdiChild::closing, worksheet, &closeWorksheet);
    worksheet->setWindowTitle(QString("WorkSheet %1").arg(number));
    worksheet->setTag(number);
    mainFrame().addChild(worksheet);
    list.appendWindow(worksheet);
    return worksheet;
}

WorksheetWindow* activeWorksheet()
{
    WindowNode* node = windowLists().workSheet.findActiveWindow(mainFrame().activeChild());
    return node ? static_cast<WorksheetWindow*>(node->window) : nullptr;
}

std::vector<WorksheetWindow*> openWorksheets()
{
    std::vector<WorksheetWindow*> result;
    for (TaggedWindow* window : windowLists().workSheet.windows())
        result.push_back(static_cast<WorksheetWindow*>(window));
    return result;
}
