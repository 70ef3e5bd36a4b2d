#pragma once

#include <vector>

// The program-wide windows every part reaches (the frame's global references).
class MainFrame;
class ResultsSheet;
class WorksheetWindow;
struct WindowLists;

MainFrame& mainFrame();
ResultsSheet& resultsSheet();
// The nine window lists and their counters.
WindowLists& windowLists();

// The New WorkSheet operation: makes, numbers, registers and shows a worksheet;
// afterwards it is the Tail and Current of the worksheet list.
WorksheetWindow* newWorksheet();
// FindActiveWindow on the worksheet list: the active worksheet, or nullptr.
WorksheetWindow* activeWorksheet();
// The walk of the worksheet list: the open worksheets in the order they were made.
std::vector<WorksheetWindow*> openWorksheets();
