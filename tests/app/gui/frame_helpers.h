#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "app/panel_rows.h"
#include "common/message_boxes.h"
#include "worksheet/gui/worksheet_window.h"

// The fixture most GUI tests start from: the program's frame, shown, with
// every message box recorded.
struct ShownFrame : ::testing::Test {
    ScopedRecordingBoxes boxes;
    MainFrame frame;
    void SetUp() override
    {
        frame.show();
        QApplication::processEvents();
    }
};

// The shown frame with one new, empty worksheet as its current window.
struct FrameWithSheet : ::testing::Test {
    ScopedRecordingBoxes boxes;
    MainFrame frame;
    WorksheetWindow* sheet = nullptr;
    void SetUp() override
    {
        frame.show();
        sheet = newWorksheet();
        QApplication::processEvents();
    }
};

// The frame's panels that show, in panel order.
inline std::vector<std::string> visiblePanels(const MainFrame& frame)
{
    std::vector<std::string> names;
    for (std::string_view name : panelOrder())
        if (!frame.panel(name)->isHidden())
            names.emplace_back(name);
    return names;
}

// Runs `answer` on the next modal dialog once it shows; gives up after about a second.
inline void answerDialog(std::function<void(QDialog&)> answer)
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog || ++*tries > 200) {
            timer->stop();
            timer->deleteLater();
            if (dialog)
                answer(*dialog);
        }
    });
    timer->start(5);
}

// A fresh temporary folder as the current directory while the object lives;
// the previous current directory comes back before the folder goes.
class TemporaryWorkingDirectory {
public:
    TemporaryWorkingDirectory() { QDir::setCurrent(dir_.path()); }
    ~TemporaryWorkingDirectory() { QDir::setCurrent(previous_); }
    TemporaryWorkingDirectory(const TemporaryWorkingDirectory&) = delete;
    TemporaryWorkingDirectory& operator=(const TemporaryWorkingDirectory&) = delete;

    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_ = QDir::currentPath();
};
