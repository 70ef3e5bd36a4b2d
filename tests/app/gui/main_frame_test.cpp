#include <gtest/gtest.h>

#include "app/gui/main_frame.h"

TEST(MainFrame, CaptionIsQuorvel)
{
    MainFrame frame;
    EXPECT_EQ(frame.windowTitle(), "Quorvel");
}
