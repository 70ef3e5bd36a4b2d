#pragma once

// The program-wide windows every part reaches (the frame's global references).
class MainFrame;
class ResultsSheet;
class WorksheetWindow;

MainFrame& mainFrame();
ResultsSheet& resultsSheet();

// The New WorkSheet operation: makes, numbers, registers and shows a worksheet.
WorksheetWindow* newWorksheet();
// FindActiveWindow on the worksheet list: the active worksheet, or nullptr.
WorksheetWindow* activeWorksheet();
