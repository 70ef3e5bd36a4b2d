#include "help/gui/help_commands.h"

#include <vector>

#include "common/gui/command_hub.h"
#include "help/gui/about_box.h"
#include "help/gui/instructions_window.h"
#include "help/gui/usage_window.h"

namespace {

// The program owns every help window it made; they are only hidden when closed.
template <typename Window>
Window* keepAndShow(Window* window)
{
    static std::vector<QWidget*> owned;
    owned.push_back(window);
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
