/*
 * Binds command names to worksheet actions. The target is looked up when a command runs, not when
 * it is registered, so one registration serves whichever worksheet is active at that moment. Open
 * is the exception, as it needs no worksheet.
 */
#include "worksheet/gui/worksheet_commands.h"

#include "app/gui/shell.h"
#include "common/gui/command_hub.h"
#include "common/gui/shared_printer.h"
#include "worksheet/gui/open_dialog.h"
#include "worksheet/gui/worksheet_window.h"

namespace {
// A panel command acts on the active worksheet; with none it does nothing.
void onActiveWorksheet(void (WorksheetWindow::*command)())
{
    if (WorksheetWindow* worksheet = activeWorksheet())
        (worksheet->*command)();
}
}

void registerWorksheetCommands(QObject* context)
{
    CommandHub& hub = commandHub();
    hub.registerHandler("Open1Click", [] { OpenWorksheetDialog::create(); }, context);
    hub.registerHandler("SpeedButton3Click", [] { onActiveWorksheet(&WorksheetWindow::save); }, context);
    // The worksheet is tested first, so requirePrinter() is not called when there is nothing to
    // print.
    hub.registerHandler("SpeedButton7Click", [] {
        WorksheetWindow* worksheet = activeWorksheet();
        if (worksheet && requirePrinter())
            worksheet->printUsedArea();
    }, context);
    // These handlers need not ask whether a cell is being edited; the window's methods decide
    // that.
    hub.registerHandler("SpeedButton2Click", [] { onActiveWorksheet(&WorksheetWindow::cut); }, context);
    hub.registerHandler("SpeedButton6Click", [] { onActiveWorksheet(&WorksheetWindow::copy); }, context);
    hub.registerHandler("SpeedButton5Click", [] { onActiveWorksheet(&WorksheetWindow::paste); }, context);
    hub.registerHandler("SpeedButton75Click", [] { onActiveWorksheet(&WorksheetWindow::addRows); }, context);
    hub.registerHandler("SpeedButton76Click", [] { onActiveWorksheet(&WorksheetWindow::deleteRows); }, context);
    hub.registerHandler("SpeedButton77Click", [] { onActiveWorksheet(&WorksheetWindow::addColumn); }, context);
    hub.registerHandler("SpeedButton78Click", [] { onActiveWorksheet(&WorksheetWindow::deleteColumn); }, context);
}
