#pragma once

#include <optional>
#include <string>
#include <vector>

class QWidget;

// Plain text printouts (worksheets, the Results Sheet) on the shared printer:
// one drawn text line per line, pages broken when full, TABs expanded to
// regular stops. A printer failure throws a CommandError.

// What the print dialog answered.
struct PrintChoice {
    bool selection = false;
    int copies = 1;
};

// The print dialog over the shared printer: the whole document or the
// selection, the number of copies, printing to a file; no page ranges.
// Nothing when the user cancels. The printer's own copy count stays 1.
std::optional<PrintChoice> askPrintChoice(QWidget* parent);

// Prints the lines once per copy, each copy a job of its own. When the
// printer writes to a file, copy k >= 2 goes to the same name with "-k"
// before its extension; a failure leaves the copies not yet printed.
void printTextCopies(const std::vector<std::string>& lines, int copies = 1);
