/*
 * Builds the read-out memo that the help windows place and adjust themselves.
 */
#include "help/gui/help_text_memo.h"

#include <QStringList>

QPlainTextEdit* makeHelpMemo(QWidget* parent, const std::vector<std::string>& lines)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName("Memo1");
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QStringList text;
    for (const auto& line : lines)
        text << QString::fromStdString(line);
    // setPlainText resets the undo history, so undo in an editable memo cannot remove the text.
    memo->setPlainText(text.join('\n'));
    return memo;
}
