#include "common/gui/qt_message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::StandardButton show(QMessageBox::Icon icon, const QString& title, const std::string& text,
                                 QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, QString::fromStdString(text), buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // A box asked inside a command waits for the user, not under the busy cursor.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = box.exec();
    if (busy)
        QApplication::restoreOverrideCursor();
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
