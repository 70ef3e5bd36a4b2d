#include "common/gui/qt_message_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

QMessageBox::StandardButton show(QMessageBox::Icon icon, const QString& title, const std::string& text,
                                 QMessageBox::StandardButtons buttons)
{
    const QPointer<QWidget> owner = QApplication::activeWindow();
    QMessageBox box(icon, title, QString::fromStdString(text), buttons, owner);
    box.setTextFormat(Qt::PlainText);
    // A box asked inside a command waits for the user, not under the busy cursor.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = box.exec();
    if (busy)
        QApplication::restoreOverrideCursor();
    // The window that asked is active again, also where no window manager
    // hands the activation back: a dialog that closes when it loses the
    // activation must learn when another window takes it.
    if (owner && owner->isVisible() && !owner->isMinimized())
        owner->activateWindow();
    return static_cast<QMessageBox::StandardButton>(answer);
}

}

void QtMessageBoxes::error(const std::string& text)
{
    show(QMessageBox::Critical, "Error", text, QMessageBox::Ok);
}

bool QtMessageBoxes::confirm(const std::string& text)
{
    return show(QMessageBox::Question, "Confirm", text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool QtMessageBoxes::warn(const std::string& text)
{
    return show(QMessageBox::Warning, "Warning", text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void QtMessageBoxes::platformError(const std::string& text)
{
    show(QMessageBox::Critical, "Quorvel", text, QMessageBox::Ok);
}
