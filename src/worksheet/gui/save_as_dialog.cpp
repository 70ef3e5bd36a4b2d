/*
 * Settles a file name for one worksheet and has the worksheet save itself under it, with each
 * refusal leaving the dialog open for another try.
 */
#include "worksheet/gui/save_as_dialog.h"

#include <QLineEdit>
#include <filesystem>

#include "common/message_boxes.h"
#include "worksheet/gui/worksheet_window.h"
#include "worksheet/worksheet_file.h"

namespace {
QPointer<SaveAsDialog> newest;
}

SaveAsDialog::SaveAsDialog(WorksheetWindow* worksheet)
    : FileDialog("SaveAsD", "Save As", {485, 285}), worksheet_(worksheet)
{
    edit()->setText(worksheet->fileName());
}

SaveAsDialog* SaveAsDialog::create(WorksheetWindow* worksheet)
{
    newest = new SaveAsDialog(worksheet);
    newest->show();
    newest->activateWindow();
    return newest;
}

SaveAsDialog* SaveAsDialog::latest() { return newest; }

QString SaveAsDialog::withExtension(const QString& name, const QString& mask)
{
    const qsizetype lastSeparator = name.lastIndexOf('/');
    // Only the part after the last slash counts, so the dot in "a.b/data" is no extension.
    if (name.indexOf('.', lastSeparator + 1) >= 0)
        return name;
    // Takes four characters after the mask's first: "*.txt" turns "data" into "data.txt".
    return name + mask.mid(1, 4);
}

void SaveAsDialog::ok()
{
    const QString typed = edit()->text();
    const QString name = withExtension(typed, mask());
    edit()->setText(name);
    const std::string path = resolve(name);
    // Nothing typed before the extension: no name at all.
    const bool noName = typed.isEmpty() || typed.endsWith('/');
    std::error_code error;
    // With an error code, exists() returns false instead of throwing, so a path it cannot examine
    // goes on to the creation test.
    if (noName || !std::filesystem::exists(path, error)) {
        if (noName || !canCreateFile(path)) {
            messageBoxes().error("File Name: " + name.toStdString() + " Is An Invalid File Name");
            return;
        }
    } else if (!messageBoxes().warn("File " + name.toStdString() + " Exists, Overwrite?")) {
        return;
    }
    // Null if the worksheet was destroyed while the dialog was open; then there is nothing to
    // save.
    if (worksheet_)
        worksheet_->saveTo(path, name);
    closeDialog();
}
