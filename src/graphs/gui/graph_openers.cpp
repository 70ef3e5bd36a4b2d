/*
 * Opens graph windows and finds them again. A GraphKind leads through graphKindInfo() to a
 * listKind, which picks the WindowList; kinds with the same listKind share a list, its numbering
 * and its Current entry. Opening and looking up both go through graphWindowList(), so a window is
 * searched for where it was registered.
 */
#include "graphs/gui/graph_openers.h"

#include <QMdiSubWindow>

#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/gui/design_scale.h"
#include "graphs/chart_model.h"
#include "graphs/graph_kinds.h"
#include "graphs/gui/chart_widget.h"
#include "graphs/gui/graph_window.h"
#include "graphs/gui/inspection_popup.h"

GraphWindow* openGraphWindow(GraphKind kind, const std::string& variableLabel)
{
    const GraphKindInfo& info = graphKindInfo(kind);
    WindowList& list = graphWindowList(kind);
    auto* window = new GraphWindow(kind);
    window->setDesignSize(QSize(info.width, info.height));
    // Shown as the active child, numbered, captioned and appended (Current).
    openNumberedWindow(list, window, QString::fromUtf8(info.captionPrefix.data(),
                                                       static_cast<int>(info.captionPrefix.size())));
    // The frame is looked up after openNumberedWindow(), which shows the window. The position is
    // used as stored; the size goes through scaledSize().
    if (QMdiSubWindow* frame = window->subWindow())
        frame->setGeometry(QRect(QPoint(info.left, info.top), scaledSize(QSize(info.width, info.height))));
    // The new window is the active child, so the lookup leaves Current on it.
    findActiveGraphWindow(kind);
    // Has to follow the frame's geometry, as the chart takes the window's resulting size.
    window->chart()->setGeometry(0, 0, window->width(), window->height());
    applyOpenerSettings(kind, window->model(), variableLabel);
    if (window->inspection())
        window->chart()->setPopupMenu(window->inspection());
    return window;
}

GraphWindow* createRegressionGraph(const std::string& variableLabel)
{
    return openGraphWindow(GraphKind::Regression, variableLabel);
}

GraphWindow* createAmpGraph(const std::string& variableLabel)
{
    return openGraphWindow(GraphKind::Amplitude, variableLabel);
}

GraphWindow* createACGraph() { return openGraphWindow(GraphKind::AutoCorrelation); }
GraphWindow* createSpectralGraph() { return openGraphWindow(GraphKind::SpectralDensity); }
GraphWindow* createCCGraph() { return openGraphWindow(GraphKind::CrossCorrelation); }
GraphWindow* createPACGraph() { return openGraphWindow(GraphKind::PartialAutoCorrelation); }
GraphWindow* createACTestGraph() { return openGraphWindow(GraphKind::AutoCorrelationTest); }
GraphWindow* createPACTestGraph() { return openGraphWindow(GraphKind::PartialAutoCorrelationTest); }
GraphWindow* createGRGraph() { return openGraphWindow(GraphKind::PlotGraph); }

ChartModel& graphChart(GraphWindow& window)
{
    return window.model();
}

void showGraphWindow(GraphWindow& window)
{
    mainFrame().activateChild(&window);
}

WindowList& graphWindowList(GraphKind kind)
{
    WindowLists& lists = windowLists();
    // The switch is on the listKind, not on the kind passed in. A listKind without a case of its
    // own ends in the amplitude list, so a new list needs a case here.
    switch (graphKindInfo(kind).listKind) {
    case GraphKind::Regression: return lists.regressionGraph;
    case GraphKind::AutoCorrelation: return lists.acGraph;
    case GraphKind::CrossCorrelation: return lists.ccGraph;
    case GraphKind::PartialAutoCorrelation: return lists.pacGraph;
    case GraphKind::AutoCorrelationTest: return lists.acTestGraph;
    case GraphKind::PartialAutoCorrelationTest: return lists.pacTestGraph;
    case GraphKind::PlotGraph: return lists.grGraph;
    default: return lists.ampGraph;
    }
}

GraphWindow* findActiveGraphWindow(GraphKind kind)
{
    // All kinds share one class: a window of another kind never matches,
    // even when it carries the same number.
    auto* active = qobject_cast<GraphWindow*>(mainFrame().activeChild());
    // Comparing listKind lets a spectral density window answer for AutoCorrelation, since the two
    // share a list. qobject_cast has already turned a child of another class into null.
    if (active && active->listKind() != graphKindInfo(kind).listKind)
        active = nullptr;
    // Callers also use this call for its effect on the list's Current. The cast below relies on
    // these lists holding GraphWindow objects and nothing else.
    WindowNode* node = graphWindowList(kind).findActiveWindow(active);
    return node ? static_cast<GraphWindow*>(node->window) : nullptr;
}
