#pragma once

#include "worksheet/gui/file_dialog.h"

// The Open WorkSheet dialog OpenD: OK (or a double-click in the file list)
// reads the named file into a new worksheet.
class OpenWorksheetDialog : public FileDialog {
    Q_OBJECT
public:
    // Makes a new dialog, the newest instance, and shows it.
    static OpenWorksheetDialog* create();
    // The newest instance, nullptr before the first.
    static OpenWorksheetDialog* latest();

protected:
    void ok() override;
    void fileDoubleClicked() override { ok(); }

private:
    OpenWorksheetDialog();
};
