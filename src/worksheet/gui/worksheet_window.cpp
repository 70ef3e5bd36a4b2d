#include "worksheet/gui/worksheet_window.h"

namespace {
const ChildKind kWorksheetKind{worksheetMenu(), worksheetActivationRow(), worksheetDeactivationRow()};
}

WorksheetWindow::WorksheetWindow(QWidget* parent) : MdiChild(kWorksheetKind, parent) { resize(461, 352); }
