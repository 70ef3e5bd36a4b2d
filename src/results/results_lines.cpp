/*
 * Converts between one string and its lines, split and joined at '\n'.
 */
#include "results/results_lines.h"

void ResultsLines::setText(const std::string& text)
{
    lines_.clear();
    if (text.empty())
        return;  // an edit control holding no text holds no line
    std::string::size_type start = 0;
    for (;;) {
        // The rest after the last '\n' is a line even when empty: "a\nb\n" gives "a", "b" and "",
        // which text() joins back unchanged.
        auto end = text.find('\n', start);
        if (end == std::string::npos) {
            lines_.push_back(text.substr(start));
            return;
        }
        lines_.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string ResultsLines::text() const
{
    std::string result;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i)
            result += '\n';
        result += lines_[i];
    }
    return result;
}
