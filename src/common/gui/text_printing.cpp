#include "common/gui/text_printing.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "common/command_error.h"
#include "common/gui/shared_printer.h"

namespace {
constexpr double marginMillimetres = 15;
constexpr int tabStopCharacters = 8;
const char* const kPrinterFailed = "The printer could not be started.";
const char* const kPrintoutFailed = "The printout could not be written.";

QString copyFileName(const QString& chosen, int copy)
{
    const QFileInfo file(chosen);
    const QString suffix = file.suffix();
    QString name = file.completeBaseName() + "-" + QString::number(copy);
    if (!suffix.isEmpty())
        name += "." + suffix;
    return file.dir().filePath(name);
}

// The platform dialog enables its page range choices whatever the options say
// when the print system could pick pages itself; a text printout is always
// printed whole, so they go off once the dialog shows.
class TextPrintDialog : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;

protected:
    void showEvent(QShowEvent* event) override
    {
        QPrintDialog::showEvent(event);
        for (const char* name : {"printRange", "pagesRadioButton", "printCurrentPage"})
            if (auto* choice = findChild<QRadioButton*>(name))
                choice->setEnabled(false);
    }
};

// The area the lines go to, in the painter's coordinates.
QRectF textArea(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    const int resolution = printer.resolution();
    const QRectF paint = layout.paintRectPixels(resolution);
    const double margin = marginMillimetres / 25.4 * resolution;
    const QRectF full = layout.fullRectPixels(resolution);
    return full.adjusted(margin, margin, -margin, -margin).intersected(paint).translated(-paint.topLeft());
}

// Draws one line from its left end, each TAB moving on to the next stop.
void drawLine(QPainter& painter, const QFontMetricsF& metrics, const QPointF& start, const QString& line)
{
    const double stop = tabStopCharacters * metrics.horizontalAdvance(QChar('0'));
    double x = 0;
    const QStringList pieces = line.split('\t');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            x = (std::floor(x / stop + 1e-9) + 1) * stop;
        if (!pieces[i].isEmpty())
            painter.drawText(QPointF(start.x() + x, start.y()), pieces[i]);
        x += metrics.horizontalAdvance(pieces[i]);
    }
}

void printJob(QPrinter& printer, const std::vector<std::string>& lines)
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw CommandError(kPrinterFailed);
    // A painter on the printer can start with the scale of the printer's
    // last painter (a chart printout).
    painter.resetTransform();
    QFont font("DejaVu Sans Mono");
    font.setPointSizeF(10);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const double lineHeight = metrics.lineSpacing();
    const QRectF area = textArea(printer);
    double y = area.top();
    for (const std::string& line : lines) {
        if (y + lineHeight > area.bottom() && y > area.top()) {
            if (!printer.newPage())
                throw CommandError(kPrintoutFailed);
            y = area.top();
        }
        drawLine(painter, metrics, QPointF(area.left(), y + metrics.ascent()), QString::fromStdString(line));
        y += lineHeight;
    }
    if (!painter.end())
        throw CommandError(kPrintoutFailed);
}
}  // namespace

std::optional<PrintChoice> askPrintChoice(QWidget* parent)
{
    QPrinter& printer = sharedPrinter();
    TextPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintSelection |
                      QAbstractPrintDialog::PrintShowPageSize);
    // The dialog waits for the user, not under the command's busy cursor.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int answer = dialog.exec();
    if (busy)
        QApplication::restoreOverrideCursor();
    if (answer != QDialog::Accepted)
        return std::nullopt;
    // Anything but the selection prints the whole document.
    PrintChoice choice{printer.printRange() == QPrinter::Selection, std::max(1, printer.copyCount())};
    printer.setCopyCount(1);
    return choice;
}

void printTextCopies(const std::vector<std::string>& lines, int copies)
{
    QPrinter& printer = sharedPrinter();
    const QString chosen = printer.outputFileName();
    try {
        for (int copy = 1; copy <= copies; ++copy) {
            if (copy >= 2 && !chosen.isEmpty())
                printer.setOutputFileName(copyFileName(chosen, copy));
            printJob(printer, lines);
        }
    } catch (...) {
        printer.setOutputFileName(chosen);
        throw;
    }
    printer.setOutputFileName(chosen);
}
