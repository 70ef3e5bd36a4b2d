#pragma once

#include <functional>

#include "app/gui/mdi_child.h"
#include "common/workbench.h"

class ChartModel;
class ChartWidget;
class InspectionPopup;

// A graph window of one of the eight kinds: an MDI child that shows one
// chart, ChartFX1, always filling its client area.
class GraphWindow : public MdiChild {
    Q_OBJECT
public:
    // `kind` as its opener names it; spectral density and trend in amplitude
    // windows are autocorrelation and amplitude windows.
    explicit GraphWindow(GraphKind kind, QWidget* parent = nullptr);

    // The kind whose list, panel and popup the window uses.
    GraphKind listKind() const { return listKind_; }
    ChartWidget* chart() const { return chart_; }
    ChartModel& model();
    // PopupMenu1 of a Plot Graph window, nullptr in the other kinds.
    InspectionPopup* inspection() const { return inspection_; }

    // How File, Print asks for the copies in the kinds with a print dialog:
    // the number of copies, 0 when cancelled. Tests answer it.
    using CopiesQuestion = std::function<int(QWidget* parent)>;
    static void setCopiesQuestion(CopiesQuestion question);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void activationRow() override;
    void deactivationRow() override;

private:
    void printFromMenu();
    void placeChart();

    GraphKind listKind_;
    ChartWidget* chart_;
    InspectionPopup* inspection_ = nullptr;
};

// PopupMenu1 of a Plot Graph window.
InspectionPopup& inspectionPopup(GraphWindow& window);
