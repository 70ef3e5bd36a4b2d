#pragma once

#include <string>
#include <vector>

class QObject;

// Registers the Statistics commands of the analysis dialogs with the command
// hub, so their menu items are enabled in every window. Each command makes a
// new dialog owned by the frame and shows it.
void registerAnalysisCommands(QObject* context);

class AnalysisDialog;
// What a registered command does: makes the dialog of the handler
// ("Moments1Click"), shows and activates it. nullptr for an unknown handler.
AnalysisDialog* openAnalysisDialog(const char* handler);
// The handler names of those commands, in table order.
std::vector<std::string> analysisCommandHandlers();
