#pragma once

#include <QPointer>

#include "worksheet/gui/file_dialog.h"

class WorksheetWindow;

// The Save As dialog SaveAsD for one worksheet: OK saves it under the name
// typed, after the extension rule, the name test and the overwrite question.
class SaveAsDialog : public FileDialog {
    Q_OBJECT
public:
    static SaveAsDialog* create(WorksheetWindow* worksheet);
    static SaveAsDialog* latest();

    // The name with the chosen filter's extension when it has none.
    static QString withExtension(const QString& name, const QString& mask);

protected:
    void ok() override;

private:
    explicit SaveAsDialog(WorksheetWindow* worksheet);

    QPointer<WorksheetWindow> worksheet_;
};
