#pragma once

#include <functional>

// What the dialogs of every part need of the main frame, which lies above
// them: the frame sets these when it is made.
struct FrameHooks {
    // Hides the neutral panel and shows the row of the window in front.
    std::function<void()> hideNeutralPanel = [] {};
};
FrameHooks& frameHooks();
