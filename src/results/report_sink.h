#pragma once

#include <string>

// Where an analysis writes its report: one call per Results Sheet line.
class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual void appendLine(const std::string& line) = 0;
};
