#pragma once

#include <deque>
#include <string>
#include <vector>

// Every message box of the program goes through this interface, so the Qt
// layer shows outside text as plain text and tests answer questions.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Error icon and a single OK button.
    virtual void error(const std::string& text) = 0;
    // Yes/No confirmation (the exit questions); true for Yes.
    virtual bool confirm(const std::string& text) = 0;
    // Yes/No warning (the overwrite question); true for Yes.
    virtual bool warn(const std::string& text) = 0;
    // The box that shows the error text of an abandoned command.
    virtual void platformError(const std::string& text) = 0;
};

MessageBoxes& messageBoxes();
// Installs the program's boxes; the object must outlive its use.
void setMessageBoxes(MessageBoxes* boxes);

// Records every box and answers questions from a queue (No when empty).
class RecordingMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        enum Kind { Error, Confirm, Warn, PlatformError } kind;
        std::string text;
    };

    void error(const std::string& text) override;
    bool confirm(const std::string& text) override;
    bool warn(const std::string& text) override;
    void platformError(const std::string& text) override;

    void answer(bool yes) { answers.push_back(yes); }
    std::vector<Shown> shown;
    std::deque<bool> answers;

private:
    bool nextAnswer();
};

// Installs a RecordingMessageBoxes for the lifetime of a test scope.
class ScopedRecordingBoxes : public RecordingMessageBoxes {
public:
    ScopedRecordingBoxes();
    ~ScopedRecordingBoxes() override;

private:
    MessageBoxes* previous_;
};
