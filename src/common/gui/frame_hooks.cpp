/*
 * Holds the one FrameHooks the program shares, made on first use.
 */
#include "common/gui/frame_hooks.h"

FrameHooks& frameHooks()
{
    static FrameHooks hooks;
    return hooks;
}
