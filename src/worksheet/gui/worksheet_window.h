#pragma once

#include <QString>

#include "app/gui/mdi_child.h"
#include "worksheet/grid_store.h"

// A worksheet: one grid of text cells shown in an MDI child.
class WorksheetWindow : public MdiChild {
    Q_OBJECT
public:
    explicit WorksheetWindow(QWidget* parent = nullptr);

    GridStore& grid() { return grid_; }

private:
    GridStore grid_;
};
