/*
 * Converts design pixels to screen pixels. Lengths are multiplied by designScale(), and
 * DesignPlaces adds the extra width of widened columns to whatever spans them or lies to their
 * right. Columns must be registered before places are asked for, as earlier results are not
 * corrected.
 */
#include "common/gui/design_scale.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <cmath>

namespace {
constexpr double kDesignFontHeight = 13.0;

int scaled(int designPixels) { return static_cast<int>(std::lround(designPixels * designScale())); }
}  // namespace

double designScale() { return QFontMetrics(QApplication::font()).height() / kDesignFontHeight; }

int scaledLength(int designPixels) { return scaled(designPixels); }

QSize scaledSize(QSize design) { return {scaled(design.width()), scaled(design.height())}; }

QRect scaledRect(const QRect& design) { return DesignPlaces().place(design); }

void DesignPlaces::widenColumn(int designLeft, int designRight, int pixels)
{
    // With a scale of 2, a column from 25 to 141 is 232 wide; asking for 250 stores 18, asking for
    // 200 stores nothing.
    const int extra = pixels - scaled(designRight - designLeft);
    if (extra > 0)
        columns_.push_back({designLeft, designRight, extra});
}

int DesignPlaces::x(int designX) const
{
    int extra = 0;
    // Only columns that end at or before this position push it along.
    for (const Column& column : columns_)
        if (column.right <= designX)
            extra += column.extra;
    return scaled(designX) + extra;
}

QPoint DesignPlaces::place(QPoint design) const { return {x(design.x()), scaled(design.y())}; }

QRect DesignPlaces::place(const QRect& design) const
{
    int width = scaled(design.width());
    // A control must cover the whole column to widen; one that covers just part of it keeps its
    // scaled width.
    for (const Column& column : columns_)
        if (design.left() <= column.left && design.left() + design.width() >= column.right)
            width += column.extra;
    return {x(design.left()), scaled(design.top()), width, scaled(design.height())};
}

QSize DesignPlaces::place(QSize design) const { return {x(design.width()), scaled(design.height())}; }

int fortyCharacterListWidth(const QFontMetrics& metrics)
{
    const QStyle* style = QApplication::style();
    const int text = metrics.averageCharWidth() * 40;
    // The item's margins, the list's frame and room for its vertical scroll bar.
    return text + 2 * style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth) +
           style->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
}
