#include "help/gui/instructions_window.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/gui/design_scale.h"
#include "help/gui/help_text_memo.h"
#include "help/help_texts.h"

namespace {

struct Layout {
    const char* objectName;
    int clientWidth;
    int closeLeft;
};

Layout layoutOf(InstructionsWindow::Variant variant)
{
    if (variant == InstructionsWindow::Variant::GraphicalInspection)
        return {"Information", 651, 368};
    return {"Information1", 649, 360};
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, int left, int top)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(scaledRect({left, top, 89, 33}));
    return button;
}

}  // namespace

InstructionsWindow::InstructionsWindow(Variant variant, std::function<void()> opensDialog,
                                       QWidget* parent)
    : QWidget(parent, Qt::Window), opensDialog_(std::move(opensDialog))
{
    const Layout layout = layoutOf(variant);
    setObjectName(layout.objectName);
    setWindowTitle("Instructions For Graphical Inspections");
    setFixedSize(scaledSize({layout.clientWidth, 342}));

    auto* memo = makeHelpMemo(this, instructionsText());
    memo->setGeometry(scaledRect({0, 0, layout.clientWidth, 297}));
    // Read only and without a caret, but still scrollable.
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::NoTextInteraction);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setAccessibleName("Instructions");

    auto* minimise = makeButton(this, "Button1", "Minimize", 144, 304);
    auto* close = makeButton(this, "Button2", "Close", layout.closeLeft, 303);
    connect(minimise, &QPushButton::clicked, this, [this] { press(true); });
    connect(close, &QPushButton::clicked, this, [this] { press(false); });
}

// The Plot Graph dialog closes when it loses the activation, so it opens
// only once this window is minimised or closed and the window manager has
// moved the activation on; otherwise the activation would leave the new
// dialog as this window goes.
void InstructionsWindow::press(bool minimise)
{
    if (minimise)
        showMinimized();
    else
        close();
    if (opensDialog_)
        QMetaObject::invokeMethod(qApp, opensDialog_, Qt::QueuedConnection);
}
