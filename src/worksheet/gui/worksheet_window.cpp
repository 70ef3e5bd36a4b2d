#include "worksheet/gui/worksheet_window.h"

#include "app/gui/child_kinds.h"

WorksheetWindow::WorksheetWindow(QWidget* parent) : MdiChild(worksheetKind(), parent) { setDesignSize(QSize(461, 352)); }
