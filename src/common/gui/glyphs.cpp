#include "common/gui/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {
constexpr int kSize = 20;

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

void drawSheet(QPainter& p)
{
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 3.5, 15, 13));
    for (double y : {7.5, 10.5, 13.5})
        p.drawLine(QPointF(2.5, y), QPointF(17.5, y));
    for (double x : {7.5, 12.5})
        p.drawLine(QPointF(x, 3.5), QPointF(x, 16.5));
}

void drawSign(QPainter& p, QPointF centre, bool plus, QColor colour)
{
    p.save();
    p.setPen(QPen(colour, 2));
    p.drawLine(centre - QPointF(3, 0), centre + QPointF(3, 0));
    if (plus)
        p.drawLine(centre - QPointF(0, 3), centre + QPointF(0, 3));
    p.restore();
}

void drawStripe(QPainter& p, bool rows)
{
    p.setBrush(QColor(120, 160, 220));
    if (rows)
        p.drawRect(QRectF(2.5, 9.5, 15, 4));
    else
        p.drawRect(QRectF(7.5, 3.5, 5, 13));
}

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
        font.setPixelSize(15);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, "A");
        break;
    }
    case Glyph::Chart:
        p.drawLine(QPointF(3, 2.5), QPointF(3, 17));
        p.drawLine(QPointF(3, 17), QPointF(18, 17));
        p.save();
        p.setPen(QPen(QColor(0, 0, 200), 1.5));
        p.drawPolyline(QPolygonF({QPointF(4, 14), QPointF(8, 8), QPointF(12, 12), QPointF(17, 4)}));
        p.restore();
        break;
    }
}

QIcon iconFrom(const std::function<void(QPainter&)>& paint)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    paint(painter);
    painter.end();
    return QIcon(pixmap);
}
}  // namespace

QIcon glyphIcon(Glyph glyph)
{
    return iconFrom([glyph](QPainter& p) { draw(p, glyph); });
}

QIcon textGlyph(const QString& letters)
{
    return iconFrom([&letters](QPainter& p) {
        QFont font = p.font();
        font.setPixelSize(letters.size() > 2 ? 8 : 10);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, letters);
    });
}
