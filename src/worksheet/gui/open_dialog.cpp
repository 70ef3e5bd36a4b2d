/*
 * Resolves the typed name, opens that file and reads it into a new worksheet, closing the dialog
 * last.
 */
#include "worksheet/gui/open_dialog.h"

#include <QLineEdit>
#include <QPointer>

#include "app/gui/shell.h"
#include "common/message_boxes.h"
#include "worksheet/gui/worksheet_window.h"
#include "worksheet/worksheet_file.h"

namespace {
// A QPointer turns null when its dialog is destroyed, so latest() cannot return a dangling
// pointer.
QPointer<OpenWorksheetDialog> newest;
}

OpenWorksheetDialog::OpenWorksheetDialog() : FileDialog("OpenD", "Open WorkSheet", {486, 285}) {}

OpenWorksheetDialog* OpenWorksheetDialog::create()
{
    newest = new OpenWorksheetDialog;
    newest->show();
    newest->activateWindow();
    return newest;
}

OpenWorksheetDialog* OpenWorksheetDialog::latest() { return newest; }

void OpenWorksheetDialog::ok()
{
    const QString name = edit()->text();
    const std::string path = resolve(name);
    auto input = WorksheetInput::open(path);
    // The open comes before the new worksheet, so a failure leaves no empty window and the dialog
    // stays up.
    if (!input) {
        messageBoxes().error("File " + name.toStdString() + " Not Found");
        return;
    }
    WorksheetWindow* worksheet = newWorksheet();
    worksheet->readFile(*input, name, path);
    closeDialog();
}
