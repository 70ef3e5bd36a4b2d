#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "graphs/chart_layout.h"
#include "graphs/chart_model.h"

class QMenu;
class QPrinter;
class QScrollBar;

// The chart control of every graph window: draws its model, scrolls a
// zoomed chart, runs the model's dialogs, prints, copies, and offers a
// registered popup menu on a right click.
class ChartWidget : public QWidget, public ChartHost {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget* parent = nullptr);
    ~ChartWidget() override;

    ChartModel& model() { return model_; }
    const ChartModel& model() const { return model_; }
    QScrollBar* scrollBar() const { return scrollBar_; }

    // Registers the popup menu (PopupMenuHandle [3]). An item's identifier
    // is its int data, or else consecutive in menu order, separators included.
    void setPopupMenu(QMenu* menu);
    QMenu* popupMenu() const;
    // The identifier of one item of the registered menu, -1 for another.
    int menuItemId(const QAction* item) const;

    // The geometry of the chart as it shows now, and its nearest point.
    ChartGeometry currentGeometry() const;
    std::optional<ChartHit> hitAt(QPointF position) const;
    // Hit-tests at the position, shows the popup menu there and delivers the
    // chosen item with the series and point; false when nothing was offered.
    bool popupAt(QPoint position);

    // The chart drawn at its current size, scroll position included.
    QImage renderImage() const;
    // One page through the printer; the chart keeps its proportions.
    void printOn(QPrinter& printer) const;

    // ChartHost
    void chartChanged() override;
    void runChartDialog(ChartDialog dialog) override;
    void printChart() override;
    void copyChartBitmap() override;

signals:
    // OnMenu: an item of the popup menu was chosen over that series and point.
    void menuChosen(int itemId, int series, int point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QSizeF drawingSize() const;
    double scroll() const;
    void updateScrollBar();

    ChartModel model_;
    QScrollBar* scrollBar_ = nullptr;
    QPointer<QMenu> popup_;
    int popupBase_ = 0;
    bool updatingScrollBar_ = false;
};
