#pragma once

#include <QWidget>

class QPlainTextEdit;

// "Important Usage Rules for Quorvel": a sizeable top-level window whose
// memo the user may edit; the edits live as long as this instance.
class UsageWindow : public QWidget {
    Q_OBJECT
public:
    explicit UsageWindow(QWidget* parent = nullptr);

private:
    QPlainTextEdit* memo_;
};
