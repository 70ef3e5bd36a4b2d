/*
 * Registers one picture for each of three help windows: the usage rules, the graphical inspection
 * instructions and the about box, each returned directly by the call that shows it.
 */
#include "screenshots.h"

#include "help/gui/about_box.h"
#include "help/gui/help_commands.h"
#include "help/gui/instructions_window.h"
#include "help/gui/usage_window.h"

static const ScreenshotRender usageRules("help_usage_rules", [](MainFrame&) -> QWidget* { return showUsageRules(); });
static const ScreenshotRender instructions("help_instructions",
                                           [](MainFrame&) -> QWidget* { return showGraphicalInspectionInstructions(); });
static const ScreenshotRender about("help_about", [](MainFrame&) -> QWidget* { return showAboutBox(); });
