#pragma once

#include <string>
#include <vector>

#include "results/report_sink.h"

// The Results Sheet's text as lines. It starts with one empty line, Clear
// leaves no line at all, and every append goes after the last line. An empty
// text is ambiguous (no line or one empty line); the model keeps which.
class ResultsLines : public ReportSink {
public:
    ResultsLines() : lines_(1) {}

    void appendLine(const std::string& line) override { lines_.push_back(line); }
    void clear() { lines_.clear(); }

    // The text after the user edited it; lines are split at '\n'.
    void setText(const std::string& text);

    const std::vector<std::string>& lines() const { return lines_; }
    // The lines joined by '\n'.
    std::string text() const;

private:
    std::vector<std::string> lines_;
};
