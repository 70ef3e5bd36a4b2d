/*
 * Keeps the pointer to the message boxes in use, with a recording object standing in while none
 * are installed. Recorded questions take their answers from the queue in order.
 */
#include "common/message_boxes.h"

namespace {
MessageBoxes* installed = nullptr;
RecordingMessageBoxes fallback;
}

MessageBoxes& messageBoxes() { return installed ? *installed : fallback; }

// Null brings the recording fallback back.
void setMessageBoxes(MessageBoxes* boxes) { installed = boxes; }

void RecordingMessageBoxes::error(const std::string& text) { shown.push_back({Shown::Error, text}); }

bool RecordingMessageBoxes::confirm(const std::string& text)
{
    shown.push_back({Shown::Confirm, text});
    return nextAnswer();
}

bool RecordingMessageBoxes::warn(const std::string& text)
{
    shown.push_back({Shown::Warn, text});
    return nextAnswer();
}

void RecordingMessageBoxes::platformError(const std::string& text)
{
    shown.push_back({Shown::PlatformError, text});
}

bool RecordingMessageBoxes::nextAnswer()
{
    if (answers.empty())
        return false;
    bool yes = answers.front();
    answers.pop_front();
    return yes;
}

ScopedRecordingBoxes::ScopedRecordingBoxes() : previous_(&messageBoxes()) { setMessageBoxes(this); }

// Puts back the boxes found at construction, so nested scopes must end in reverse order.
ScopedRecordingBoxes::~ScopedRecordingBoxes() { setMessageBoxes(previous_); }
