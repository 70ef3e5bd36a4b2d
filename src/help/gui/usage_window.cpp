/*
 * Shows the usage rules in an editable memo that follows the window's size.
 */
#include "help/gui/usage_window.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/gui/design_scale.h"
#include "help/gui/help_text_memo.h"
#include "help/help_texts.h"

// Qt::Window keeps this a window of its own even when a parent is given.
UsageWindow::UsageWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("Usage");
    setWindowTitle("Important Usage Rules for Quorvel");
    resize(scaledSize({675, 655}));
    memo_ = makeHelpMemo(this, usageRulesText());
    memo_->setAccessibleName("Usage Rules");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo_);
}
