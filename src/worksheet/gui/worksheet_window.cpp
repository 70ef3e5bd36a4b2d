#include "worksheet/gui/worksheet_window.h"

#include <QMenuBar>

WorksheetWindow::WorksheetWindow(QWidget* parent) : MdiChild(parent), menu_(new QMenuBar(this)) {}
