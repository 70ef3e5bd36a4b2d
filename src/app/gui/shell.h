#pragma once

#include <vector>

// The program-wide windows every part reaches (the frame's global references).
class MainFrame;
class ResultsSheet;
class MdiChild;
class QString;
class WindowList;
class WorksheetWindow;
struct WindowLists;

MainFrame& mainFrame();
ResultsSheet& resultsSheet();
// The nine window lists and their counters.
WindowLists& windowLists();

// Opens a numbered window of a kind: the list's Count goes up by one and
// becomes its Tag, its caption is the prefix and the number, it is shown as
// the active child and appended (Tail and Current); closing it unlinks it.
void openNumberedWindow(WindowList& list, MdiChild* window, const QString& captionPrefix);

// The New WorkSheet operation: makes, numbers, registers and shows a worksheet;
// afterwards it is the Tail and Current of the worksheet list.
WorksheetWindow* newWorksheet();
// FindActiveWindow on the worksheet list: the active worksheet, or nullptr.
WorksheetWindow* activeWorksheet();
// The walk of the worksheet list: the open worksheets in the order they were made.
std::vector<WorksheetWindow*> openWorksheets();
