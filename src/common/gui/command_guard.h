#pragma once

#include <functional>

// Runs one command with the busy cursor. An error abandons the command and
// shows its text in the platform error box; the program goes on.
void runCommand(const std::function<void()>& command);
