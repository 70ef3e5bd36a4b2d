#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

// The forms' sizes are pixels for a small 8-point system font, 13
// pixels high; ours is larger. Dialogs, their controls and child windows take
// them times designScale(), the application font's height over 13. Window
// positions and the tool panels keep their pixels.
double designScale();
int scaledLength(int designPixels);
QSize scaledSize(QSize design);
// A control's place inside its window, every coordinate scaled.
QRect scaledRect(const QRect& design);

// The places of a window's controls from their design rectangles: every
// coordinate scaled, and a column that must show a longer text than its
// scaled width widened: what spans the column widens with it, what lies
// right of it moves along, what lies inside keeps its place.
class DesignPlaces {
public:
    // The column from designLeft to designRight becomes at least `pixels` wide.
    void widenColumn(int designLeft, int designRight, int pixels);
    int x(int designX) const;
    QPoint place(QPoint design) const;
    QRect place(const QRect& design) const;
    // A client area: its width through the columns, its height scaled.
    QSize place(QSize design) const;

private:
    struct Column {
        int left;
        int right;
        int extra;
    };
    std::vector<Column> columns_;
};

class QFontMetrics;

// The pixels a list in this font needs to show a key or file name of 40
// characters whole.
int fortyCharacterListWidth(const QFontMetrics& metrics);
