/*
 * Builds two stacked arrow buttons and passes their clicks on as the widget's own signals, leaving
 * it to the receiver what a step means.
 */
#include "common/gui/spin_button.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {
QToolButton* arrow(Qt::ArrowType type, const QString& name, const QString& accessible, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(type);
    button->setObjectName(name);
    button->setAccessibleName(accessible);
    // Clicking an arrow leaves the keyboard focus where it was, such as in an edit being stepped.
    button->setFocusPolicy(Qt::NoFocus);
    // Expanding both ways lets the two arrows share the widget's height and fill its width.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}
}  // namespace

SpinButton::SpinButton(const QString& objectName, const QString& caption, QWidget* parent)
    : QWidget(parent),
      up_(arrow(Qt::UpArrow, objectName + "Up", caption + " up", this)),
      down_(arrow(Qt::DownArrow, objectName + "Down", caption + " down", this))
{
    setObjectName(objectName);
    setAccessibleName(caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    connect(up_, &QToolButton::clicked, this, &SpinButton::upClicked);
    connect(down_, &QToolButton::clicked, this, &SpinButton::downClicked);
}
