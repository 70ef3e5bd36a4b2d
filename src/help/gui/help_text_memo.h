#pragma once

#include <string>
#include <vector>

#include <QPlainTextEdit>

// A memo holding one help text, line by line, as plain text with both
// scroll bars and no wrapping (each line of the text is one memo line).
QPlainTextEdit* makeHelpMemo(QWidget* parent, const std::vector<std::string>& lines);
