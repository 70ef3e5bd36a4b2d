/*
 * Keeps one chart stretched over an MDI child and answers that child's Print and Copy menu
 * commands. Both commands look up the active window of the kind when they run instead of acting on
 * the window that registered them. A Plot Graph window also owns an inspection popup, which
 * receives the chart's menu events and hears of every activation change.
 */
#include "graphs/gui/graph_window.h"

#include <QPrintDialog>
#include <QPrinter>
#include <map>

#include "app/gui/shell.h"
#include "common/command_error.h"
#include "common/gui/command_guard.h"
#include "common/gui/shared_printer.h"
#include "graphs/graph_kinds.h"
#include "graphs/gui/chart_widget.h"
#include "graphs/gui/graph_openers.h"
#include "graphs/gui/inspection_popup.h"
#include "results/gui/results_sheet.h"

namespace {

// The table is built on the first call and never changed, so the returned references stay valid. A
// kind outside graphListKinds makes at() throw, hence callers pass the list kind, not the opener's
// kind.
const ChildKind& childKindOf(GraphKind listKind)
{
    static std::map<GraphKind, ChildKind> kinds = [] {
        std::map<GraphKind, ChildKind> all;
        for (GraphKind k : graphListKinds)
            all.emplace(k, ChildKind{graphMenu(k), graphActivationRow(k), graphDeactivationRow(k)});
        return all;
    }();
    return kinds.at(listKind);
}

int askCopies(QWidget* parent)
{
    QPrintDialog dialog(&sharedPrinter(), parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    // Every copy is a job of its own.
    int copies = sharedPrinter().copyCount();
    // printFromMenu repeats the job itself: with 3 left in the shared printer, three jobs of three
    // copies could come out.
    sharedPrinter().setCopyCount(1);
    return copies;
}

GraphWindow::CopiesQuestion& copiesQuestion()
{
    static GraphWindow::CopiesQuestion question = askCopies;
    return question;
}

bool hasPrintDialog(GraphKind listKind)
{
    return listKind == GraphKind::PartialAutoCorrelation || listKind == GraphKind::PlotGraph;
}

}  // namespace

// The list kind is worked out twice because the base class is constructed before listKind_ has a
// value.
GraphWindow::GraphWindow(GraphKind kind, QWidget* parent)
    : MdiChild(childKindOf(graphKindInfo(kind).listKind), parent), listKind_(graphKindInfo(kind).listKind)
{
    const GraphKindInfo& info = graphKindInfo(kind);
    setObjectName(QString::fromUtf8(info.form.data(), static_cast<int>(info.form.size())));
    chart_ = new ChartWidget(this);
    placeChart();

    setOwnCommand("Print1", [this] { printFromMenu(); });
    if (menuItem("Copy1") && listKind_ != GraphKind::PlotGraph)
        setOwnCommand("Copy1", [kind = listKind_] {
            if (GraphWindow* window = findActiveGraphWindow(kind))
                window->model().copyBitmap();
        });

    // In the other kinds inspection_ stays null, which the activation handlers and inspectionPopup
    // test for.
    if (listKind_ == GraphKind::PlotGraph) {
        inspection_ = new InspectionPopup(this);
        connect(chart_, &ChartWidget::menuChosen, this, [this](int id, int series, int point) {
            runCommand([&] { inspection_->chartMenu(model(), resultsSheet(), id, series, point); });
        });
    }
}

ChartModel& GraphWindow::model()
{
    return chart_->model();
}

// An empty function restores the print dialog, so the stored question can always be called.
void GraphWindow::setCopiesQuestion(CopiesQuestion question)
{
    copiesQuestion() = question ? std::move(question) : CopiesQuestion(askCopies);
}

void GraphWindow::placeChart()
{
    // FormResize: Top, Left, Height, Width, so the chart fills the client area.
    chart_->move(0, 0);
    chart_->resize(width(), height());
}

void GraphWindow::resizeEvent(QResizeEvent* event)
{
    MdiChild::resizeEvent(event);
    placeChart();
}

void GraphWindow::activationRow()
{
    MdiChild::activationRow();
    if (inspection_)
        inspection_->activationChanged();
}

void GraphWindow::deactivationRow()
{
    MdiChild::deactivationRow();
    if (inspection_)
        inspection_->activationChanged();
}

// Kinds without a dialog print one copy and skip the printer check. A cancelled dialog gives 0
// copies, so the loop at the end does nothing.
void GraphWindow::printFromMenu()
{
    int copies = 1;
    if (hasPrintDialog(listKind_)) {
        if (!requirePrinter())
            return;
        copies = copiesQuestion()(this);
    }
    GraphWindow* window = findActiveGraphWindow(listKind_);
    if (!window)
        return;
    for (int copy = 1; copy <= copies; ++copy)
        window->model().printChart();
}

// Throws for any window that is not a Plot Graph; the popup stays owned by its window.
InspectionPopup& inspectionPopup(GraphWindow& window)
{
    if (!window.inspection())
        throw CommandError("The window has no inspection menu.");
    return *window.inspection();
}
