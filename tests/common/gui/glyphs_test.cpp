#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "common/gui/glyphs.h"

// Every glyph is a picture of its own: none is blank, no two are alike.
TEST(Glyphs, EveryGlyphDrawsAPictureOfItsOwn)
{
    std::vector<QImage> drawn;
    for (int g = 0; g <= static_cast<int>(Glyph::Rotate); ++g) {
        const QImage image = glyphIcon(static_cast<Glyph>(g)).pixmap(20, 20).toImage();
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += qAlpha(image.pixel(x, y)) > 0;
        EXPECT_GT(inked, 20) << g;
        for (std::size_t other = 0; other < drawn.size(); ++other)
            EXPECT_NE(image, drawn[other]) << g << " looks like " << other;
        drawn.push_back(image);
    }
}
