/*
 * Shows the report text in an editable memo and keeps it as lines in lines_, from which
 * whole-sheet printing takes it. appendLine and clear write to both under the writing_ flag; a
 * user's edit, cut, paste or delete changes the memo alone, and its textChanged signal then
 * rebuilds lines_. Hub commands reach the methods through handlers set up in the constructor.
 * Closing is turned into minimising, so the text stays.
 */
#include "results/gui/results_sheet.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include "app/gui/child_kinds.h"
#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/gui/command_hub.h"
#include "common/gui/shared_printer.h"
#include "common/gui/text_printing.h"

ResultsSheet::ResultsSheet(QWidget* parent) : MdiChild(resultsSheetKind(), parent), memo_(new QPlainTextEdit(this))
{
    setWindowTitle("Results Sheet");
    setObjectName("Form4");
    setDesignSize(QSize(634, 394));
    memo_->setObjectName("Memo1");
    memo_->setAccessibleName("Results Sheet");
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font("MS Sans Serif");
    font.setPixelSize(13);
    memo_->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo_);
    // Our own writes skip this: it would split the whole memo again on each append, and an empty
    // text cannot tell no line from one empty line.
    connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
        if (!writing_)
            lines_.setText(memo_->toPlainText().toStdString());
    });
    registerCommands();
}

// The handlers hold a bare this, so the sheet is also their context and they end with it.
void ResultsSheet::registerCommands()
{
    CommandHub& hub = commandHub();
    hub.registerHandler("ClearClick", [this] { clear(); }, this);
    hub.registerHandler("Cut1Click", [this] { cut(); }, this);
    hub.registerHandler("Copy1Click", [this] { copy(); }, this);
    hub.registerHandler("Paste1Click", [this] { paste(); }, this);
    hub.registerHandler("PasteSpecial1Click", [this] { paste(); }, this);
    hub.registerHandler("Delete1Click", [this] { deleteSelection(); }, this);
    hub.registerHandler("SpeedButton15Click", [this] { insertDateTime(); }, this);
    hub.registerHandler("Print1Click", [this] { print(); }, this);
    hub.registerHandler("SpeedButton11Click", [this] {
        if (requirePrinter())
            printAllLines();
    }, this);
}

void ResultsSheet::appendLine(const std::string& line)
{
    const bool wasEmpty = lines_.lines().empty();
    lines_.appendLine(line);
    writing_ = true;
    // A cursor of our own: the user's caret and selection stay where they are.
    QTextCursor end(memo_->document());
    end.movePosition(QTextCursor::End);
    if (!wasEmpty)
        end.insertBlock();
    end.insertText(QString::fromStdString(line));
    writing_ = false;
    // The newest report shows, as a memo's own append would show it.
    memo_->verticalScrollBar()->setValue(memo_->verticalScrollBar()->maximum());
}

void ResultsSheet::clear()
{
    writing_ = true;
    memo_->clear();
    writing_ = false;
    lines_.clear();
}

void ResultsSheet::bringToFront() { mainFrame().activateChild(this); }

QString timeWithSeconds(const QLocale& locale, QTime time)
{
    // The long format is the one with seconds; its time zone letters (outside
    // quoted text) go, with the blanks they leave.
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        // The quote marks are kept, so toString still sees quoted text: "H 'at' mm:ss t" becomes
        // "H 'at' mm:ss".
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            kept += c;
    }
    kept.replace(QStringLiteral("  "), QStringLiteral(" "));
    return locale.toString(time, kept.trimmed());
}

void ResultsSheet::insertDateTime()
{
    const QLocale locale = QLocale::system();
    // One reading of the clock serves both, so date and time cannot fall on different sides of
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    appendLine(" ");
    appendLine("Date:\t" + locale.toString(now.date(), QLocale::ShortFormat).toStdString() + "\t\tTime:\t" +
               timeWithSeconds(locale, now.time()).toStdString());
}

void ResultsSheet::cut() { memo_->cut(); }

void ResultsSheet::copy() { memo_->copy(); }

void ResultsSheet::paste()
{
    // Only text is taken, and an empty clipboard changes nothing.
    const QString text = QApplication::clipboard()->text();
    if (!text.isEmpty())
        memo_->insertPlainText(text);
}

// textCursor() returns a copy, but it edits the memo's own document, so lines_ follows; without a
// selection nothing changes.
void ResultsSheet::deleteSelection() { memo_->textCursor().removeSelectedText(); }

void ResultsSheet::print()
{
    const std::optional<PrintChoice> choice = askPrintChoice(this);
    if (!choice)
        return;
    if (!choice->selection) {
        printTextCopies(lines_.lines(), choice->copies);
        return;
    }
    // toPlainText() puts '\n' between blocks, where setText splits; the cursor's selectedText()
    // would give U+2029 there and end up as one line.
    const QString selected = memo_->textCursor().selection().toPlainText();
    if (selected.isEmpty())
        return;
    ResultsLines buffer;
    buffer.setText(selected.toStdString());
    printTextCopies(buffer.lines(), choice->copies);
}

void ResultsSheet::printAllLines() { printTextCopies(lines_.lines()); }

void ResultsSheet::closeEvent(QCloseEvent* event)
{
    // Refused even when there is no frame to minimise.
    event->ignore();
    if (QMdiSubWindow* frame = subWindow())
        frame->showMinimized();
}
