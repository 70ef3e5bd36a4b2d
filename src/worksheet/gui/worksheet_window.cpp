#include "worksheet/gui/worksheet_window.h"

#include "app/gui/child_kinds.h"

WorksheetWindow::WorksheetWindow(QWidget* parent) : MdiChild(worksheetKind(), parent) { resize(461, 352); }
