/*
 * Keeps one high-resolution printer and checks, before a printout, that it has somewhere to go.
 */
#include "common/gui/shared_printer.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "common/message_boxes.h"

QPrinter& sharedPrinter()
{
    // Created on the first call, because a QPrinter needs the application object.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

bool requirePrinter()
{
    QPrinter& printer = sharedPrinter();
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return true;
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        return true;
    messageBoxes().error("There is no printer installed.");
    return false;
}
