/*
 * Builds the variable picker dialog and the field helpers its derived dialogs use. The widgets
 * themselves hold the picker's state: a move or pre-fill reads both lists into a PickerLists, lets
 * a free function change that value, and writes the whole of it back. The constructor sets the
 * font, then the column widths, then the controls, since each step measures with the one before.
 * OK and the spin buttons work through runCommand, so a standard exception ends in a message.
 * Closing only hides the dialog, whether it comes from Cancel, reject, the analysis or a lost
 * activation.
 */
#include "common/gui/analysis_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "common/gui/command_guard.h"
#include "common/gui/frame_hooks.h"
#include "common/gui/spin_button.h"

namespace {
constexpr int kListSide = 116;
constexpr int kTwoEntryListHeight = 46;

// Turns a visible caption into the name a screen reader speaks: "&Cancel" gives "Cancel",
// "Le&vel:" gives "Level". The colon is tested before trimming, so one followed by a space stays.
QString accessibleCaption(QString caption)
{
    caption.remove('&');
    if (caption.endsWith(':'))
        caption.chop(1);
    return caption.trimmed();
}

QLabel* placeLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& rect)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(rect);
    return label;
}

// A list whose double-click anywhere in it runs the handler, as the list
// boxes of the forms do, after the click has set the selection.
class PickerListBox : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::function<void()> doubleClicked;

protected:
    // The base call must come first: the handler may rebuild the list and delete the item that was
    // clicked.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QListWidget::mouseDoubleClickEvent(event);
        if (doubleClicked)
            doubleClicked();
    }
};

PickerListBox* placeList(QWidget* parent, const QString& name, const QString& caption, const QRect& rect)
{
    auto* list = new PickerListBox(parent);
    list->setObjectName(name);
    list->setAccessibleName(caption);
    // Several keys can be marked and moved in one go.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setGeometry(rect);
    return list;
}

QPushButton* placeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& rect)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(accessibleCaption(caption));
    // Enter clicks the focused button; OK is the default everywhere else.
    button->setAutoDefault(true);
    button->setGeometry(rect);
    return button;
}

// Reads the rows from top to bottom; the item's text is the key itself, so it must never be shown
// shortened or decorated.
std::vector<PickerEntry> entriesOf(const QListWidget* list)
{
    std::vector<PickerEntry> entries;
    for (int row = 0; row < list->count(); ++row)
        entries.push_back({list->item(row)->text().toStdString(), list->item(row)->isSelected()});
    return entries;
}

// Replaces the whole content, which deletes the old items; no item pointer may be kept across a
// call.
void showEntries(QListWidget* list, const std::vector<PickerEntry>& entries)
{
    list->clear();
    for (const PickerEntry& entry : entries) {
        // Passing the list inserts the item at once. It has to be in the list before setSelected,
        // which does nothing on a loose item.
        auto* item = new QListWidgetItem(QString::fromStdString(entry.key), list);
        item->setToolTip(item->text());
        item->setSelected(entry.selected);
    }
}
}  // namespace

// Keeps references to the variant and the bench, so both must outlive the dialog.
AnalysisDialog::AnalysisDialog(const PickerVariant& variant, Workbench& bench, QWidget* parent)
    : QDialog(parent), variant_(variant), bench_(bench)
{
    // The length is passed along, so the text need not end in a null character.
    setObjectName(QString::fromUtf8(variant.formName.data(), static_cast<int>(variant.formName.size())));
    setWindowTitle(QString::fromUtf8(variant.caption.data(), static_cast<int>(variant.caption.size())));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // An ordinary sizeable window has its minimise and maximise boxes.
    setWindowFlag(Qt::WindowMinMaxButtonsHint, variant.sizeable);
    setModal(false);
    // The forms' 8-point font; where it is missing Qt takes its nearest match.
    QFont font("MS Sans Serif");
    // Set before any control exists: the children inherit it, and fontMetrics() below measures
    // with it.
    font.setPointSize(8);
    setFont(font);
    // Both lists show a key of 40 characters whole.
    places_.widenColumn(25, 141, fortyCharacterListWidth(fontMetrics()));
    // Must precede the first designPlace call. At scale 1 with 250 pixels needed, each column
    // gains 134: the move buttons go from 160 to 294, the Selected list from 250 to 384, and OK
    // from 380 to 648.
    places_.widenColumn(250, 366, fortyCharacterListWidth(fontMetrics()));

    const int selectedHeight = variant.entries == PickerEntries::Two ? kTwoEntryListHeight : kListSide;
    placeLabel(this, "Label1", "Available", designPlace({25, 10, 116, 20}));
    placeLabel(this, "Label2", "Selected", designPlace({250, 10, 116, 20}));
    PickerListBox* available = placeList(this, "ListBox1", "Available", designPlace({25, 35, kListSide, kListSide}));
    PickerListBox* selected =
        placeList(this, "ListBox2", "Selected", designPlace({250, 35, kListSide, selectedHeight}));
    available->doubleClicked = [this] { moveToSelected(); };
    selected->doubleClicked = [this] { moveToAvailable(); };
    available_ = available;
    selected_ = selected;
    toSelected_ = placeButton(this, "Button1", ">>", designPlace({160, 65, 71, 26}));
    toAvailable_ = placeButton(this, "Button2", "<<", designPlace({160, 105, 71, 26}));
    // Replaces the names placeButton took from the captions, as ">>" and "<<" say nothing when
    // read aloud.
    toSelected_->setAccessibleName("Move to Selected");
    toAvailable_->setAccessibleName("Move to Available");
    // Only the size counts here; placeOkCancel sets the position of both buttons.
    ok_ = placeButton(this, "Button3", "&OK", designPlace({0, 0, 79, 26}));
    cancel_ = placeButton(this, "Button4", "&Cancel", designPlace({0, 0, 79, 26}));
    ok_->setDefault(true);
    placeOkCancel({380, 35});
    setClientSize(470, 200);

    connect(toSelected_, &QPushButton::clicked, this, &AnalysisDialog::moveToSelected);
    connect(toAvailable_, &QPushButton::clicked, this, &AnalysisDialog::moveToAvailable);
    connect(cancel_, &QPushButton::clicked, this, &AnalysisDialog::closeDialog);
    // runAnalysis is pure virtual here, so it is reached only from a click, once the derived
    // dialog is complete.
    connect(ok_, &QPushButton::clicked, this, [this] { runCommand([this] { runAnalysis(); }); });

    showLists(newPickerLists(variant, bench.variableKeys()));
}

std::vector<std::string> AnalysisDialog::selectedKeys() const
{
    std::vector<std::string> keys;
    for (const PickerEntry& entry : entriesOf(selected_))
        keys.push_back(entry.key);
    return keys;
}

// Takes a snapshot from the widgets, the enabled states included, so a rule that leaves a flag
// alone gets it back unchanged in showLists.
PickerLists AnalysisDialog::lists() const
{
    return {entriesOf(available_), entriesOf(selected_), ok_->isEnabled(), available_->isEnabled()};
}

// ">>" follows the Available list, so a disabled list cannot be emptied through the button; "<<"
// is left as it is.
void AnalysisDialog::showLists(const PickerLists& lists)
{
    showEntries(available_, lists.available);
    showEntries(selected_, lists.selected);
    ok_->setEnabled(lists.okEnabled);
    available_->setEnabled(lists.availableEnabled);
    toSelected_->setEnabled(lists.availableEnabled);
}

// The "::" picks the free function that holds the rule; without it the name would mean this
// member.
void AnalysisDialog::moveToSelected()
{
    PickerLists now = lists();
    ::moveToSelected(variant_, now);
    showLists(now);
}

void AnalysisDialog::moveToAvailable()
{
    PickerLists now = lists();
    ::moveToAvailable(variant_, now);
    showLists(now);
}

void AnalysisDialog::prefill(const std::vector<std::string>& keys)
{
    PickerLists now = lists();
    prefillSelected(now, keys);
    showLists(now);
}

void AnalysisDialog::closeDialog() { hide(); }

// QDialog calls this for Escape and for the window's close box, so both end in the same hiding as
// Cancel.
void AnalysisDialog::reject() { closeDialog(); }

// The returned closure holds this dialog's pointer, so it must not be called after the dialog is
// destroyed.
AnalysisRun AnalysisDialog::analysisRun()
{
    return {bench_, [this] { closeDialog(); }};
}

bool AnalysisDialog::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate && variant_.closesOnDeactivation)
        // Decided once the activation has settled: a box of our own (or the
        // platform error box) on top is no loss of the activation.
        QTimer::singleShot(0, this, &AnalysisDialog::closeOnDeactivation);
    return QDialog::event(event);
}

// Runs one event-loop turn after the deactivation, so the state is tested afresh: the dialog may
// already be hidden, be active again, or have a modal box above it. In each of these cases it
// stays as it is.
void AnalysisDialog::closeOnDeactivation()
{
    if (!isVisible() || isActiveWindow() || QApplication::activeModalWidget())
        return;
    if (variant_.hidesNeutralPanelOnDeactivation)
        frameHooks().hideNeutralPanel();
    closeDialog();
}

// Centres on the first show only, so a dialog shown again keeps the place the user gave it. On a
// free area of 1920 by 1040 at the origin, a 470 by 200 dialog has its centre at (234, 99) and
// moves to (725, 420).
void AnalysisDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (placed_ || !variant_.centred)
        return;
    placed_ = true;
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

// A derived dialog may call this again to move the pair below or beside its own fields; Cancel
// stays 35 design pixels under OK.
void AnalysisDialog::placeOkCancel(const QPoint& okTopLeft)
{
    ok_->move(places_.place(okTopLeft));
    cancel_->move(places_.place(okTopLeft + QPoint(0, 35)));
}

// The width passes through the widened columns, so the window grows by what the lists gained. A
// variant that is not sizeable is locked to the result.
void AnalysisDialog::setClientSize(int width, int height)
{
    const QSize client = places_.place(QSize(width, height));
    if (variant_.sizeable)
        resize(client);
    else
        setFixedSize(client);
}

QLineEdit* AnalysisDialog::addEdit(const QString& labelName, const QString& caption, const QString& editName,
                                   const QString& text, const QRect& labelRect, const QRect& editRect)
{
    QLabel* label = placeLabel(this, labelName, caption, designPlace(labelRect));
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(editName);
    edit->setAccessibleName(accessibleCaption(caption));
    edit->setGeometry(designPlace(editRect));
    // As the edit's buddy, the label passes the focus to it when its "&" shortcut is pressed.
    label->setBuddy(edit);
    return edit;
}

QLabel* AnalysisDialog::addLabel(const QString& name, const QString& caption, const QRect& rect)
{
    return placeLabel(this, name, caption, rect);
}

// The edit must already have its accessible name, since the spin button takes it over here.
SpinButton* AnalysisDialog::addSpinButton(const QString& name, QLineEdit* edit, SpinStep step, const QRect& rect)
{
    auto* spin = new SpinButton(name, edit->accessibleName(), this);
    spin->setGeometry(designPlace(rect));
    // The edit and the step are captured by value because the clicks come long after this call
    // returns. If stepField throws, setText is not reached and the edit keeps its text.
    auto stepEdit = [edit, step](bool up) {
        runCommand([&] { edit->setText(QString::fromStdString(stepField(textOf(edit), step, up))); });
    };
    connect(spin, &SpinButton::upClicked, this, [stepEdit] { stepEdit(true); });
    connect(spin, &SpinButton::downClicked, this, [stepEdit] { stepEdit(false); });
    return spin;
}

QCheckBox* AnalysisDialog::addCheckBox(const QString& name, const QString& caption, bool checked, const QRect& rect)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    box->setAccessibleName(accessibleCaption(caption));
    box->setChecked(checked);
    // As wide as its caption: never cut, and a click beside it is no click on it.
    QRect place = designPlace(rect);
    // The width given in the design rectangle is dropped; only its position and height count.
    place.setWidth(box->sizeHint().width());
    box->setGeometry(place);
    return box;
}

// The layout places the buttons, so the rectangle sizes the frame alone. A chosen index outside
// the items, such as -1, leaves every button unchecked.
QButtonGroup* AnalysisDialog::addRadioGroup(const QString& name, const QString& caption, const QStringList& items,
                                            int chosen, const QRect& rect)
{
    auto* frame = new QGroupBox(caption, this);
    frame->setObjectName(name);
    frame->setAccessibleName(accessibleCaption(caption));
    frame->setGeometry(designPlace(rect));
    auto* layout = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(frame);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], frame);
        button->setObjectName(name + "Item" + QString::number(i));
        button->setAccessibleName(accessibleCaption(items[i]));
        button->setChecked(i == chosen);
        // Left alignment keeps a button at its own width instead of stretching it across the
        // frame.
        layout->addWidget(button, 0, Qt::AlignLeft);
        group->addButton(button, i);
    }
    return group;
}

std::string AnalysisDialog::textOf(const QLineEdit* edit) { return edit->text().toStdString(); }
