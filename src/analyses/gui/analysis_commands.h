#pragma once

#include <string>
#include <vector>

class QObject;

// Registers the Statistics commands of the analysis dialogs with the command
// hub, so their menu items are enabled in every window. Each command makes a
// new dialog owned by the frame and shows it.
void registerAnalysisCommands(QObject* context);

class AnalysisDialog;
class QWidget;
class Workbench;

using DialogMaker = AnalysisDialog* (*)(Workbench& bench, QWidget* parent);
template <typename Dialog>
AnalysisDialog* makeDialog(Workbench& bench, QWidget* parent)
{
    return new Dialog(bench, parent);
}

// Makes a dialog over programWorkbench(), owned by the frame, and shows and
// activates it.
AnalysisDialog* openDialog(DialogMaker maker);
// What a registered command does: openDialog with the dialog of the handler
// ("Moments1Click"). nullptr for an unknown handler.
AnalysisDialog* openAnalysisDialog(const char* handler);
// The handler names of those commands, in table order.
std::vector<std::string> analysisCommandHandlers();
