#include "app/gui/main_frame.h"

MainFrame::MainFrame(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle("Quorvel");
}

int runQuorvel(QApplication& app)
{
    MainFrame frame;
    frame.showMaximized();
    app.exec();
    return 0;
}
