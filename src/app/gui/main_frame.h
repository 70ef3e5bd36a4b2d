#pragma once

#include <QApplication>
#include <QMainWindow>

// The MDI frame "Quorvel".
class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit MainFrame(QWidget* parent = nullptr);
};

// Start-up sequence: creates the frame and its windows, runs the event loop.
int runQuorvel(QApplication& app);
