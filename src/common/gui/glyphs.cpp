/*
 * Paints the toolbar icons in code. glyphIcon hands a drawing function to iconFrom, which prepares
 * a transparent pixmap and a painter with a thin black pen; draw paints the glyph or passes it on
 * to drawPictured. The small helpers draw parts that several glyphs share. Later shapes cover
 * earlier ones, so the order of calls matters. A brush may stay changed after a glyph, because
 * each icon gets its own painter.
 */
#include "common/gui/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {
// The side of the square canvas in pixels; the coordinates below are written for it and do not
// follow a change of this value.
constexpr int kSize = 20;

// Draws a sheet with its top right corner cut by 4 pixels: a page from 4.5 to 15.5 across has its
// top edge end at 11.5. The brush is left white.
void drawPage(QPainter& p, QRectF r)
{
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 4, r.top());
    path.lineTo(r.right(), r.top() + 4);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(path);
}

// The half coordinates put the one-pixel pen in the middle of a pixel, which keeps the lines sharp
// under antialiasing.
void drawSheet(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 3.5, 15, 13));
    for (double y : {7.5, 10.5, 13.5})
        p.drawLine(QPointF(2.5, y), QPointF(17.5, y));
    for (double x : {7.5, 12.5})
        p.drawLine(QPointF(x, 3.5), QPointF(x, 16.5));
}

// The pen is saved and restored, so the colour and the double width do not reach what is drawn
// next.
void drawSign(QPainter& p, QPointF centre, bool plus, QColor colour)
{
    p.save();
    p.setPen(QPen(colour, 2));
    p.drawLine(centre - QPointF(3, 0), centre + QPointF(3, 0));
    if (plus)
        p.drawLine(centre - QPointF(0, 3), centre + QPointF(0, 3));
    p.restore();
}

// Goes over a finished sheet. The column stripe fills the sheet's middle column, from 7.5 to 12.5.
void drawStripe(QPainter& p, bool rows)
{
    p.setBrush(QColor(120, 160, 220));
    if (rows)
        p.drawRect(QRectF(2.5, 9.5, 15, 4));
    else
        p.drawRect(QRectF(7.5, 3.5, 5, 13));
}

// The two axes of the chart glyphs.
void drawAxes(QPainter& p)
{
    p.drawLine(QPointF(3, 2.5), QPointF(3, 17));
    p.drawLine(QPointF(3, 17), QPointF(18, 17));
}

// A decimal point and one or two zeros: the number of decimals shown.
void drawDecimals(QPainter& p, int zeros)
{
    p.save();
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(2, 11, 2, 2));
    // Drops the black brush before the zeros, which would otherwise be filled in.
    p.restore();
    // The zeros are 4 wide and 5 apart: the first covers 5.5 to 9.5, the second 10.5 to 14.5.
    for (int i = 0; i < zeros; ++i)
        p.drawEllipse(QRectF(5.5 + 5 * i, 4.5, 4, 8.5));
}

// Three strokes, thin to thick.
void drawStrokes(QPainter& p)
{
    p.save();
    for (int i = 0; i < 3; ++i) {
        // Widths 1, 2 and 3 at heights 3.5, 8 and 12.5. Flat caps end each stroke at its end
        // points; the default square ones would make thicker strokes longer.
        p.setPen(QPen(Qt::black, 1 + i, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(2, 3.5 + 4.5 * i), QPointF(17, 3.5 + 4.5 * i));
    }
    p.restore();
}

// The base is as wide as the head is long, in whatever direction it points. For tip (18, 16.5) and
// back (14, 16.5), along is (4, 0) and across is (0, 2), so the base corners are (14, 18.5) and
// (14, 14.5).
void drawArrowHead(QPainter& p, QPointF tip, QPointF back)
{
    const QPointF along = tip - back;
    const QPointF across(-along.y() / 2, along.x() / 2);
    p.save();
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({tip, back + across, back - across}));
    p.restore();
}

// Takes the glyphs that draw does not handle itself. One unknown here too paints nothing and
// leaves the icon transparent.
void drawPictured(QPainter& p, Glyph glyph)
{
    const QColor blue(0, 0, 200), fill(120, 160, 220);
    switch (glyph) {
    case Glyph::GridLines:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 2.5, 15, 15));
        p.save();
        p.setPen(QPen(QColor(110, 110, 110), 1));
        for (double at : {7.5, 12.5}) {
            p.drawLine(QPointF(2.5, at), QPointF(17.5, at));
            p.drawLine(QPointF(at, 2.5), QPointF(at, 17.5));
        }
        p.restore();
        break;
    case Glyph::MoreDecimals:
    case Glyph::FewerDecimals: {
        const bool more = glyph == Glyph::MoreDecimals;
        // Two zeros with a green plus stand for more decimals, one zero with a red minus for
        // fewer.
        drawDecimals(p, more ? 2 : 1);
        drawSign(p, QPointF(14.5, 15.5), more, more ? QColor(0, 130, 0) : QColor(190, 0, 0));
        break;
    }
    case Glyph::WiderLine:
    case Glyph::NarrowerLine: {
        const bool wider = glyph == Glyph::WiderLine;
        drawStrokes(p);
        p.save();
        p.setPen(QPen(Qt::black, 1));
        // The head points right for wider and left for narrower; the shaft below is the same for
        // both.
        drawArrowHead(p, QPointF(wider ? 18 : 2, 16.5), QPointF(wider ? 14 : 6, 16.5));
        p.drawLine(QPointF(2, 16.5), QPointF(18, 16.5));
        p.restore();
        break;
    }
    case Glyph::Titles:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 2.5, 15, 15));
        p.save();
        p.setPen(QPen(blue, 2));
        p.drawLine(QPointF(5, 5.5), QPointF(15, 5.5));
        p.setPen(QPen(Qt::black, 1));
        p.drawPolyline(QPolygonF({QPointF(5, 15), QPointF(8, 10), QPointF(11, 13), QPointF(15, 9)}));
        p.restore();
        break;
    case Glyph::Condense:
        p.setBrush(fill);
        for (double x : {7.5, 10.5})
            p.drawRect(QRectF(x, 5.5, 2, 9));
        p.drawLine(QPointF(1, 10), QPointF(5, 10));
        p.drawLine(QPointF(15, 10), QPointF(19, 10));
        // Both tips point inwards at the pair of bars.
        drawArrowHead(p, QPointF(6.5, 10), QPointF(4, 10));
        drawArrowHead(p, QPointF(13.5, 10), QPointF(16, 10));
        break;
    case Glyph::Options:
        for (int i = 0; i < 3; ++i) {
            const double y = 4.5 + 5.5 * i;
            p.drawLine(QPointF(2, y), QPointF(18, y));
            p.save();
            p.setBrush(fill);
            // The remainder staggers the knobs: the three lines get theirs at 9, 13.5 and 4.5.
            p.drawRect(QRectF(4.5 + 4.5 * ((i + 1) % 3), y - 2, 3, 4));
            p.restore();
        }
        break;
    case Glyph::BarChart:
        drawAxes(p);
        p.setBrush(fill);
        // Top and height add up to 17 in each bar, so all three stand on the horizontal axis.
        p.drawRect(QRectF(5.5, 10.5, 3, 6.5));
        p.drawRect(QRectF(9.5, 5.5, 3, 11.5));
        p.drawRect(QRectF(13.5, 8.5, 3, 8.5));
        break;
    case Glyph::AreaChart:
        drawAxes(p);
        p.setBrush(fill);
        p.drawPolygon(QPolygonF({QPointF(3.5, 16.5), QPointF(3.5, 12), QPointF(8, 7), QPointF(12, 11),
                                 QPointF(17.5, 4), QPointF(17.5, 16.5)}));
        break;
    case Glyph::SplineChart: {
        drawAxes(p);
        QPainterPath curve(QPointF(4, 14));
        curve.cubicTo(QPointF(7, 2), QPointF(11, 20), QPointF(17, 4));
        p.save();
        p.setPen(QPen(blue, 1.5));
        p.drawPath(curve);
        p.restore();
        break;
    }
    case Glyph::View3D:
        p.setBrush(fill);
        // The top and the right side share the edge from (13.5, 7.5) to (17.5, 3.5); the white
        // front closes the box.
        p.drawPolygon(QPolygonF({QPointF(3.5, 7.5), QPointF(7.5, 3.5), QPointF(17.5, 3.5), QPointF(13.5, 7.5)}));
        p.drawPolygon(QPolygonF({QPointF(13.5, 7.5), QPointF(17.5, 3.5), QPointF(17.5, 13.5), QPointF(13.5, 17.5)}));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3.5, 7.5, 10, 10));
        break;
    case Glyph::Rotate: {
        QPainterPath arc;
        // Without this move the path would begin at (0, 0) and arcTo would join that point to the
        // arc by a line.
        arc.arcMoveTo(QRectF(3.5, 3.5, 13, 13), 90);
        // Angles count anticlockwise from the right, so the arc starts at the top and runs over
        // left and bottom to the right side. The arrow head sits at its start.
        arc.arcTo(QRectF(3.5, 3.5, 13, 13), 90, 270);
        p.save();
        p.setPen(QPen(Qt::black, 1.5));
        p.drawPath(arc);
        p.restore();
        drawArrowHead(p, QPointF(13, 3), QPointF(9.5, 3));
        break;
    }
    default:
        break;
    }
}

// Holds the glyphs for files, editing and the sheet, and passes the others on, so a new glyph
// needs a case in just one of the two switches.
void draw(QPainter& p, Glyph glyph)
{
    const QColor green(0, 130, 0), red(190, 0, 0);
    switch (glyph) {
    case Glyph::NewWorksheet:
        drawPage(p, QRectF(4.5, 2.5, 11, 15));
        drawSign(p, QPointF(10, 11), true, green);
        break;
    case Glyph::Open:
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(QRectF(2.5, 6.5, 15, 10));
        p.drawRect(QRectF(2.5, 4.5, 6, 2));
        break;
    case Glyph::Save:
        p.setBrush(QColor(60, 90, 170));
        p.drawRect(QRectF(3.5, 3.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 3.5, 7, 5));
        p.drawRect(QRectF(5.5, 11.5, 9, 5));
        break;
    case Glyph::Print:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 2.5, 7, 6));
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(QRectF(2.5, 8.5, 15, 7));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6.5, 13.5, 7, 4));
        break;
    case Glyph::Cut:
        p.drawEllipse(QRectF(3.5, 12.5, 5, 5));
        p.drawEllipse(QRectF(11.5, 12.5, 5, 5));
        p.drawLine(QPointF(7.5, 13), QPointF(14, 2.5));
        p.drawLine(QPointF(12.5, 13), QPointF(6, 2.5));
        break;
    case Glyph::Copy:
        drawPage(p, QRectF(3.5, 2.5, 9, 11));
        // Painted second, so its white fill hides the corner of the first page behind it.
        drawPage(p, QRectF(7.5, 6.5, 9, 11));
        break;
    case Glyph::Paste:
        p.setBrush(QColor(190, 140, 80));
        p.drawRect(QRectF(3.5, 3.5, 11, 14));
        p.setBrush(QColor(120, 120, 120));
        p.drawRect(QRectF(6.5, 2.5, 5, 3));
        drawPage(p, QRectF(9.5, 8.5, 8, 10));
        break;
    case Glyph::AddRows:
    case Glyph::DeleteRows:
    case Glyph::AddColumn:
    case Glyph::DeleteColumn: {
        const bool rows = glyph == Glyph::AddRows || glyph == Glyph::DeleteRows;
        const bool add = glyph == Glyph::AddRows || glyph == Glyph::AddColumn;
        drawSheet(p);
        drawStripe(p, rows);
        // The sign comes last, to lie over both the grid and the stripe.
        drawSign(p, QPointF(15, 15), add, add ? green : red);
        break;
    }
    case Glyph::DateTime:
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(2.5, 2.5, 15, 15));
        p.drawLine(QPointF(10, 10), QPointF(10, 5));
        p.drawLine(QPointF(10, 10), QPointF(14, 12));
        break;
    case Glyph::ZoomIn:
    case Glyph::ZoomOut:
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        p.save();
        p.setPen(QPen(Qt::black, 2.5));
        p.drawLine(QPointF(12, 12), QPointF(17, 17));
        p.restore();
        drawSign(p, QPointF(8, 8), glyph == Glyph::ZoomIn, Qt::black);
        break;
    case Glyph::Font: {
        QFont font = p.font();
        // A size in pixels rather than points keeps the letter inside the canvas at any screen
        // resolution.
        font.setPixelSize(15);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, "A");
        break;
    }
    case Glyph::Chart:
        drawAxes(p);
        p.save();
        p.setPen(QPen(QColor(0, 0, 200), 1.5));
        p.drawPolyline(QPolygonF({QPointF(4, 14), QPointF(8, 8), QPointF(12, 12), QPointF(17, 4)}));
        p.restore();
        break;
    default:
        drawPictured(p, glyph);
        break;
    }
}

// Calls the function before returning, so it may capture by reference.
QIcon iconFrom(const std::function<void(QPainter&)>& paint)
{
    QPixmap pixmap(kSize, kSize);
    // A new pixmap has undefined content, so it must be cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    paint(painter);
    // The painter has to let go of the pixmap before the icon takes it.
    painter.end();
    return QIcon(pixmap);
}
}  // namespace

// Paints anew on each call and keeps nothing, so a caller that needs the icon often should hold on
// to it. QPixmap needs the application object to exist first.
QIcon glyphIcon(Glyph glyph)
{
    return iconFrom([glyph](QPainter& p) { draw(p, glyph); });
}
