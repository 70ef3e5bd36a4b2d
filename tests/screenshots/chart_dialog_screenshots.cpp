#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include "app/gui/main_frame.h"
#include "graphs/gui/chart_dialogs.h"
#include "graphs/gui/graph_openers.h"
#include "graphs/gui/graph_window.h"
#include "screenshots.h"

namespace {
// The chart's own modal dialog as it shows over a regression graph, taken
// once it is up and then cancelled.
QWidget* chartDialogShot(MainFrame& frame, ChartDialog which)
{
    GraphWindow* window = openGraphWindow(GraphKind::Regression, "Lynx trapped");
    QPixmap shot;
    QTimer::singleShot(100, [&shot] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shot = dialog->grab();
            dialog->reject();
        }
    });
    runChartDialog(window, graphChart(*window), which);
    // The frame owns the picture, so it goes with the frame.
    auto* label = new QLabel(&frame);
    label->hide();
    label->setPixmap(shot);
    label->resize(shot.size());
    return label;
}

const struct {
    const char* name;
    ChartDialog dialog;
} chartDialogShots[] = {
    {"chart_dialog_options", ChartDialog::Options},
    {"chart_dialog_titles", ChartDialog::Titles},
    {"chart_dialog_top_title", ChartDialog::TopTitle},
    {"chart_dialog_x_legend", ChartDialog::XLegend},
};

bool registerAll()
{
    for (const auto& shot : chartDialogShots)
        new ScreenshotRender(shot.name, [which = shot.dialog](MainFrame& frame) { return chartDialogShot(frame, which); });
    return true;
}

const bool registered = registerAll();
}  // namespace
