#pragma once

class AboutBox;
class QObject;
class InstructionsWindow;
class UsageWindow;

// The help commands: each makes a new instance of its window and shows it.
// Earlier instances stay while shown or minimised; one that closes is deleted.
UsageWindow* showUsageRules();
// Statistics, "Graphical Inspection": its buttons also open a Plot Graph dialog.
InstructionsWindow* showGraphicalInspectionInstructions();
// Graph, "&Instructions": its buttons only minimise or close it.
InstructionsWindow* showGraphInstructions();
AboutBox* showAboutBox();

// Gives the command hub the four help commands (for as long as context lives).
void registerHelpCommands(QObject* context);
