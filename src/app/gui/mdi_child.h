#pragma once

#include <QWidget>

class QMenuBar;

// Base of every MDI child window kind (worksheet, Results Sheet, graph
// windows): its number (Tag), its own main menu, and the activation and
// deactivation rows the frame runs when the active child really changes.
class MdiChild : public QWidget {
    Q_OBJECT
public:
    explicit MdiChild(QWidget* parent = nullptr) : QWidget(parent) {}

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // The child's main menu; the frame shows the active child's.
    virtual QMenuBar* mainMenu() = 0;
    virtual void activationRow() {}
    virtual void deactivationRow() {}

private:
    int tag_ = 0;
};
