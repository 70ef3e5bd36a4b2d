/*
 * Paints a ChartModel with QPainter. paintChart has chartGeometry lay the chart out once and hands
 * the result to the drawing helpers, so axes, labels and series share the same coordinates. The
 * order is the stacking order: background, palette bar, plot walls, axes with their grid, the
 * series from back to front, then the frame lines and titles. Helpers set the pen and brush they
 * need, and nothing is kept between two paints. seriesColour and chartQFont hold the rules for a
 * chart's own colours and fonts against the defaults.
 */
#include "graphs/gui/chart_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>

#include "graphs/chart_model.h"

namespace {

const QColor background(0xC0, 0xC0, 0xC0);  // silver
const QColor wall3D(0xFF, 0xFF, 0xFF);      // white
const QColor floor3D(0xE0, 0xE0, 0xE0);

// The entries need no alpha byte, since QColor built from a QRgb is opaque.
constexpr std::array<QRgb, 16> palette = {
    0x1F4FD0, 0xD02020, 0x108010, 0xC000C0, 0x008B8B, 0xB06000, 0x000080, 0x808000,
    0x800000, 0x4080FF, 0xFF7000, 0x00A060, 0x8040C0, 0x505050, 0x00B0B0, 0xC09000,
};

// The default text heights, used when a chart font has size 0.
constexpr int axisPixels = 11;
constexpr int titlePixels = 13;
constexpr double maxPenWidth = 48;  // wider pens only blot the chart out

QFont axisFont(const ChartModel& chart, bool xAxis)
{
    return chartQFont(xAxis ? chart.xLegendFont() : chart.yLegendFont(), axisPixels);
}

QFont titleFont(const ChartModel& chart, ChartTitle title)
{
    // Without settings of its own the top title is 15 pixels and bold, the others 13 pixels and
    // regular.
    return chartQFont(chart.titleFont(title), title == ChartTitle::Top ? titlePixels + 2 : titlePixels,
                      title == ChartTitle::Top);
}

QPen seriesPen(const ChartModel& chart, int series)
{
    QPen pen(seriesColour(chart, series));
    // The clamp also catches negative widths: -3 becomes 0 and 1000 becomes 48.
    pen.setWidthF(std::clamp<double>(chart.lineWidth(), 0, maxPenWidth));  // 0: a hairline
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Draws with the pen and brush the caller has set. The shapes repeat after six series, so series 7
// gets the circle of series 1; the cross in the last case is made of lines and ignores the brush.
void drawMarker(QPainter& p, QPointF at, int series)
{
    const double r = 3.5;
    switch (series % 6) {
    case 0: p.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r)); break;
    case 1: p.drawEllipse(at, r, r); break;
    case 2: p.drawPolygon(QPolygonF({at + QPointF(0, -r), at + QPointF(r, r), at + QPointF(-r, r)})); break;
    case 3:
        p.drawPolygon(QPolygonF({at + QPointF(0, -r), at + QPointF(r, 0), at + QPointF(0, r), at + QPointF(-r, 0)}));
        break;
    case 4: p.drawPolygon(QPolygonF({at + QPointF(0, r), at + QPointF(r, -r), at + QPointF(-r, -r)})); break;
    default:
        p.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
        p.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
        break;
    }
}

bool showsMarkers(const ChartModel& chart, const ChartGeometry& g, SeriesStyle style)
{
    bool lineLike = style == SeriesStyle::Line || style == SeriesStyle::Spline || style == SeriesStyle::DashedLine;
    bool wanted = chart.chartType() == ChartKindCode::Mixed || chart.chartType() == ChartKindCode::Line ||
                  chart.chartType() == ChartKindCode::Spline;
    // A marker is 7 pixels wide, so with narrower slots neighbouring markers would run together.
    return lineLike && wanted && g.slot >= 7;
}

QPolygonF pointsOf(const ChartModel& chart, const ChartGeometry& g, int series)
{
    QPolygonF points;
    const std::vector<float>& values = chart.seriesValues(series);
    // Both ends of the visible range are included. With lastVisible one below firstVisible the
    // result is empty, which drawSeries checks for.
    points.reserve(g.lastVisible - g.firstVisible + 1);
    for (int p = g.firstVisible; p <= g.lastVisible; ++p)
        points << QPointF(g.x(p, series), g.y(values[static_cast<std::size_t>(p)], series));
    return points;
}

// The outline of a dense series: each pixel column from its first value over
// its extremes to its last.
QPolygonF reducedOutline(const ChartModel& chart, const ChartGeometry& g, int series)
{
    QPolygonF outline;
    for (const ChartColumn& c : reduceSeries(chart, g, series)) {
        outline << QPointF(c.x, g.y(c.first, series));
        if (c.min != c.max) {
            // The extremes are visited in the direction of travel, which avoids needless doubling
            // back. A column with first 2, min 1, max 9, last 5 gives 2, 1, 9, 5; one that falls
            // from 5 to 2 gives 5, 9, 1, 2.
            bool rising = c.last >= c.first;
            outline << QPointF(c.x, g.y(rising ? c.min : c.max, series));
            outline << QPointF(c.x, g.y(rising ? c.max : c.min, series));
        }
        outline << QPointF(c.x, g.y(c.last, series));
    }
    return outline;
}

QPainterPath splinePath(const QPolygonF& pts)
{
    QPainterPath path;
    if (pts.isEmpty())
        return path;
    path.moveTo(pts[0]);
    // A cubic piece for each pair of neighbours, passing through both. The control points lie a
    // sixth of the way along the chord between the points on either side: for x = 0, 6, 12, 18 the
    // middle piece has its controls at 6 + 12/6 = 8 and 12 - 12/6 = 10. At the ends the missing
    // neighbour is replaced by the end point itself.
    for (int i = 0; i + 1 < pts.size(); ++i) {
        QPointF p0 = pts[std::max(0, i - 1)], p1 = pts[i], p2 = pts[i + 1];
        QPointF p3 = pts[std::min<int>(pts.size() - 1, i + 2)];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    return path;
}

void drawBars(QPainter& p, const ChartModel& chart, const ChartGeometry& g, int series)
{
    QColor colour = seriesColour(chart, series);
    double base = g.y(g.baseValue(), series);
    // Too many points for separate bars: each column becomes one hairline that covers its values
    // and reaches the base. With base 0, values from 3 to 8 draw 0 to 8, and values from -6 to -2
    // draw -6 to 0. The 3-D faces are left out here.
    if (needsReduction(g)) {
        p.setPen(QPen(colour, 0));
        for (const ChartColumn& c : reduceSeries(chart, g, series)) {
            double top = g.y(std::max<double>(c.max, g.baseValue()), series);
            double bottom = g.y(std::min<double>(c.min, g.baseValue()), series);
            p.drawLine(QPointF(c.x, top), QPointF(c.x, bottom));
        }
        return;
    }
    bool threeD = chart.chart3D();
    // Bars are upright rectangles: unsmoothed and at least a pixel wide, a
    // crowded chart keeps its colours instead of fading to grey.
    double width = std::max(1.0, g.barWidth);
    // Keeps the smoothing setting, pen and brushes chosen here from leaking into the next series.
    p.save();
    // The slanted edges of 3-D bars still need smoothing.
    p.setRenderHint(QPainter::Antialiasing, threeD);
    const std::vector<float>& values = chart.seriesValues(series);
    // A narrow bar is all outline: it keeps its own colour instead.
    if (width >= 5)
        p.setPen(QPen(colour.darker(160), 0));
    else
        p.setPen(Qt::NoPen);
    // The brushes and the depth are the same for every bar of the series.
    const QBrush front(colour), top3D(colour.lighter(130)), side3D(colour.darker(130));
    // Uses 80% of a layer's depth, leaving a gap before the next series. Screen y grows downwards,
    // so going back means a negative y.
    const QPointF depth(g.depthX * 0.8, -g.depthY * 0.8);
    p.setBrush(front);
    for (int i = g.firstVisible; i <= g.lastVisible; ++i) {
        double centre = g.x(i, series);
        double left = centre - width / 2;
        double top = g.y(values[static_cast<std::size_t>(i)], series);
        // Values below the base put top under base on the screen; min and max keep the rectangle
        // upright either way.
        QRectF bar(QPointF(left, std::min(top, base)), QPointF(left + width, std::max(top, base)));
        if (!threeD) {
            p.drawRect(bar);
            continue;
        }
        // The previous bar left the side brush set, so the front brush has to be chosen again.
        p.setBrush(front);
        p.drawRect(bar);
        p.setBrush(top3D);
        p.drawPolygon(QPolygonF({bar.topLeft(), bar.topLeft() + depth, bar.topRight() + depth, bar.topRight()}));
        p.setBrush(side3D);
        p.drawPolygon(
            QPolygonF({bar.topRight(), bar.topRight() + depth, bar.bottomRight() + depth, bar.bottomRight()}));
    }
    p.restore();
}

void drawSeries(QPainter& p, const ChartModel& chart, const ChartGeometry& g, int series)
{
    SeriesStyle style = seriesStyle(chart, series);
    if (style == SeriesStyle::Bar) {
        drawBars(p, chart, g, series);
        return;
    }
    QColor colour = seriesColour(chart, series);
    bool dense = needsReduction(g);
    // line serves the path, the ends of the filled area and the marker positions.
    QPolygonF line = dense ? reducedOutline(chart, g, series) : pointsOf(chart, g, series);
    if (line.isEmpty())
        return;
    QPainterPath path;
    // A reduced outline has several points at the same x, so it is joined with straight lines even
    // for a spline.
    if (style == SeriesStyle::Spline && !dense)
        path = splinePath(line);
    else
        path.addPolygon(line);

    if (style == SeriesStyle::Area || chart.chart3D()) {
        double base = g.y(g.baseValue(), series);
        QPainterPath filled = path;
        // Down from the last point to the base, back below the first point and closed: the outline
        // of the area fill.
        filled.lineTo(line.last().x(), base);
        filled.lineTo(line.first().x(), base);
        filled.closeSubpath();
        if (chart.chart3D()) {
            // A ribbon: the series' band seen from above, then its front face.
            QPainterPath back = path.translated(g.depthX * 0.8, -g.depthY * 0.8);
            p.setPen(QPen(colour.darker(140), 0));
            p.setBrush(colour.lighter(150));
            QPainterPath band = path;
            // The far edge is reversed so that the outline runs forward along the front and back
            // along the rear; joined in the same direction, the sides of the ribbon would cross.
            band.connectPath(back.toReversed());
            band.closeSubpath();
            p.drawPath(band);
        }
        if (style == SeriesStyle::Area) {
            QColor fill = colour;
            // In a flat chart the fill is translucent, so the grid and the series behind it show
            // through; in 3-D it is opaque.
            fill.setAlpha(chart.chart3D() ? 255 : 170);
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            p.drawPath(filled);
        }
    }
    // drawPath fills open paths too, so a brush left over from the ribbon or area would fill under
    // the line.
    p.setBrush(Qt::NoBrush);
    QPen pen = seriesPen(chart, series);
    if (style == SeriesStyle::DashedLine)
        pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    p.drawPath(path);

    if (showsMarkers(chart, g, style)) {
        p.setPen(QPen(colour.darker(150), 0));
        p.setBrush(colour);
        // The fill is the series colour, with the darker pen set above as its outline.
        for (const QPointF& at : line)
            drawMarker(p, at, series);
    }
}

void drawPlotBackground(QPainter& p, const ChartGeometry& g, bool threeD, int layers)
{
    p.setPen(QPen(Qt::black, 0));
    if (!threeD) {
        p.setBrush(background);
        p.drawRect(QRectF(QPointF(g.front.left, g.front.top), QPointF(g.front.right, g.front.bottom)));
        return;
    }
    // The plot is one layer deep per series: with three series and a depthX of 10 the back wall is
    // shifted 30 pixels to the right, and upwards by three times depthY.
    QPointF depth(g.depthX * layers, -g.depthY * layers);
    QPointF bl(g.front.left, g.front.bottom), br(g.front.right, g.front.bottom), tl(g.front.left, g.front.top);
    p.setBrush(wall3D);
    // The back wall is the front rectangle moved by the depth; the floor and the left wall are the
    // slanted faces that join the two.
    p.drawRect(QRectF(tl + depth, br + depth));
    p.setBrush(floor3D);
    p.drawPolygon(QPolygonF({bl, br, br + depth, bl + depth}));
    p.setBrush(wall3D.darker(108));
    p.drawPolygon(QPolygonF({bl, tl, tl + depth, bl + depth}));
}

void drawValueAxis(QPainter& p, const ChartModel& chart, const ChartGeometry& g, int layers)
{
    p.setFont(axisFont(chart, false));
    QFontMetricsF metrics(p.font());
    QPointF depth(g.depthX * layers, -g.depthY * layers);
    for (double tick : g.scale.ticks) {
        double y = g.y(tick, 0);
        // Bit 1 of the grid value asks for horizontal lines. In 3-D the line follows the walls:
        // back along the left wall, then across the back wall.
        if (chart.grid() & 1) {
            p.setPen(QPen(QColor(0x60, 0x60, 0x60), 0, Qt::DotLine));
            if (chart.chart3D()) {
                p.drawLine(QPointF(g.front.left, y), QPointF(g.front.left, y) + depth);
                p.drawLine(QPointF(g.front.left, y) + depth, QPointF(g.front.right, y) + depth);
            } else {
                p.drawLine(QPointF(g.front.left, y), QPointF(g.front.right, y));
            }
        }
        p.setPen(Qt::black);
        p.drawLine(QPointF(g.front.left - 4, y), QPointF(g.front.left, y));
        QString text = QString::fromStdString(valueAxisText(tick, chart.decimals()));
        // The box is centred on the tick and ends at valueLabelRight, so right-aligned numbers
        // line up beside the axis.
        QRectF box(0, y - metrics.height() / 2, g.valueLabelRight, metrics.height());
        p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
    }
    // The zero line, where the axis shows it inside the plot.
    if (g.scale.lo < 0 && g.scale.hi > 0) {
        // Skipped when zero is an end of the scale, where the line would lie on the edge of the
        // plot.
        double y = g.y(0, 0);
        p.setPen(QPen(Qt::black, 0));
        p.drawLine(QPointF(g.front.left, y), QPointF(g.front.right, y));
    }
}

void drawXLabels(QPainter& p, const ChartModel& chart, const ChartGeometry& g, int layers)
{
    // Without points there is no visible range to measure or label.
    if (g.points <= 0)
        return;
    p.setFont(axisFont(chart, true));
    QFontMetricsF metrics(p.font());
    // The widest of up to 200 labels spread over the visible ones sets the spacing.
    double widest = 0;
    int visible = g.lastVisible - g.firstVisible + 1;
    // Whole-number division: 1000 visible points give a step of 5 and 200 measured labels; below
    // 400 points the step is 1 and every label is measured.
    int sampleStep = std::max(1, visible / 200);
    for (int i = g.firstVisible; i <= g.lastVisible; i += sampleStep)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(chart.pointLabel(i))));
    int step = labelStep(g, widest);
    QPointF depth(g.depthX * layers, -g.depthY * layers);
    // Rounding down to a multiple of the step keeps the labels on the same points while the chart
    // scrolls. With a first visible point of 23 and a step of 10 it starts at 20.
    int first = g.firstVisible - g.firstVisible % step;
    // The wide counter lets the last addition pass the range of int without overflowing.
    for (long long i = first; i <= g.lastVisible; i += step) {
        int point = static_cast<int>(i);
        double x = g.x(point, 0);
        // Drops points outside the plot, such as the one the rounding above may have added on the
        // left; half a pixel allows for rounding at the edges.
        if (x < g.front.left - 0.5 || x > g.front.right + 0.5)
            continue;
        // Bit 2 of the grid value asks for vertical lines, which a 3-D chart shows on the back
        // wall.
        if (chart.grid() & 2) {
            p.setPen(QPen(QColor(0x60, 0x60, 0x60), 0, Qt::DotLine));
            if (chart.chart3D())
                p.drawLine(QPointF(x, g.front.bottom) + depth, QPointF(x, g.front.top) + depth);
            else
                p.drawLine(QPointF(x, g.front.bottom), QPointF(x, g.front.top));
        }
        p.setPen(Qt::black);
        p.drawLine(QPointF(x, g.front.bottom), QPointF(x, g.front.bottom + 3));
        const std::string& label = chart.pointLabel(point);
        if (!label.empty()) {
            // Every box has the width of the widest measured label plus 8, centred on the point,
            // so shorter labels stay centred under their tick.
            QRectF box(x - widest / 2 - 4, g.front.bottom + 4, widest + 8, metrics.height());
            p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(label));
        }
    }
}

void drawTitles(QPainter& p, const ChartModel& chart, const ChartGeometry& g, QSizeF size)
{
    p.setPen(Qt::black);
    auto text = [&](ChartTitle t) { return QString::fromStdString(chart.titleText(t)); };
    if (!text(ChartTitle::Top).isEmpty()) {
        p.setFont(titleFont(chart, ChartTitle::Top));
        // The title is centred in the strip between the palette bar and the plot area, across the
        // whole width of the chart.
        QRectF box(0, g.paletteBar.bottom, size.width(), g.area.top - g.paletteBar.bottom);
        p.drawText(box, Qt::AlignCenter, text(ChartTitle::Top));
    }
    if (!text(ChartTitle::Bottom).isEmpty()) {
        p.setFont(titleFont(chart, ChartTitle::Bottom));
        // The point labels start 4 pixels below the plot; their height plus 6 puts the title under
        // that row.
        double top = g.front.bottom + QFontMetricsF(axisFont(chart, true)).height() + 6;
        p.drawText(QRectF(g.area.left, top, g.area.width(), size.height() - top), Qt::AlignHCenter | Qt::AlignTop,
                   text(ChartTitle::Bottom));
    }
    double middle = (g.front.top + g.front.bottom) / 2;
    if (!text(ChartTitle::Left).isEmpty()) {
        p.setFont(titleFont(chart, ChartTitle::Left));
        p.save();
        // After the turn by -90 degrees, x runs up the screen and y to the right. A box centred on
        // the origin is thus centred on the middle of the plot, and the text reads upwards from 4
        // pixels inside the left edge.
        p.translate(4, middle);
        p.rotate(-90);
        double h = QFontMetricsF(p.font()).height();
        p.drawText(QRectF(-size.height() / 2, 0, size.height(), h), Qt::AlignHCenter | Qt::AlignTop,
                   text(ChartTitle::Left));
        p.restore();
    }
    if (!text(ChartTitle::Right).isEmpty()) {
        p.setFont(titleFont(chart, ChartTitle::Right));
        p.save();
        // The mirror image of the left title: turned by 90 degrees, y points left, so the text
        // grows inwards from the right edge and reads downwards.
        p.translate(size.width() - 4, middle);
        p.rotate(90);
        double h = QFontMetricsF(p.font()).height();
        p.drawText(QRectF(-size.height() / 2, 0, size.height(), h), Qt::AlignHCenter | Qt::AlignTop,
                   text(ChartTitle::Right));
        p.restore();
    }
}

void drawPaletteBar(QPainter& p, const ChartModel& chart, const ChartGeometry& g)
{
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(background.lighter(110));
    p.drawRect(QRectF(g.paletteBar.left, g.paletteBar.top, g.paletteBar.width() - 1, g.paletteBar.height() - 1));
    // At least one swatch, even without series, and at most 16, the length of the palette.
    int swatches = std::max(1, std::min(g.series, 16));
    for (int s = 0; s < swatches; ++s) {
        p.setBrush(seriesColour(chart, s));
        // Swatches are 18 pixels apart and start at 4, so the third one begins at x = 40.
        p.drawRect(QRectF(4 + s * 18, 3, 13, g.paletteBar.height() - 7));
    }
}

}  // namespace

QColor seriesColour(const ChartModel& chart, int series)
{
    // A colour set on the chart wins. Otherwise the palette repeats after 16 series, and series 17
    // gets the colour of series 1.
    if (auto rgb = chart.seriesColor(series))
        return QColor(static_cast<QRgb>(*rgb));
    return QColor(palette[static_cast<std::size_t>(series) % palette.size()]);
}

QFont chartQFont(const ChartFont& font, int defaultPixels, bool defaultBold)
{
    QFont qfont;
    if (!font.family.empty())
        qfont.setFamily(QString::fromStdString(font.family));
    // Converts points to pixels at 96 per inch in whole numbers: 12 points give 16 pixels, 10 give
    // 13. Size 0 takes the caller's default.
    qfont.setPixelSize(font.pointSize > 0 ? std::max(1, font.pointSize * 4 / 3) : defaultPixels);
    // The default weight applies while neither family nor size is set; once either is, the font's
    // own bold flag decides, even when it is false.
    qfont.setBold(font.family.empty() && font.pointSize == 0 ? defaultBold : font.bold);
    qfont.setItalic(font.italic);
    return qfont;
}

ChartGeometry chartGeometry(const ChartModel& chart, QSizeF size, double scroll)
{
    QFontMetricsF axis(axisFont(chart, false));
    QFontMetricsF title(titleFont(chart, ChartTitle::Top));
    ChartSurface surface;
    surface.width = size.width();
    surface.height = size.height();
    surface.scroll = scroll;
    surface.textHeight = QFontMetricsF(axisFont(chart, true)).height();
    surface.titleHeight = title.height();
    // The callback borrows the local metrics, which works because layoutChart is called before
    // this function returns. It measures in the value axis font, while textHeight comes from the X
    // axis font.
    surface.textWidth = [&axis](const std::string& text) { return axis.horizontalAdvance(QString::fromStdString(text)); };
    return layoutChart(chart, surface);
}

void paintChart(QPainter& p, const ChartModel& chart, QSizeF size, double scroll)
{
    ChartGeometry g = chartGeometry(chart, size, scroll);
    // An empty chart still counts one layer, so its 3-D walls have some depth.
    int layers = std::max(1, g.series);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRectF(QPointF(0, 0), size), background);
    if (chart.paletteBar())
        drawPaletteBar(p, chart, g);
    drawPlotBackground(p, g, chart.chart3D(), layers);
    drawValueAxis(p, chart, g, layers);
    drawXLabels(p, chart, g, layers);

    if (g.points > 0 && g.series > 0) {
        p.save();
        // Cuts off what scrolling or a fixed axis range pushes outside the plot. The top and right
        // limits come from the whole area, which leaves room for 3-D depth, and 2 spare pixels
        // keep lines on the edge from being trimmed. The restore below lifts the clip before the
        // titles are drawn outside it.
        p.setClipRect(QRectF(QPointF(g.front.left, g.area.top - 2), QPointF(g.area.right + 2, g.front.bottom + 2)));
        // Back to front, so the nearer series cover the farther ones in 3-D.
        for (int s = g.series - 1; s >= 0; --s)
            drawSeries(p, chart, g, s);
        p.restore();
    }
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    // The left and bottom axes are drawn after the series, so that bars and fills do not cover
    // them.
    p.drawLine(QPointF(g.front.left, g.front.top), QPointF(g.front.left, g.front.bottom));
    p.drawLine(QPointF(g.front.left, g.front.bottom), QPointF(g.front.right, g.front.bottom));
    drawTitles(p, chart, g, size);
    p.restore();
}
