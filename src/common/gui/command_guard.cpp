/*
 * Runs a command under the wait cursor and reports a standard exception afterwards.
 */
#include "common/gui/command_guard.h"

#include <QApplication>
#include <exception>
#include <new>
#include <optional>
#include <string>

#include "common/message_boxes.h"

void runCommand(const std::function<void()>& command)
{
    std::optional<std::string> failure;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        command();
    } catch (const std::bad_alloc&) {
        // Must stand before std::exception, its base, which would catch it first.
        failure = "Out of memory";
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Restored before the box opens, so the user does not answer it under a busy cursor.
    QApplication::restoreOverrideCursor();
    if (failure)
        messageBoxes().platformError(*failure);
}
