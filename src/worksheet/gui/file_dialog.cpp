/*
 * Builds the shared controls of the file dialogs and keeps them in step with one directory.
 * Choosing a directory or drive goes through setDirectory, which changes the process's current
 * directory, stores the path in directory_ and refills both lists from it; a new filter refills
 * the files alone. Choosing a file only copies its name into the name field, and derived classes
 * act on it in ok and fileDoubleClicked. Those handlers run under handlerRunning_, which keeps the
 * dialog open when a box of their own takes the activation.
 */
#include "worksheet/gui/file_dialog.h"

#include <QAbstractItemView>
#include <algorithm>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "app/gui/main_frame.h"
#include "app/gui/shell.h"
#include "common/gui/command_guard.h"

// Pairs of a shown text and its mask, split at '|' by buildControls. The four parts here give two
// filters.
const char* const FileDialog::filterText = "Text files (Tab Deliminated)|*.txt|All files (*.*)|*.*";

namespace {
// The list item's data under this role holds the full path, since its text is an indented bare
// name.
constexpr int pathRole = Qt::UserRole;

// A label with a buddy also names that control for screen readers, without the colon: "Drives:"
// becomes "Drives".
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, const QRect& place, QWidget* buddy = nullptr)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    if (buddy) {
        label->setBuddy(buddy);
        buddy->setAccessibleName(QString(text).remove(':'));
    }
    return label;
}
}

FileDialog::FileDialog(const QString& objectName, const QString& caption, QSize client)
    : QDialog(&mainFrame(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setModal(false);
    // The controls must exist before setDirectory, which writes to the path label and fills both
    // lists.
    buildControls(client);
    setDirectory(QDir::currentPath());
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void FileDialog::buildControls(QSize client)
{
    // Made and filled before anything is placed, because its size hint goes into the width of the
    // left column.
    filters_ = new QComboBox(this);
    filters_->setObjectName("FilterComboBox1");
    const QStringList parts = QString(filterText).split('|');
    // The mask travels as the item's data, where mask() reads it. A last part without a partner
    // would be left out.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters_->addItem(parts[i], parts[i + 1]);
    // The left column shows a file name of 40 characters and each filter whole.
    const int fileIcon = style()->pixelMetric(QStyle::PM_SmallIconSize) + 14;
    places_.widenColumn(8, 168,
                        std::max(fortyCharacterListWidth(fontMetrics()) + fileIcon, filters_->sizeHint().width()));
    filters_->setGeometry(places_.place(QRect(8, 248, 160, 24)));
    filters_->view()->setMinimumWidth(filters_->view()->sizeHintForColumn(0) + 8);

    edit_ = new QLineEdit("*.txt", this);
    edit_->setObjectName("Edit1");
    edit_->setGeometry(places_.place(QRect(8, 26, 160, 22)));
    addLabel(this, "Label2", "File Name:", places_.place(QRect(8, 8, 160, 16)), edit_);

    files_ = new QListWidget(this);
    files_->setObjectName("FileListBox1");
    files_->setGeometry(places_.place(QRect(8, 52, 160, 170)));
    files_->setAccessibleName("Files");

    directories_ = new QListWidget(this);
    directories_->setObjectName("DirectoryListBox1");
    directories_->setGeometry(places_.place(QRect(180, 52, 170, 170)));
    addLabel(this, "Label3", "Directories:", places_.place(QRect(180, 8, 170, 16)), directories_);
    directoryLabel_ = addLabel(this, "Label1", "Label1", places_.place(QRect(180, 28, 170, 18)));
    addLabel(this, "Label5", "List Files Of Type:", places_.place(QRect(8, 230, 160, 16)), filters_);

    drives_ = new QComboBox(this);
    drives_->setObjectName("DriveComboBox1");
    drives_->setGeometry(places_.place(QRect(180, 248, 170, 24)));
    addLabel(this, "Label4", "Drives:", places_.place(QRect(180, 230, 170, 16)), drives_);
    for (const QFileInfo& drive : QDir::drives())
        drives_->addItem(drive.absoluteFilePath(), drive.absoluteFilePath());

    // As the default button it also answers Enter typed in the name field.
    ok_ = new QPushButton("&OK", this);
    ok_->setObjectName("Button3");
    // Placed from the right edge: 96 back with a width of 84 leaves a margin of 12 in design
    // units.
    ok_->setGeometry(places_.place(QRect(client.width() - 96, 26, 84, 26)));
    ok_->setDefault(true);
    cancel_ = new QPushButton("&Cancel", this);
    cancel_->setObjectName("Button4");
    cancel_->setGeometry(places_.place(QRect(client.width() - 96, 60, 84, 26)));
    setFixedSize(places_.place(client));

    connect(ok_, &QPushButton::clicked, this, [this] { runHandler([this] { ok(); }); });
    connect(cancel_, &QPushButton::clicked, this, &FileDialog::closeDialog);
    // A chosen file, not the one the list makes current when the focus enters it.
    connect(files_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> chosen = files_->selectedItems();
        if (!chosen.isEmpty())
            edit_->setText(chosen.first()->text());
    });
    connect(files_, &QListWidget::itemDoubleClicked, this, [this] { runHandler([this] { fileDoubleClicked(); }); });
    // The path is copied out of the item first, because setDirectory clears the list and deletes
    // that item.
    connect(directories_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setDirectory(item->data(pathRole).toString()); });
    // The activated signal comes from a user's choice, not from filling the box in code.
    connect(drives_, &QComboBox::activated, this, [this](int index) { setDirectory(drives_->itemData(index).toString()); });
    // Connected after the box is filled: adding the first item changes the current index, and
    // fillFiles would then run before the file list exists.
    connect(filters_, &QComboBox::currentIndexChanged, this, [this] { fillFiles(); });
}

bool FileDialog::setDirectory(const QString& path)
{
    // canonicalPath resolves symbolic links and ".." and is empty for a path that does not exist.
    // On either failure the label, the lists and directory_ stay as they were.
    const QString clean = QDir(path).canonicalPath();
    if (clean.isEmpty() || !QDir::setCurrent(clean))
        return false;
    // Set before the two fill calls, which read it.
    directory_ = clean;
    // A deep path keeps its end in view: the folder shown is the one that matters.
    directoryLabel_->setText(directoryLabel_->fontMetrics().elidedText(clean, Qt::ElideMiddle, directoryLabel_->width()));
    // The label may show a shortened path, so the tooltip carries it whole.
    directoryLabel_->setToolTip(clean);
    fillDirectories();
    fillFiles();
    return true;
}

// For /data/run the list shows "/", then data and run indented by 2 and 4 spaces, then the
// directories inside run indented by 6.
void FileDialog::fillDirectories()
{
    directories_->clear();
    const QIcon folder = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    // The path from the root down, then the directories inside.
    QStringList parts = directory_.split('/', Qt::SkipEmptyParts);
    QString path = "/";
    auto add = [&](const QString& text, const QString& target, int depth, const QIcon& icon) {
        auto* item = new QListWidgetItem(icon, QString(depth * 2, ' ') + text, directories_);
        item->setToolTip(text);
        item->setData(pathRole, target);
    };
    add("/", "/", 0, open);
    for (int i = 0; i < parts.size(); ++i) {
        path = QDir(path).filePath(parts[i]);
        add(parts[i], path, i + 1, open);
    }
    const QStringList inside = QDir(directory_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : inside)
        add(name, QDir(directory_).filePath(name), int(parts.size()) + 1, folder);
    // Row 0 is the root and each path part adds one row, so the number of parts is the row of the
    // directory shown: 2 for /data/run.
    directories_->setCurrentRow(int(parts.size()));
}

QString FileDialog::mask() const { return filters_->currentData().toString(); }

void FileDialog::fillFiles()
{
    files_->clear();
    QDir dir(directory_);
    // As a wildcard, "*.*" would leave out names without a dot, so that choice sets no name filter
    // at all.
    if (mask() != "*.*")
        dir.setNameFilters({mask()});
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    const QStringList names = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    // Filling the list must not pass for a choice by the user and overwrite the name field. The
    // clear above can still signal, but the handler ignores an empty selection.
    const bool blocked = files_->blockSignals(true);
    for (const QString& name : names)
        (new QListWidgetItem(icon, name, files_))->setToolTip(name);
    files_->blockSignals(blocked);
}

// An absolute name stands as it is, any other is taken from directory_: with /data/run, "../a.txt"
// gives /data/a.txt. The result is in the file system's own encoding, and nothing checks that the
// file exists.
std::string FileDialog::resolve(const QString& name) const
{
    return QFile::encodeName(QDir::cleanPath(QDir(directory_).absoluteFilePath(name))).toStdString();
}

void FileDialog::runHandler(const std::function<void()>& handler)
{
    // While this is set, event() does not hide the dialog when it loses the activation. A handler
    // can still close it by calling closeDialog itself.
    handlerRunning_ = true;
    runCommand(handler);
    handlerRunning_ = false;
}

void FileDialog::closeDialog()
{
    hideDialog();
    // Closed by its own button or key: the frame takes the keyboard back,
    // also where no window manager hands the activation on.
    mainFrame().activateWindow();
}

void FileDialog::hideDialog()
{
    // Hidden, not destroyed: the directory, the filter and the typed name are still there at the
    // next show.
    hide();
    mainFrame().applyPanelRow({{"ETools", true}});
    mainFrame().applyFrontPanelRow();
}

// QDialog sends Escape and the close box here. The base version is not called, so no rejected
// signal goes out.
void FileDialog::reject() { closeDialog(); }

// Runs on every show, not just the first, as the same dialog is shown again after being hidden.
void FileDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The name field starts with its text selected, so typing replaces it.
    edit_->setFocus();
    edit_->selectAll();
}

// The isVisible test keeps hideDialog from running a second time for a deactivation that arrives
// after the dialog is hidden. The event goes on to QDialog in either case.
bool FileDialog::event(QEvent* event)
{
    // Its own boxes and the platform's error box take the activation
    // without closing the dialog.
    if (event->type() == QEvent::WindowDeactivate && !handlerRunning_ && isVisible())
        hideDialog();
    return QDialog::event(event);
}
