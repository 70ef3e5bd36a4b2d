/*
 * Checks how design coordinates turn into screen pixels. The first test changes the
 * application-wide font and derives the factor from its measured height; the second compares
 * placed rectangles with scaled ones, so it holds at whatever font is in force then.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

#include "common/gui/design_scale.h"

TEST(DesignScale, IsTheApplicationFontsHeightOverThirteenPixels)
{
    const QFont before = QApplication::font();
    for (int pixels : {13, 26}) {
        QFont font = before;
        font.setPixelSize(pixels);
        QApplication::setFont(font);
        // The measured line height counts, not the pixel size just set: a height of 26 gives a
        // factor of 2, so 130 x 260 becomes 260 x 520.
        const int height = QFontMetrics(font).height();
        EXPECT_DOUBLE_EQ(designScale(), height / 13.0) << pixels;
        EXPECT_EQ(scaledSize(QSize(130, 260)), QSize(qRound(130 * height / 13.0), qRound(260 * height / 13.0)));
    }
    QApplication::setFont(before);
}

// A widened column: what spans it widens, what lies right of it moves,
// what lies inside or left of it only scales.
TEST(DesignScale, AWidenedColumnMovesWhatIsRightOfIt)
{
    const int extra = 100;
    DesignPlaces places;
    places.widenColumn(20, 120, scaledLength(100) + extra);
    struct Case {
        QRect design;
        int left;
        int width;
    };
    const Case cases[] = {
        {{0, 5, 10, 10}, scaledLength(0), scaledLength(10)},          // left of it
        {{20, 5, 100, 10}, scaledLength(20), scaledLength(100) + extra},  // the column
        {{10, 5, 200, 10}, scaledLength(10), scaledLength(200) + extra},  // spanning it
        {{60, 5, 40, 10}, scaledLength(60), scaledLength(40)},          // inside it
        {{120, 5, 30, 10}, scaledLength(120) + extra, scaledLength(30)},  // right of it
    };
    for (const Case& c : cases) {
        const QRect placed = places.place(c.design);
        EXPECT_EQ(placed.left(), c.left) << c.design.left();
        EXPECT_EQ(placed.width(), c.width) << c.design.left();
        EXPECT_EQ(placed.top(), scaledLength(5));
        EXPECT_EQ(placed.height(), scaledLength(10));
    }
    EXPECT_EQ(places.place(QSize(300, 50)), QSize(scaledLength(300) + extra, scaledLength(50)));
    DesignPlaces wideEnough;
    // The requested 10 pixels are fewer than the column's 100 design units take once scaled, so
    // nothing to its right moves.
    wideEnough.widenColumn(20, 120, 10);
    EXPECT_EQ(wideEnough.place(QRect(120, 0, 10, 10)), scaledRect(QRect(120, 0, 10, 10)));
}
