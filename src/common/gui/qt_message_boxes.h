#pragma once

#include "common/message_boxes.h"

// Message boxes as QMessageBox; every text is shown as plain text.
class QtMessageBoxes : public MessageBoxes {
public:
    void error(const std::string& text) override;
    bool confirm(const std::string& text) override;
    bool warn(const std::string& text) override;
    void platformError(const std::string& text) override;
};
