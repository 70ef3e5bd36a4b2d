/*
 * Ties a ChartModel to Qt: the model's requests arrive through the ChartHost methods, and the
 * widget answers by redrawing, printing, copying or opening a dialog. Screen, image and print all
 * take their extent from drawingSize() and scroll(), so they show the same part of the chart.
 * Clicks are resolved against currentGeometry(), which uses the same two values. The scroll bar
 * itself holds the scroll position, so updateScrollBar() has to follow a change of model or size.
 */
#include "graphs/gui/chart_widget.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <cmath>

#include "common/command_error.h"
#include "common/gui/shared_printer.h"
#include "graphs/gui/chart_dialogs.h"
#include "graphs/gui/chart_painter.h"

namespace {

// Identifiers of the popup menus' items: each registered menu gets its own
// block, as the platform numbers menu commands.
int nextMenuBase()
{
    // Bases run 100, 200 and so on up to 30000, then start again at 100. A block has room for 100
    // unnumbered entries before it meets the next one.
    static int next = 100;
    int base = next;
    next = next >= 30000 ? 100 : next + 100;
    return base;
}

}  // namespace

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName("ChartFX1");
    setAccessibleName("Chart");
    // Qt then does not clear the background before a paint, so paintChart() has to cover the whole
    // drawing area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    scrollBar_ = new QScrollBar(Qt::Horizontal, this);
    scrollBar_->setObjectName("ChartScrollBar");
    scrollBar_->setAccessibleName("Chart scroll bar");
    scrollBar_->hide();
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this] { update(); });
    model_.setHost(this);
}

ChartWidget::~ChartWidget()
{
    // model_ is destroyed after this body, when the widget can no longer answer as its host.
    model_.setHost(nullptr);
}

QSizeF ChartWidget::drawingSize() const
{
    double barHeight = scrollBar_->isVisible() ? scrollBar_->sizeHint().height() : 0;
    return QSizeF(std::max(1, width()), std::max(1.0, height() - barHeight));
}

double ChartWidget::scroll() const
{
    return scrollBar_->isVisible() ? scrollBar_->value() : 0;
}

ChartGeometry ChartWidget::currentGeometry() const
{
    return chartGeometry(model_, drawingSize(), scroll());
}

void ChartWidget::updateScrollBar()
{
    if (updatingScrollBar_)
        return;
    updatingScrollBar_ = true;
    // The bar only takes height, and the horizontal extent does not depend
    // on the height, so whether it shows is known before it is placed.
    int barHeight = scrollBar_->sizeHint().height();
    QSizeF size(width(), std::max(1, height() - barHeight));
    ChartGeometry g = chartGeometry(model_, size, scrollBar_->value());
    bool needed = g.maxScroll >= 1;
    if (needed) {
        // The cap keeps the value within int, whose limit is about 2.147e9. setRange() also pulls
        // a position beyond the new maximum back to it.
        int maximum = static_cast<int>(std::min(g.maxScroll, 2.0e9));
        scrollBar_->setRange(0, maximum);
        scrollBar_->setPageStep(std::max(1, static_cast<int>(g.front.width())));
        scrollBar_->setSingleStep(std::max(1, static_cast<int>(std::ceil(g.slot))));
        scrollBar_->setGeometry(0, height() - barHeight, width(), barHeight);
    } else {
        scrollBar_->setValue(0);
    }
    scrollBar_->setVisible(needed);
    updatingScrollBar_ = false;
}

void ChartWidget::chartChanged()
{
    updateScrollBar();
    update();
}

void ChartWidget::resizeEvent(QResizeEvent*)
{
    updateScrollBar();
}

void ChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintChart(painter, model_, drawingSize(), scroll());
}

QImage ChartWidget::renderImage() const
{
    QSizeF size = drawingSize();
    QImage image(size.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintChart(painter, model_, size, scroll());
    return image;
}

void ChartWidget::printOn(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw CommandError("The printer could not be started.");
    QSizeF size = drawingSize();
    // The page is in printer pixels, the chart in screen pixels. A page of 4800 by 6400 and a
    // chart of 800 by 600 give min(6, 10.67) = 6, a print of 4800 by 3600 from the top left.
    QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    page.moveTo(0, 0);
    double scale = std::min(page.width() / size.width(), page.height() / size.height());
    painter.scale(scale, scale);
    paintChart(painter, model_, size, scroll());
    painter.end();
}

void ChartWidget::printChart()
{
    if (!requirePrinter())
        return;
    printOn(sharedPrinter());
}

void ChartWidget::copyChartBitmap()
{
    QApplication::clipboard()->setImage(renderImage());
}

void ChartWidget::runChartDialog(ChartDialog dialog)
{
    ::runChartDialog(this, model_, dialog);
}

void ChartWidget::setPopupMenu(QMenu* menu)
{
    popup_ = menu;
    popupBase_ = menu ? nextMenuBase() : 0;
    model_.setPopupMenuHandle(3, reinterpret_cast<std::intptr_t>(menu));
}

QMenu* ChartWidget::popupMenu() const
{
    // The menu is not owned here: popup_ turns null when it is deleted, and a different handle in
    // the model withdraws it.
    if (!popup_ || model_.popupMenuHandle() != reinterpret_cast<std::intptr_t>(popup_.data()))
        return nullptr;
    return popup_;
}

int ChartWidget::menuItemId(const QAction* item) const
{
    QMenu* menu = popupMenu();
    if (!menu)
        return -1;
    int index = static_cast<int>(menu->actions().indexOf(const_cast<QAction*>(item)));
    if (index < 0)
        return -1;
    // A menu that numbers its items itself keeps its numbers.
    bool numbered = false;
    int id = item->data().toInt(&numbered);
    return numbered ? id : popupBase_ + index;
}

std::optional<ChartHit> ChartWidget::hitAt(QPointF position) const
{
    return hitTest(model_, currentGeometry(), position.x(), position.y());
}

bool ChartWidget::popupAt(QPoint position)
{
    QMenu* menu = popupMenu();
    if (!menu)
        return false;
    std::optional<ChartHit> hit = hitAt(position);
    if (!hit)
        return false;
    // exec() runs its own event loop, in which this widget may be deleted, so self is tested
    // before a member is touched. The hit was taken earlier, so the signal names the point under
    // the right click.
    QPointer<ChartWidget> self(this);
    QAction* chosen = menu->exec(mapToGlobal(position));
    if (!self || !chosen)
        return true;
    int id = menuItemId(chosen);
    if (id >= 0)
        emit menuChosen(id, hit->series, hit->point);
    return true;
}

void ChartWidget::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Mouse)
        popupAt(event->pos());
}

void ChartWidget::mousePressEvent(QMouseEvent* event)
{
    // A click on a swatch of the palette bar picks that series' colour.
    ChartGeometry g = currentGeometry();
    QPointF at = event->position();
    if (event->button() != Qt::LeftButton || !model_.paletteBar() || at.y() >= g.paletteBar.bottom) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Swatches are 18 pixels wide from x = 4: x = 45 gives 41 / 18, series 2. The cast rounds
    // towards zero, so x = 1 would give 0 too; hence the separate test for x < 4.
    int series = static_cast<int>((at.x() - 4) / 18);
    if (at.x() < 4 || series >= std::min(g.series, 16))
        return;
    QColor colour = QColorDialog::getColor(seriesColour(model_, series), this, "Series Colour");
    if (colour.isValid())
        model_.setSeriesColor(series, colour.rgb() & 0xFFFFFF);
}
