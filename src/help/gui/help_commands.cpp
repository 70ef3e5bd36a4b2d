#include "help/gui/help_commands.h"

#include "common/gui/command_hub.h"
#include "help/gui/about_box.h"
#include "help/gui/instructions_window.h"
#include "help/gui/usage_window.h"

namespace {

// Every help window made lives until the program ends; closing only hides it.
template <typename Window>
Window* keepAndShow(Window* window)
{
    window->show();
    return window;
}

}  // namespace

UsageWindow* showUsageRules()
{
    return keepAndShow(new UsageWindow);
}

InstructionsWindow* showGraphicalInspectionInstructions()
{
    return keepAndShow(new InstructionsWindow(InstructionsWindow::Variant::GraphicalInspection,
                                              [] { commandHub().run("PlotGraph1Click"); }));
}

InstructionsWindow* showGraphInstructions()
{
    return keepAndShow(new InstructionsWindow(InstructionsWindow::Variant::GraphInstructions, {}));
}

AboutBox* showAboutBox()
{
    return keepAndShow(new AboutBox);
}

void registerHelpCommands(QObject* context)
{
    CommandHub& hub = commandHub();
    hub.registerHandler("ReadMe1Click", [] { showUsageRules(); }, context);
    hub.registerHandler("About1Click", [] { showAboutBox(); }, context);
    hub.registerHandler("GraphicalInspection1Click", [] { showGraphicalInspectionInstructions(); }, context);
    hub.registerHandler("Instructions1Click", [] { showGraphInstructions(); }, context);
}
