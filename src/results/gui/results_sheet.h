#pragma once

#include <QLocale>
#include <QTime>

#include "app/gui/mdi_child.h"
#include "results/results_lines.h"

class QPlainTextEdit;

// A time of day in the locale's own format with seconds, without the time zone.
QString timeWithSeconds(const QLocale& locale, QTime time);

// The Results Sheet: the program's one report channel. Analyses append
// lines; the user reads, edits, copies and clears them in Memo1. Closing it
// only minimises it.
class ResultsSheet : public MdiChild, public ReportSink {
    Q_OBJECT
public:
    explicit ResultsSheet(QWidget* parent = nullptr);

    // One line after the last line, wherever the caret is.
    void appendLine(const std::string& line) override;
    // Clear Results Sheet: no line at all is left.
    void clear();
    const ResultsLines& lines() const { return lines_; }
    QPlainTextEdit* memo() const { return memo_; }

    // Shows it (restored when minimised) and makes it the active child.
    void bringToFront();
    // The " " line and the date and time line.
    void insertDateTime();

    void cut();
    void copy();
    void paste();
    void deleteSelection();

    // File, Print: the print dialog, then all lines or the selected text once
    // per copy. The selection is printed directly: the system clipboard stays
    // as it was, and an empty selection prints nothing.
    void print();
    // Print Message Box: every line once.
    void printAllLines();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void registerCommands();

    QPlainTextEdit* memo_;
    ResultsLines lines_;
    bool writing_ = false;  // our own change of the memo, not the user's edit
};
