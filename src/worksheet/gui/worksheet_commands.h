#pragma once

class QObject;

// Registers the worksheet commands the frame's panels and every window's menu
// reach through the command hub: Open, Save, Print WorkSheet, the block
// commands and the row and column commands.
void registerWorksheetCommands(QObject* context);
