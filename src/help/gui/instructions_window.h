#pragma once

#include <functional>

#include <QWidget>

// "Instructions For Graphical Inspections": a fixed-size top-level window
// with the read-only instructions and "Minimize" and "Close". The window
// opened from Statistics opens a Plot Graph dialog from either button first;
// the one from the Graph menu only minimises or closes.
class InstructionsWindow : public QWidget {
    Q_OBJECT
public:
    enum class Variant { GraphicalInspection, GraphInstructions };

    // opensDialog runs after either button's own effect (may be empty).
    InstructionsWindow(Variant variant, std::function<void()> opensDialog,
                       QWidget* parent = nullptr);

private:
    void press(bool minimise);

    std::function<void()> opensDialog_;
};
