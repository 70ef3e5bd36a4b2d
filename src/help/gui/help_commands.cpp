/*
 * Opens the help windows and ties four hub commands to them. registerHelpCommands puts the show
 * functions behind the hub's names; each call makes a new window that closing deletes, so a
 * returned pointer must not be used after that.
 */
#include "help/gui/help_commands.h"

#include "common/gui/command_hub.h"
#include "help/gui/about_box.h"
#include "help/gui/instructions_window.h"
#include "help/gui/usage_window.h"

namespace {

// Each command makes a new window, so one that closes is deleted.
template <typename Window>
Window* showDeletedOnClose(Window* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

}  // namespace

UsageWindow* showUsageRules()
{
    return showDeletedOnClose(new UsageWindow);
}

InstructionsWindow* showGraphicalInspectionInstructions()
{
    // Captures nothing, since the window queues this call and may be deleted before it runs.
    return showDeletedOnClose(new InstructionsWindow(InstructionsWindow::Variant::GraphicalInspection,
                                              [] { commandHub().run("PlotGraph1Click"); }));
}

InstructionsWindow* showGraphInstructions()
{
    // The empty function makes both buttons stop at their own effect.
    return showDeletedOnClose(new InstructionsWindow(InstructionsWindow::Variant::GraphInstructions, {}));
}

AboutBox* showAboutBox()
{
    return showDeletedOnClose(new AboutBox);
}

void registerHelpCommands(QObject* context)
{
    CommandHub& hub = commandHub();
    hub.registerHandler("ReadMe1Click", [] { showUsageRules(); }, context);
    hub.registerHandler("About1Click", [] { showAboutBox(); }, context);
    hub.registerHandler("GraphicalInspection1Click", [] { showGraphicalInspectionInstructions(); }, context);
    hub.registerHandler("Instructions1Click", [] { showGraphInstructions(); }, context);
}
