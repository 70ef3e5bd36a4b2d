/*
 * Drives the variable picker dialog with simulated mouse and key events over a FakeWorkbench that
 * holds five variables on two worksheets. The Picker fixture opens a ProbeDialog for a named
 * variant, and the dialog's OK checks a field, walks the selected variables, converts the field
 * and closes, leaving what it found in public members for the tests to read. Message boxes are
 * recorded instead of shown, except in the two activation tests, which swap in boxes that really
 * open. A second dialog, FailingDialog, runs an arithmetic operation in its OK to show how errors
 * are reported.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <clocale>
#include <functional>

#include "analyses/analysis_base.h"
#include "common/gui/analysis_dialog.h"
#include "common/gui/qt_message_boxes.h"
#include "common/gui/spin_button.h"
#include "common/message_boxes.h"
#include "common/numbers.h"
#include "results/report_sink.h"
#include "../fake_workbench.h"

namespace {
using Keys = std::vector<std::string>;

// A picker dialog of any variant whose OK records what the walk finds.
class ProbeDialog : public AnalysisDialog {
public:
    // Adds two fields, each with a spin button bound to it: lag takes integers and steps by 1,
    // real takes real numbers and steps by 0.25. Each spin button also gets the check its field
    // must pass and a function that builds the refusal message from the field's text.
    ProbeDialog(const char* dialogClass, Workbench& bench) : AnalysisDialog(pickerVariant(dialogClass), bench)
    {
        lag = addEdit("Label3", "From Lag", "Edit1", "0", {25, 160, 60, 20}, {90, 160, 50, 20});
        spin = addSpinButton("SpinButton1", lag,
                             {isIntegerField, [](std::string_view t) { return "From Lag " + std::string(t); }, 1.0L},
                             {142, 160, 16, 22});
        real = addEdit("Label4", "Step:", "Edit2", "0", {25, 184, 60, 20}, {90, 184, 50, 20});
        realSpin = addSpinButton("SpinButton2", real,
                                 {isRealField, [](std::string_view t) { return "not real " + std::string(t); }, 0.25L},
                                 {142, 184, 16, 22});
    }
    // Stays empty when the field check refuses, so tests read an empty walk as proof that OK did
    // not get past the check.
    std::vector<PickedVariable> walked;
    int lagValue = 0;
    QLineEdit* lag;
    SpinButton* spin;
    QLineEdit* real;
    SpinButton* realSpin;

protected:
    // A field can fail here in two ways. Text that isIntegerField() refuses gives one box and a
    // plain return. Text that passes but does not convert, such as "5.0", raises an error in
    // int16Value(), which skips closeDialog(); by then walked has already been filled.
    void runAnalysis() override
    {
        FieldChecks checks;
        if (!checks.require(isIntegerField(textOf(lag)), "bad lag"))
            return;
        walked = selectedVariableWalk(bench(), selectedKeys());
        lagValue = int16Value(textOf(lag));
        closeDialog();
    }
};

// Reads the rows from top to bottom, so comparing the result checks the order of the entries as
// well as which ones are there.
Keys keysIn(const QListWidget* list)
{
    Keys keys;
    for (int row = 0; row < list->count(); ++row)
        keys.push_back(list->item(row)->text().toStdString());
    return keys;
}

QPoint centreOf(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

void click(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The event goes to the viewport because that is the widget of an item view that takes mouse
    // input, and visualItemRect() gives its rectangle in viewport coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, centreOf(list, row));
}

// The first click of a double-click sets the selection as the list does.
void doubleClick(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    click(list, row, modifiers);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, modifiers, centreOf(list, row));
}

// Test locals are destroyed before the fixture's members, so a dialog opened in a test never
// outlives the bench it refers to.
struct Picker : ::testing::Test {
    ScopedRecordingBoxes boxes;
    FakeWorkbench bench;
    void SetUp() override
    {
        GridStore& one = bench.addWorksheet();
        // Column c gets the letter at 'a' + c - 1, so column 3 is named c and has the key c.W1.C.
        // The fifth variable sits in column 2 of the second worksheet, which makes its key e.W2.B.
        for (std::size_t c = 1; c <= 4; ++c)
            FakeWorkbench::setVariable(one, c, std::string(1, char('a' + c - 1)), {"1", "2"});
        FakeWorkbench::setVariable(bench.addWorksheet(), 2, "e", {"3", "4"});
    }
    // The events are processed before returning so that the window is shown and laid out when a
    // test computes click positions from its item rectangles.
    std::unique_ptr<ProbeDialog> open(const char* dialogClass)
    {
        auto dialog = std::make_unique<ProbeDialog>(dialogClass, bench);
        dialog->show();
        QApplication::processEvents();
        return dialog;
    }
};
}  // namespace

// This variant takes two entries, hence the list height of 46 where other variants have 116. With
// nothing selected yet OK is disabled, and Available lists the variables by worksheet and then by
// column.
TEST_F(Picker, ComponentsCarryTheirNamesAndCaptions)
{
    auto d = open("TACTest");
    EXPECT_EQ(d->objectName(), "ACTest");
    EXPECT_EQ(d->windowTitle(), "AutoCorrelation Test");
    EXPECT_EQ(d->findChild<QListWidget*>("ListBox1")->accessibleName(), "Available");
    EXPECT_EQ(d->findChild<QListWidget*>("ListBox2")->accessibleName(), "Selected");
    EXPECT_EQ(d->selectedList()->height(), scaledLength(46));
    EXPECT_EQ(d->findChild<QPushButton*>("Button1")->text(), ">>");
    EXPECT_FALSE(d->okButton()->isEnabled());
    EXPECT_EQ(d->findChild<QLineEdit*>("Edit1")->accessibleName(), "From Lag");
    EXPECT_EQ(keysIn(d->availableList()), (Keys{"a.W1.A", "b.W1.B", "c.W1.C", "d.W1.D", "e.W2.B"}));
}

// Rows 1 and 3 are b and d, and the entries left behind close up in their old order. Going back
// they are appended after e instead of returning to their former places, and OK is disabled again
// once Selected is empty.
TEST_F(Picker, ClickedMovesKeepOrderAndFollowTheOkRule)
{
    auto d = open("TAutocorrelation");
    click(d->availableList(), 1);
    click(d->availableList(), 3, Qt::ControlModifier);
    QTest::mouseClick(d->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(keysIn(d->selectedList()), (Keys{"b.W1.B", "d.W1.D"}));
    EXPECT_EQ(keysIn(d->availableList()), (Keys{"a.W1.A", "c.W1.C", "e.W2.B"}));
    EXPECT_TRUE(d->okButton()->isEnabled());
    click(d->selectedList(), 0);
    click(d->selectedList(), 1, Qt::ControlModifier);
    QTest::mouseClick(d->findChild<QPushButton*>("Button2"), Qt::LeftButton);
    EXPECT_EQ(keysIn(d->availableList()), (Keys{"a.W1.A", "c.W1.C", "e.W2.B", "b.W1.B", "d.W1.D"}));
    EXPECT_FALSE(d->okButton()->isEnabled());
}

TEST_F(Picker, DoubleClickMovesEverySelectedEntry)
{
    auto d = open("TAutocorrelation");
    click(d->availableList(), 0);
    // The Shift click extends the selection from row 0 to row 2, so the double-click moves a, b
    // and c together. The plain double-click on Selected further down first narrows the selection
    // to b, so only b goes back.
    doubleClick(d->availableList(), 2, Qt::ShiftModifier);
    EXPECT_EQ(keysIn(d->selectedList()), (Keys{"a.W1.A", "b.W1.B", "c.W1.C"}));
    doubleClick(d->selectedList(), 1);
    EXPECT_EQ(keysIn(d->selectedList()), (Keys{"a.W1.A", "c.W1.C"}));
    // Anywhere in the list: a Ctrl double-click below the entries keeps the
    // selection and moves it.
    click(d->availableList(), 0);
    // Available now holds d, e and b, so a point 5 pixels above the bottom edge lies below the
    // last entry. Ctrl matters here: a plain click on the empty area would clear the selection of
    // d.
    const QPoint below(10, d->availableList()->viewport()->height() - 5);
    QTest::mouseClick(d->availableList()->viewport(), Qt::LeftButton, Qt::ControlModifier, below);
    QTest::mouseDClick(d->availableList()->viewport(), Qt::LeftButton, Qt::ControlModifier, below);
    EXPECT_EQ(keysIn(d->selectedList()), (Keys{"a.W1.A", "c.W1.C", "d.W1.D"}));
}

// With a already selected, moving b and c at once would make three entries, so the whole move is
// refused and neither goes over. Moving c alone then makes two, the count at which OK is enabled,
// and taking a back disables it again.
TEST_F(Picker, TwoVariableDialogRefusesAThirdEntry)
{
    auto d = open("TCrossCorrelation");
    click(d->availableList(), 0);
    d->moveToSelected();
    click(d->availableList(), 0);
    click(d->availableList(), 1, Qt::ControlModifier);
    d->moveToSelected();
    EXPECT_EQ(keysIn(d->selectedList()), (Keys{"a.W1.A"}));
    EXPECT_FALSE(d->okButton()->isEnabled());
    click(d->availableList(), 1);
    d->moveToSelected();
    EXPECT_TRUE(d->okButton()->isEnabled());
    click(d->selectedList(), 0);
    d->moveToAvailable();
    EXPECT_FALSE(d->okButton()->isEnabled());
}

// With b and c both highlighted only b, the upper one, moves. While Selected holds it, both the
// Available list and ">>" are disabled, and "<<" has to enable both again.
TEST_F(Picker, SpectralMovesTheUpperEntryAndLocksAvailableUntilItGoesBack)
{
    auto d = open("TSpectral");
    click(d->availableList(), 1);
    click(d->availableList(), 2, Qt::ControlModifier);
    QTest::mouseClick(d->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(keysIn(d->selectedList()), (Keys{"b.W1.B"}));
    EXPECT_FALSE(d->availableList()->isEnabled());
    EXPECT_FALSE(d->findChild<QPushButton*>("Button1")->isEnabled());
    click(d->selectedList(), 0);
    QTest::mouseClick(d->findChild<QPushButton*>("Button2"), Qt::LeftButton);
    EXPECT_TRUE(d->availableList()->isEnabled());
    EXPECT_TRUE(d->findChild<QPushButton*>("Button1")->isEnabled());
}

// OK is enabled although nothing is selected. Moving an entry over and back empties Selected
// again, which would disable OK in the Autocorrelation variant but must leave it alone here.
TEST_F(Picker, MomentsVariantKeepsOkEnabled)
{
    auto d = open("TForm5");
    EXPECT_TRUE(d->okButton()->isEnabled());
    click(d->availableList(), 0);
    d->moveToSelected();
    click(d->selectedList(), 0);
    d->moveToAvailable();
    EXPECT_TRUE(d->okButton()->isEnabled());
}

// e is picked before a, so Selected reads e, a while the walk yields a first. selectedIndex keeps
// the link to the picking order: 1 for a and 0 for e.
TEST_F(Picker, OkWalksInWorksheetOrderNotSelectedOrder)
{
    auto d = open("TAutocorrelation");
    click(d->availableList(), 4);
    d->moveToSelected();
    click(d->availableList(), 0);
    d->moveToSelected();
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
    ASSERT_EQ(d->walked.size(), 2u);
    EXPECT_EQ(d->walked[0].name, "a");
    EXPECT_EQ(d->walked[0].selectedIndex, 1u);
    EXPECT_EQ(d->walked[1].name, "e");
    EXPECT_EQ(d->walked[1].selectedIndex, 0u);
}

// "2.5" fails isIntegerField(), so runAnalysis() returns before the walk and before closeDialog().
TEST_F(Picker, FieldFailureShowsOneBoxAndLeavesTheDialogOpen)
{
    auto d = open("TAutocorrelation");
    d->prefill({"a.W1.A"});
    d->lag->setText("2.5");
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "bad lag");
    EXPECT_TRUE(d->walked.empty());
    EXPECT_TRUE(d->isVisible());
}

TEST_F(Picker, ConversionErrorAbandonsOkInThePlatformBoxAndTheDialogStaysOpen)
{
    auto d = open("TAutocorrelation");
    d->prefill({"a.W1.A"});
    // "5.0" passes isIntegerField() but int16Value() refuses it, so the message comes from the
    // conversion and not from the field check.
    d->lag->setText("5.0");
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, RecordingMessageBoxes::Shown::PlatformError);
    EXPECT_EQ(boxes.shown[0].text, "'5.0' is not a valid integer value");
    EXPECT_TRUE(d->isVisible());
    // The same dialog must still work after the error: with the field corrected, Return runs OK to
    // its end and closes the window.
    d->lag->setText("-7");
    QTest::keyClick(d.get(), Qt::Key_Return);
    EXPECT_EQ(d->lagValue, -7);
    EXPECT_FALSE(d->isVisible());
}

// The field goes from 0 to -1, then up twice to 1, each time written without a decimal part. Text
// that fails the check stays as typed and gives one message.
TEST_F(Picker, SpinButtonWritesGeneralBackOrShowsItsMessage)
{
    auto d = open("TAutocorrelation");
    QTest::mouseClick(d->spin->downButton(), Qt::LeftButton);
    EXPECT_EQ(d->lag->text(), "-1");
    QTest::mouseClick(d->spin->upButton(), Qt::LeftButton);
    QTest::mouseClick(d->spin->upButton(), Qt::LeftButton);
    EXPECT_EQ(d->lag->text(), "1");
    d->lag->setText("abc");
    QTest::mouseClick(d->spin->upButton(), Qt::LeftButton);
    EXPECT_EQ(d->lag->text(), "abc");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "From Lag abc");
    EXPECT_EQ(d->spin->upButton()->accessibleName(), "From Lag up");
}

// The key "E.w2.b" matches e.W2.B without regard to case, so that entry leaves Available, while
// Selected shows the key as it was given.
TEST_F(Picker, PrefillAppendsKeysAndEnablesOk)
{
    auto d = open("TACTest");
    d->prefill({"E.w2.b", "a.W1.A"});
    EXPECT_EQ(keysIn(d->selectedList()), (Keys{"E.w2.b", "a.W1.A"}));
    EXPECT_EQ(keysIn(d->availableList()), (Keys{"b.W1.B", "c.W1.C", "d.W1.D"}));
    EXPECT_TRUE(d->okButton()->isEnabled());
}

TEST_F(Picker, CancelAndEscapeOnlyHide)
{
    auto d = open("TAutocorrelation");
    QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    // The same object is shown again, so closing may only hide the dialog and must not destroy it.
    d->show();
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
}

// Enter clicks the focused push button; anywhere else it clicks OK.
TEST_F(Picker, EnterClicksTheFocusedButtonElseOk)
{
    auto d = open("TAutocorrelation");
    QApplication::setActiveWindow(d.get());
    // Gives a widget the focus and sends it Return. The focus takes effect only in the active
    // window, which is why setActiveWindow() comes first and the events are processed before the
    // key is sent.
    auto press = [&](QWidget* focus) {
        focus->setFocus();
        QApplication::processEvents();
        QTest::keyClick(focus, Qt::Key_Return);
        QApplication::processEvents();
    };
    click(d->availableList(), 0);
    press(d->findChild<QPushButton*>("Button1"));
    EXPECT_EQ(keysIn(d->selectedList()), (Keys{"a.W1.A"}));
    click(d->selectedList(), 0);
    press(d->findChild<QPushButton*>("Button2"));
    EXPECT_TRUE(keysIn(d->selectedList()).empty()) << "\"<<\" moved the entry back";
    EXPECT_TRUE(boxes.shown.empty()) << "and OK did not run";
    // Puts an entry back so that OK would have something to walk. An empty walk after Enter on
    // Cancel then shows that OK did not run.
    d->prefill({"a.W1.A"});
    press(d->cancelButton());
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(d->walked.empty());
    d->show();
    // Hiding the dialog gave up the activation, so it is set again before the field can take the
    // focus.
    QApplication::setActiveWindow(d.get());
    press(d->lag);
    EXPECT_EQ(d->walked.size(), 1u) << "Enter in a field runs OK";
    EXPECT_TRUE(d->okButton()->isDefault());
}

namespace {
// Shows a real modal box, closed by a timer, so the dialog loses the activation to it.
class ModalBoxes : public RecordingMessageBoxes {
public:
    // The base class records the box first, so the tests can still count and compare messages
    // while a real window opens.
    void error(const std::string& text) override
    {
        RecordingMessageBoxes::error(text);
        showModal(text);
    }
    void platformError(const std::string& text) override
    {
        RecordingMessageBoxes::platformError(text);
        showModal(text);
    }

private:
    static void showModal(const std::string& text)
    {
        // The box takes the active window, here the dialog, as its parent. exec() does not return
        // until the box is closed, so the timer that accepts it after 100 ms has to be started
        // beforehand.
        QMessageBox box(QMessageBox::Critical, "Error", QString::fromStdString(text), QMessageBox::Ok,
                        QApplication::activeWindow());
        QTimer::singleShot(100, &box, &QMessageBox::accept);
        box.exec();
    }
};

// Asks the window system for the activation and also sets Qt's own active window, then processes
// events twice so that the change and whatever it queues are handled before the caller looks at
// the result.
void activate(QWidget* window)
{
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
    QApplication::processEvents();
}
}  // namespace

TEST_F(Picker, LosingTheActivationClosesButOwnBoxesDoNot)
{
    auto d = open("TAutocorrelation");
    activate(d.get());
    ModalBoxes modal;
    // modal is a local object, so the fixture's boxes must be put back before it is destroyed.
    // That is done ahead of the ASSERT below, which can return early.
    setMessageBoxes(&modal);
    d->prefill({"a.W1.A"});
    for (const char* lag : {"x", "5.0"}) {  // the dialog's own box, then the platform error box
        d->lag->setText(lag);
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(d->isVisible()) << lag;
        activate(d.get());  // the window system gives the activation back after the box
    }
    setMessageBoxes(&boxes);
    ASSERT_EQ(modal.shown.size(), 2u);
    EXPECT_EQ(modal.shown[1].kind, RecordingMessageBoxes::Shown::PlatformError);

    // No box is open now, so losing the activation to a separate window must hide the dialog.
    QWidget other;
    other.show();
    activate(&other);
    EXPECT_FALSE(d->isVisible());
}

// The program's own boxes: once answered, the dialog is active again and
// still closes when another window takes the activation.
TEST_F(Picker, AnsweredBoxGivesTheActivationBackAndTheDialogStillCloses)
{
    auto d = open("TAutocorrelation");
    activate(d.get());
    QtMessageBoxes real;
    setMessageBoxes(&real);
    d->prefill({"a.W1.A"});
    d->lag->setText("x");
    // Started before the click on OK because the click does not return while the box is open. If
    // no message box is up after 50 ms, the cast gives null and nothing is accepted.
    QTimer::singleShot(50, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
    QApplication::processEvents();
    QApplication::processEvents();
    setMessageBoxes(&boxes);
    EXPECT_TRUE(d->isVisible());
    // Unlike the test above, nothing here activates the dialog after the box, so the activation
    // must have been given back by the box code or the window system.
    EXPECT_EQ(QApplication::activeWindow(), d.get());

    QWidget other;
    other.show();
    activate(&other);
    EXPECT_FALSE(d->isVisible());
}

// Takes the same steps that hide the Autocorrelation dialog, but this variant must stay visible.
TEST_F(Picker, MultistepPickerStaysOpenWhenDeactivated)
{
    auto d = open("TMSVTest");
    activate(d.get());
    QWidget other;
    other.show();
    activate(&other);
    EXPECT_TRUE(d->isVisible());
}

// Every row of the variant table shapes the dialog made from it.
TEST_F(Picker, EveryVariantReadsItsRowOfTheTable)
{
    for (const PickerVariant& variant : pickerVariants()) {
        const std::string dialogClass(variant.dialogClass);
        auto d = open(dialogClass.c_str());
        // Adds the dialog class to each failure message, since the checks below are the same for
        // all the variants.
        SCOPED_TRACE(dialogClass);
        EXPECT_EQ(d->windowTitle().toStdString(), variant.caption);
        EXPECT_EQ(d->objectName().toStdString(), variant.formName);
        // Nothing is selected in a fresh dialog, so OK is enabled only for variants whose rule
        // leaves the button alone.
        EXPECT_EQ(d->okButton()->isEnabled(), variant.okRule == OkRule::Unchanged);
        EXPECT_EQ(d->selectedList()->height(), scaledLength(variant.entries == PickerEntries::Two ? 46 : 116));
        // A window that cannot be resized has equal minimum and maximum sizes.
        EXPECT_EQ(d->minimumSize() == d->maximumSize(), !variant.sizeable);
        // An ordinary sizeable window has its minimise and maximise boxes.
        EXPECT_EQ((d->windowFlags() & Qt::WindowMinMaxButtonsHint) == Qt::WindowMinMaxButtonsHint, variant.sizeable);
        EXPECT_EQ(d->availableList()->selectionMode(), QAbstractItemView::ExtendedSelection);
        EXPECT_EQ(d->selectedList()->selectionMode(), QAbstractItemView::ExtendedSelection);
        EXPECT_EQ(keysIn(d->availableList()).size(), 5u);
    }
}

TEST_F(Picker, StandardLayout)
{
    auto d = open("TAutocorrelation");
    struct Place {
        const char* name;
        QRect rect;
    };
    // These are unscaled design rectangles. The check below passes them through designPlace(), so
    // the expected geometry follows the dialog's own scaling.
    const Place places[] = {
        {"Label1", {25, 10, 116, 20}},   {"Label2", {250, 10, 116, 20}},  {"ListBox1", {25, 35, 116, 116}},
        {"ListBox2", {250, 35, 116, 116}}, {"Button1", {160, 65, 71, 26}}, {"Button2", {160, 105, 71, 26}},
    };
    for (const Place& p : places) {
        QWidget* w = d->findChild<QWidget*>(p.name);
        // An ASSERT because w is dereferenced on the next line.
        ASSERT_NE(w, nullptr) << p.name;
        EXPECT_EQ(w->geometry(), d->designPlace(p.rect)) << p.name;
    }
    EXPECT_EQ(d->findChild<QLabel*>("Label1")->text(), "Available");
    EXPECT_EQ(d->findChild<QLabel*>("Label2")->text(), "Selected");
    EXPECT_EQ(d->findChild<QPushButton*>("Button2")->text(), "<<");
    EXPECT_EQ(d->okButton()->text(), "&OK");
    EXPECT_EQ(d->cancelButton()->text(), "&Cancel");
    EXPECT_TRUE(d->okButton()->isDefault());
    // The two buttons are checked by size and relative position: right of the Selected list, less
    // than 30 pixels from the dialog's right edge, and OK above Cancel.
    for (QPushButton* b : {d->okButton(), d->cancelButton()}) {
        EXPECT_EQ(b->size(), scaledSize(QSize(79, 26)));
        EXPECT_GT(b->x(), d->selectedList()->geometry().right());
        EXPECT_LT(d->width() - b->geometry().right(), 30);
    }
    EXPECT_LT(d->okButton()->y(), d->cancelButton()->y());
    EXPECT_EQ(d->font().pointSize(), 8);
}

// Each dialog's handlers act on its own lists, whichever was made last.
TEST_F(Picker, HandlersActOnTheDialogThatGotTheEvent)
{
    auto older = open("TAutocorrelation");
    auto newer = open("TAutocorrelation");
    click(older->availableList(), 2);
    QTest::mouseClick(older->findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(keysIn(older->selectedList()), (Keys{"c.W1.C"}));
    EXPECT_TRUE(keysIn(newer->selectedList()).empty());
    EXPECT_FALSE(newer->okButton()->isEnabled());
    // The older dialog walks its own entry and hides, while the newer one keeps an empty walk and
    // stays visible.
    QTest::mouseClick(older->okButton(), Qt::LeftButton);
    ASSERT_EQ(older->walked.size(), 1u);
    EXPECT_TRUE(newer->walked.empty());
    EXPECT_FALSE(older->isVisible());
    EXPECT_TRUE(newer->isVisible());
}

namespace {
// An OK that appends a line, then runs one checked operation.
class FailingDialog : public AnalysisDialog {
public:
    // The TForm5 variant keeps OK enabled with nothing selected, so a test can click it without
    // picking variables first.
    FailingDialog(Workbench& bench, std::function<void()> operation)
        : AnalysisDialog(pickerVariant("TForm5"), bench), operation_(std::move(operation))
    {
    }

protected:
    // An error in the operation leaves before "after" is appended and before closeDialog(), so
    // only "before" remains and the dialog stays open.
    void runAnalysis() override
    {
        bench().results().appendLine("before");
        operation_();
        bench().results().appendLine("after");
        closeDialog();
    }

private:
    std::function<void()> operation_;
};
}  // namespace

TEST_F(Picker, EveryArithmeticErrorOfOkReachesThePlatformBoxAndKeepsWhatWasAppended)
{
    struct Case {
        std::function<void()> operation;
        const char* text;
    };
    // The overflow cases lie just or far beyond a format's range: a double ends near 1.8e308, a
    // single near 3.4e38 and a Real48 just below 2 to the power 127. e to the power 1e6 is about
    // 10 to the power 434294, beyond even an extended value. Dividing 2 by 0 counts as division by
    // zero, but 0 by 0 as an invalid operation.
    const Case cases[] = {
        {[] { checkedDivide(2.0L, 0.0L); }, "Division by zero"},
        {[] { checkedDivide(0.0L, 0.0L); }, "Invalid floating point operation"},
        {[] { checkedSqrt(-4.0L); }, "Invalid floating point operation"},
        {[] { checkedLn(0.0L); }, "Invalid floating point operation"},
        {[] { storeDouble(1e400L); }, "Floating point overflow"},
        {[] { storeSingle(1e39L); }, "Floating point overflow"},
        {[] { storeReal48(0x1p127L); }, "Floating point overflow"},
        {[] { formatGeneral(checkedExp(1e6L)); }, "Floating point overflow"},
    };
    for (const Case& c : cases) {
        // The boxes and the bench are shared by all the cases, so what the previous case left
        // would spoil the counts.
        boxes.shown.clear();
        bench.lines.clear();
        FailingDialog d(bench, c.operation);
        d.show();
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
        EXPECT_EQ(bench.lines, (Keys{"before"})) << c.text;
        ASSERT_EQ(boxes.shown.size(), 1u) << c.text;
        EXPECT_EQ(boxes.shown[0].kind, RecordingMessageBoxes::Shown::PlatformError);
        EXPECT_EQ(boxes.shown[0].text, c.text);
        EXPECT_TRUE(d.isVisible()) << c.text;
        // A wait cursor must not be left behind when an error abandons OK.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// With Qt's and the C library's locale German, fields still take "." only
// and the spin buttons write "." back.
TEST_F(Picker, CommaLocaleLeavesFieldsAndSpinButtonsOnThePoint)
{
    // Copied into a string because the next setlocale() call may overwrite the text that the
    // returned pointer refers to.
    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    // A failed setlocale() returns null and changes nothing, so skipping here needs no restoring.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 not installed";
    const QLocale savedQt;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto d = open("TAutocorrelation");
    d->real->setText("1.5");
    QTest::mouseClick(d->realSpin->upButton(), Qt::LeftButton);
    const std::string stepped = d->real->text().toStdString();
    d->real->setText("1,5");
    QTest::mouseClick(d->realSpin->upButton(), Qt::LeftButton);
    const std::string refused = d->real->text().toStdString();
    d->lag->setText("-3");
    d->prefill({"a.W1.A"});
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
    // Both locales are restored before the first check, because a failing ASSERT returns at once
    // and would leave the later tests running under the German locale. That is why the field texts
    // were copied into strings above.
    QLocale::setDefault(savedQt);
    std::setlocale(LC_ALL, savedC.c_str());

    // 1.5 plus the step of 0.25, written with a point. "1,5" is refused and left as typed, and its
    // message is the only box, so OK accepted the lag of -3.
    EXPECT_EQ(stepped, "1.75");
    EXPECT_EQ(refused, "1,5");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "not real 1,5");
    EXPECT_EQ(d->lagValue, -3);
}
