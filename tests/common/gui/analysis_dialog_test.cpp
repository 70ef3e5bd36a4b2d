#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "common/gui/analysis_dialog.h"
#include "common/gui/spin_button.h"
#include "common/message_boxes.h"
#include "common/numbers.h"
#include "../fake_workbench.h"

namespace {
using Keys = std::vector<std::string>;

// A picker dialog of any variant whose OK records what the walk finds.
class ProbeDialog : public AnalysisDialog {
public:
    ProbeDialog(const char* dialogClass, Workbench& bench) : AnalysisDialog(pickerVariant(dialogClass), bench)
    {
        lag = addEdit("Label3", "From Lag", "Edit1", "0", {25, 160, 60, 20}, {90, 160, 50, 20});
        spin = addSpinButton("SpinButton1", lag,
                             {isIntegerField, [](std::string_view t) { return "From Lag " + std::string(t); }, 1.0L},
                             {142, 160, 16, 22});
    }
    std::vector<PickedVariable> walked;
    int lagValue = 0;
    QLineEdit* lag;
    SpinButton* spin;

protected:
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
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, centreOf(list, row));
}

// The first click of a double-click sets the selection as the list does.
void doubleClick(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    click(list, row, modifiers);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, modifiers, centreOf(list, row));
}

struct Picker : ::testing::Test {
    ScopedRecordingBoxes boxes;
    FakeWorkbench bench;
    void SetUp() override
    {
        GridStore& one = bench.addWorksheet();
        for (std::size_t c = 1; c <= 4; ++c)
            FakeWorkbench::setVariable(one, c, std::string(1, char('a' + c - 1)), {"1", "2"});
        FakeWorkbench::setVariable(bench.addWorksheet(), 2, "e", {"3", "4"});
    }
    std::unique_ptr<ProbeDialog> open(const char* dialogClass)
    {
        auto dialog = std::make_unique<ProbeDialog>(dialogClass, bench);
        dialog->show();
        QApplication::processEvents();
        return dialog;
    }
};
}  // namespace

TEST_F(Picker, ComponentsCarryTheirNamesAndCaptions)
{
    auto d = open("TACTest");
    EXPECT_EQ(d->objectName(), "ACTest");
    EXPECT_EQ(d->windowTitle(), "AutoCorrelation Test");
    EXPECT_EQ(d->findChild<QListWidget*>("ListBox1")->accessibleName(), "Available");
    EXPECT_EQ(d->findChild<QListWidget*>("ListBox2")->accessibleName(), "Selected");
    EXPECT_EQ(d->selectedList()->height(), 46);
    EXPECT_EQ(d->findChild<QPushButton*>("Button1")->text(), ">>");
    EXPECT_FALSE(d->okButton()->isEnabled());
    EXPECT_EQ(d->findChild<QLineEdit*>("Edit1")->accessibleName(), "From Lag");
    EXPECT_EQ(keysIn(d->availableList()), (Keys{"a.W1.A", "b.W1.B", "c.W1.C", "d.W1.D", "e.W2.B"}));
}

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
    doubleClick(d->availableList(), 2, Qt::ShiftModifier);
    EXPECT_EQ(keysIn(d->selectedList()), (Keys{"a.W1.A", "b.W1.B", "c.W1.C"}));
    doubleClick(d->selectedList(), 1);
    EXPECT_EQ(keysIn(d->selectedList()), (Keys{"a.W1.A", "c.W1.C"}));
}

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
    d->lag->setText("5.0");
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, RecordingMessageBoxes::Shown::PlatformError);
    EXPECT_EQ(boxes.shown[0].text, "'5.0' is not a valid integer value");
    EXPECT_TRUE(d->isVisible());
    d->lag->setText("-7");
    QTest::keyClick(d.get(), Qt::Key_Return);
    EXPECT_EQ(d->lagValue, -7);
    EXPECT_FALSE(d->isVisible());
}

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
    d->show();
    QTest::keyClick(d.get(), Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
}

namespace {
// Shows a real modal box, closed by a timer, so the dialog loses the activation to it.
class ModalBoxes : public RecordingMessageBoxes {
public:
    void error(const std::string& text) override
    {
        RecordingMessageBoxes::error(text);
        QMessageBox box(QMessageBox::Critical, "Error", QString::fromStdString(text), QMessageBox::Ok,
                        QApplication::activeWindow());
        QTimer::singleShot(100, &box, &QMessageBox::accept);
        box.exec();
    }
};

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
    setMessageBoxes(&modal);
    d->prefill({"a.W1.A"});
    d->lag->setText("x");
    QTest::mouseClick(d->okButton(), Qt::LeftButton);
    QApplication::processEvents();
    setMessageBoxes(&boxes);
    EXPECT_EQ(modal.shown.size(), 1u);
    EXPECT_TRUE(d->isVisible());

    activate(d.get());  // the window system gives the activation back after the box
    QWidget other;
    other.show();
    activate(&other);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(Picker, MultistepPickerStaysOpenWhenDeactivated)
{
    auto d = open("TMSVTest");
    activate(d.get());
    QWidget other;
    other.show();
    activate(&other);
    EXPECT_TRUE(d->isVisible());
}
