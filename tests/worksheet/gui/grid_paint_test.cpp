#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QRegion>

#include <QMdiSubWindow>

#include "worksheet/gui/grid_view.h"

#include "../../app/gui/frame_helpers.h"

namespace {
using GridPaint = FrameWithSheet;

QImage paintOf(QWidget* cells, const QRegion& region)
{
    QImage image(cells->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    cells->render(&image, QPoint(), region, QWidget::DrawWindowBackground);
    return image;
}
}  // namespace

// A window over the grid's left part, with the rounded corners of its
// title bar, splits what the grid repaints into bands one or two pixels
// high; every grid line right of it is drawn as in a whole repaint.
TEST_F(GridPaint, ARegionSplitAtAnyHeightPaintsEveryGridLine)
{
    for (std::size_t row = 2; row <= 12; ++row)
        sheet->grid().setCell(1, row, "1");
    sheet->gridChanged();
    frame.resize(1000, 800);
    sheet->subWindow()->resize(600, 500);
    QApplication::processEvents();
    ASSERT_GT(sheet->gridView()->viewport()->height(), 100);
    QWidget* cells = sheet->gridView()->viewport();
    const QImage whole = paintOf(cells, QRegion(cells->rect()));
    const int width = cells->width();
    for (int split = 10; split < 80; ++split) {
        const QRegion banded = QRegion(0, 0, width, split) + QRegion(1, split, width - 1, 1) +
                               QRegion(2, split + 1, width - 2, 2) +
                               QRegion(3, split + 3, width - 3, cells->height() - split - 3);
        const QImage part = paintOf(cells, banded);
        int differing = 0;
        for (int y = split - 2; y <= split + 4; ++y)
            for (int x = 5; x < width; ++x)
                differing += part.pixel(x, y) != whole.pixel(x, y);
        EXPECT_EQ(differing, 0) << "split at " << split;
    }
}

