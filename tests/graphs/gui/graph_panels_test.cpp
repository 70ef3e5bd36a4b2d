/*
 * Exercises the graph windows' toolbars, fonts popups, dialogs and menus through the main frame,
 * and reads the effect back from the chart model of the window concerned. Much of it rests on
 * activation: a panel button or popup item acts on the active window when its kind matches, so the
 * tests open or show windows in a chosen order. Where a dialog is expected, answerDialog is called
 * with a handler before the click or trigger that opens it, because the result is read as soon as
 * that call returns.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "app/gui/main_frame.h"
#include "app/gui/mdi_child.h"
#include "app/gui/shell.h"
#include "common/message_boxes.h"
#include "graphs/chart_model.h"
#include "graphs/graph_kinds.h"
#include "graphs/gui/chart_widget.h"
#include "graphs/gui/graph_openers.h"
#include "graphs/gui/graph_toolbars.h"
#include "graphs/gui/graph_window.h"

#include "../../app/gui/frame_helpers.h"

namespace {

using Names = std::vector<std::string>;

using GraphPanels = ShownFrame;

// Draws the icon at one fixed size, so that two buttons can be compared pixel by pixel.
QImage glyphOf(const QToolButton* button)
{
    return button->icon().pixmap(20, 20).toImage();
}

}  // namespace

TEST_F(GraphPanels, EveryGraphPanelButtonSitsAtItsPlaceWithHintNameAndGlyph)
{
    struct Button {
        const char* name;
        int left;
        int top;
    };
    struct Panel {
        const char* panel;
        // hints[i] belongs to buttons[i], which ties the order of both lists together.
        std::vector<const char*> hints;
        std::vector<Button> buttons;
    };
    const std::vector<const char*> common = {"Print Graph", "Copy As Bitmap", "Grid Lines", "Increase Decimal",
                                             "Decrease Decimal", "Zoom In", "Zoom Out"};
    // Builds the hints from left to right: two leading buttons, the seven common ones, the line
    // width pair if the panel has it, then the tail. With last as the tail that gives 2 + 7 + 2 +
    // 4 = 15 hints, or 13 without the pair.
    auto with = [&](std::vector<const char*> tail, bool lineWidth) {
        std::vector<const char*> hints = {"New WorkSheet", "Open"};
        hints.insert(hints.end(), common.begin(), common.end());
        if (lineWidth) {
            hints.push_back("Increase Line Width");
            hints.push_back("Decrease Line Width");
        }
        hints.insert(hints.end(), tail.begin(), tail.end());
        return hints;
    };
    const std::vector<const char*> last = {"Titles", "Fonts", "Condense", "Options"};
    // The positions are literal for each panel because the panels do not share one grid: the
    // Options button is at 506, 5 in ACTools, at 505, 5 in CCTools and at 505, 4 in PACTools.
    // GRTools spells out its hints, as it has chart type buttons and no decimal or line width
    // buttons.
    const Panel panels[] = {
        {"RGTools", with(last, true),
         {{"SpeedButton9", 10, 5},    {"SpeedButton16", 35, 5},   {"SpeedButton17", 95, 5},
          {"SpeedButton18", 155, 5},  {"SpeedButton19", 215, 5},  {"SpeedButton20", 240, 5},
          {"SpeedButton21", 265, 5},  {"SpeedButton22", 290, 5},  {"SpeedButton23", 315, 5},
          {"SpeedButton24", 340, 5},  {"SpeedButton25", 365, 5},  {"SpeedButton148", 431, 5},
          {"SpeedButton149", 456, 5}, {"SpeedButton150", 481, 5}, {"SpeedButton102", 506, 5}}},
        {"ACTools", with(last, false),
         {{"SpeedButton26", 10, 5},   {"SpeedButton27", 35, 5},   {"SpeedButton28", 95, 5},
          {"SpeedButton29", 155, 5},  {"SpeedButton30", 215, 5},  {"SpeedButton31", 240, 5},
          {"SpeedButton32", 265, 5},  {"SpeedButton33", 290, 5},  {"SpeedButton34", 315, 5},
          {"SpeedButton144", 431, 5}, {"SpeedButton145", 456, 5}, {"SpeedButton146", 481, 5},
          {"SpeedButton101", 506, 5}}},
        {"CCTools", with(last, false),
         {{"SpeedButton37", 10, 5},   {"SpeedButton38", 35, 5},   {"SpeedButton39", 95, 5},
          {"SpeedButton40", 155, 5},  {"SpeedButton41", 215, 5},  {"SpeedButton42", 240, 5},
          {"SpeedButton43", 265, 5},  {"SpeedButton44", 290, 5},  {"SpeedButton45", 315, 5},
          {"SpeedButton140", 431, 5}, {"SpeedButton141", 456, 5}, {"SpeedButton142", 481, 5},
          {"SpeedButton100", 505, 5}}},
        {"PACTools", with(last, false),
         {{"SpeedButton35", 10, 5},   {"SpeedButton36", 35, 5},   {"SpeedButton46", 95, 5},
          {"SpeedButton47", 155, 5},  {"SpeedButton48", 215, 5},  {"SpeedButton49", 240, 5},
          {"SpeedButton50", 265, 5},  {"SpeedButton51", 290, 5},  {"SpeedButton52", 315, 5},
          {"SpeedButton136", 431, 4}, {"SpeedButton137", 456, 4}, {"SpeedButton138", 480, 4},
          {"SpeedButton99", 505, 4}}},
        {"ACTestTools", with(last, true),
         {{"SpeedButton53", 10, 5},   {"SpeedButton54", 35, 5},   {"SpeedButton55", 95, 5},
          {"SpeedButton56", 155, 5},  {"SpeedButton57", 215, 5},  {"SpeedButton58", 240, 5},
          {"SpeedButton59", 265, 5},  {"SpeedButton60", 290, 5},  {"SpeedButton61", 315, 5},
          {"SpeedButton62", 340, 5},  {"SpeedButton63", 365, 5},  {"SpeedButton132", 430, 4},
          {"SpeedButton133", 454, 4}, {"SpeedButton134", 479, 4}, {"SpeedButton98", 504, 4}}},
        {"Panel1", with(last, true),
         {{"SpeedButton103", 10, 5},  {"SpeedButton104", 35, 5},  {"SpeedButton105", 95, 5},
          {"SpeedButton106", 155, 5}, {"SpeedButton107", 215, 5}, {"SpeedButton108", 240, 5},
          {"SpeedButton109", 265, 5}, {"SpeedButton110", 290, 5}, {"SpeedButton111", 315, 5},
          {"SpeedButton112", 340, 5}, {"SpeedButton113", 365, 5}, {"SpeedButton128", 430, 5},
          {"SpeedButton129", 455, 5}, {"SpeedButton130", 480, 5}, {"SpeedButton114", 505, 5}}},
        {"AmTools", with(last, true),
         {{"SpeedButton115", 10, 5},  {"SpeedButton116", 35, 5},  {"SpeedButton117", 95, 5},
          {"SpeedButton118", 155, 5}, {"SpeedButton119", 215, 5}, {"SpeedButton120", 240, 5},
          {"SpeedButton121", 265, 5}, {"SpeedButton122", 290, 5}, {"SpeedButton123", 315, 5},
          {"SpeedButton124", 340, 5}, {"SpeedButton125", 365, 5}, {"SpeedButton152", 430, 5},
          {"SpeedButton153", 455, 5}, {"SpeedButton154", 480, 5}, {"SpeedButton126", 505, 5}}},
        {"GRTools",
         {"New WorkSheet", "Open", "Print Graph", "Copy As Bitmap", "Line Graph", "Bar Graph", "Area Graph", "Spline",
          "3 D", "Rotate", "Grid Lines", "Zoom In", "Zoom Out", "Titles", "Fonts", "Condense", "Options"},
         {{"SpeedButton79", 10, 5},  {"SpeedButton80", 35, 5},  {"SpeedButton81", 95, 5},  {"SpeedButton82", 155, 5},
          {"SpeedButton83", 215, 5}, {"SpeedButton84", 240, 5}, {"SpeedButton85", 265, 5}, {"SpeedButton86", 290, 5},
          {"SpeedButton87", 325, 5}, {"SpeedButton88", 350, 5}, {"SpeedButton90", 420, 5}, {"SpeedButton96", 455, 5},
          {"SpeedButton97", 480, 5}, {"SpeedButton92", 560, 5}, {"SpeedButton93", 585, 5}, {"SpeedButton94", 610, 5},
          {"SpeedButton95", 635, 5}}},
    };
    for (const Panel& panel : panels) {
        // Stops here on a length mismatch, since the loop below indexes hints by the button's
        // position.
        ASSERT_EQ(panel.hints.size(), panel.buttons.size()) << panel.panel;
        const auto children = frame.panel(panel.panel)->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
        // Together with the lookup by name below, the count shows that the panel has no button
        // beyond those listed.
        EXPECT_EQ(children.size(), static_cast<qsizetype>(panel.buttons.size())) << panel.panel;
        std::vector<QImage> glyphs;
        for (std::size_t i = 0; i < panel.buttons.size(); ++i) {
            const Button& b = panel.buttons[i];
            auto* button = frame.panel(panel.panel)->findChild<QToolButton*>(b.name, Qt::FindDirectChildrenOnly);
            ASSERT_NE(button, nullptr) << panel.panel << " " << b.name;
            EXPECT_EQ(button->geometry(), QRect(b.left, b.top, 26, 26)) << b.name;
            EXPECT_EQ(button->toolTip(), panel.hints[i]) << b.name;
            EXPECT_EQ(button->accessibleName(), panel.hints[i]) << b.name;
            ASSERT_FALSE(button->icon().isNull()) << b.name;
            // Each button of a panel has a glyph of its own.
            for (const QImage& other : glyphs)
                EXPECT_NE(glyphOf(button), other) << b.name;
            // Added after the comparison, so a button is not compared with itself while each pair
            // in the panel is compared once.
            glyphs.push_back(glyphOf(button));
        }
    }
}

TEST_F(GraphPanels, EveryFontsPopupHasItsSevenItemsAndActsOnTheActiveWindowOfItsKindOnly)
{
    // The empty caption at index 4 is the separator. It counts as an action, so the legends sit at
    // 5 and 6, the indices that the test of the title and legend dialogs uses as well.
    const QStringList captions = {"&Right Title", "&Left Title", "&Top Title", "&Bottom Title", "",
                                  "&X Legend",    "&Y Legend"};
    struct Case {
        GraphKind kind;
        const char* popup;
        int firstItem;  // 0: the named items of PopupMenu1
    };
    // Seven numbers go to each numbered popup, the separator included: PopupMenu2 has MenuItem1 to
    // MenuItem7, with MenuItem5 as its separator, and PopupMenu3 starts at 8.
    const Case cases[] = {
        {GraphKind::PlotGraph, "PopupMenu1", 0},
        {GraphKind::Amplitude, "PopupMenu2", 1},
        {GraphKind::PartialAutoCorrelationTest, "PopupMenu3", 8},
        {GraphKind::AutoCorrelationTest, "PopupMenu4", 15},
        {GraphKind::PartialAutoCorrelation, "PopupMenu5", 22},
        {GraphKind::CrossCorrelation, "PopupMenu6", 29},
        {GraphKind::AutoCorrelation, "PopupMenu7", 36},
        {GraphKind::Regression, "PopupMenu8", 43},
    };
    for (const Case& c : cases) {
        QMenu* popup = fontsPopup(c.kind);
        ASSERT_NE(popup, nullptr) << c.popup;
        EXPECT_EQ(popup->objectName(), c.popup);
        const auto items = popup->actions();
        ASSERT_EQ(items.size(), 7) << c.popup;
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(items[i]->text(), captions[i]) << c.popup << " " << i;
            EXPECT_EQ(items[i]->isSeparator(), i == 4) << c.popup << " " << i;
            if (c.firstItem > 0) {
                EXPECT_EQ(items[i]->objectName(), QString("MenuItem%1").arg(c.firstItem + i)) << c.popup;
            }
        }
        if (c.firstItem == 0) {
            QStringList names;
            for (QAction* item : items)
                names << item->objectName();
            EXPECT_EQ(names, QStringList({"RightTitle1", "LeftTitle1", "TopTitle1", "BottomTitle1", "N1",
                                          "XLegend1", "YLegend1"}));
        }
    }

    // "&Left Title" of the cross-correlation popup while a regression window
    // of the same number is active: no dialog, nothing changes.
    GraphWindow* cross = createCCGraph();
    GraphWindow* regression = createRegressionGraph("x");
    // Equal numbers are the point of this check: with them, picking the window by its number alone
    // could find one of the wrong kind.
    ASSERT_EQ(cross->tag(), regression->tag());
    fontsPopup(GraphKind::CrossCorrelation)->actions()[1]->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The regression popup's own item opens the dialog for the same active window, so the
    // difference lies in the kind.
    answerDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Left Title");
        dialog.findChild<QLineEdit*>("TextEdit")->setText("Residual");
        dialog.accept();
    });
    fontsPopup(GraphKind::Regression)->actions()[1]->trigger();
    EXPECT_EQ(regression->model().titleText(ChartTitle::Left), "Residual");
    EXPECT_EQ(cross->model().titleText(ChartTitle::Left), "");
}

TEST_F(GraphPanels, TitleAndLegendDialogsWriteTextAndFontBack)
{
    struct Case {
        int item;  // in the popup
        const char* caption;
        // Empty for the legends, for which no text is checked.
        std::function<std::string(const ChartModel&)> text;
        std::function<ChartFont(const ChartModel&)> font;
    };
    // The title is captured by value, because the inner function is called long after the outer
    // one has returned.
    auto title = [](ChartTitle t) { return [t](const ChartModel& chart) { return chart.titleText(t); }; };
    auto titleFont = [](ChartTitle t) { return [t](const ChartModel& chart) { return chart.titleFont(t); }; };
    const Case cases[] = {
        {0, "Right Title", title(ChartTitle::Right), titleFont(ChartTitle::Right)},
        {1, "Left Title", title(ChartTitle::Left), titleFont(ChartTitle::Left)},
        {2, "Top Title", title(ChartTitle::Top), titleFont(ChartTitle::Top)},
        {3, "Bottom Title", title(ChartTitle::Bottom), titleFont(ChartTitle::Bottom)},
        {5, "X Legend", nullptr, [](const ChartModel& chart) { return chart.xLegendFont(); }},
        {6, "Y Legend", nullptr, [](const ChartModel& chart) { return chart.yLegendFont(); }},
    };
    GraphWindow* window = createAmpGraph("y");
    for (const Case& c : cases) {
        answerDialog([&c](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), c.caption);
            // A dialog without the text field is let through here; for the titles, the text check
            // after the trigger would then fail.
            if (auto* edit = dialog.findChild<QLineEdit*>("TextEdit"))
                edit->setText(QString(c.caption) + " text");
            dialog.findChild<QSpinBox*>("SizeBox")->setValue(14);
            dialog.accept();
        });
        fontsPopup(GraphKind::Amplitude)->actions()[c.item]->trigger();
        if (c.text) {
            EXPECT_EQ(c.text(window->model()), std::string(c.caption) + " text");
        }
        EXPECT_EQ(c.font(window->model()).pointSize, 14) << c.caption;
    }
}

TEST_F(GraphPanels, TitleDialogOpensWithTheKeyboardInItsTextField)
{
    // Typing replaces the title and Return confirms it: the keys must not
    // reach the OK button first.
    GraphWindow* window = createACGraph();
    // The handler uses EXPECT and ADD_FAILURE, as an ASSERT would return from it with the dialog
    // still open.
    answerDialog([](QDialog& dialog) {
        // The keyboard arrives with the activation; the dialog closes whatever happens.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        if (QWidget* focused = dialog.focusWidget()) {
            EXPECT_EQ(focused->objectName().toStdString(), "TextEdit");
            // The keys go to whatever holds the focus, not to a field looked up by name, so the
            // title arrives only if the dialog itself put the keyboard there.
            QTest::keyClicks(focused, "Lynx vs Hare");
            QTest::keyClick(focused, Qt::Key_Return);
        } else {
            ADD_FAILURE() << "nothing in the dialog has the keyboard";
        }
        // Still visible means that Return did not confirm; rejecting ends the dialog so that the
        // trigger below can return and the title check can report the failure.
        if (dialog.isVisible())
            dialog.reject();
    });
    fontsPopup(GraphKind::AutoCorrelation)->actions()[2]->trigger();
    EXPECT_EQ(window->model().titleText(ChartTitle::Top), "Lynx vs Hare");
}

TEST_F(GraphPanels, OptionsDialogWritesTypeViewGridAndGapBack)
{
    GraphWindow* window = createGRGraph();
    answerDialog([](QDialog& dialog) {
        auto* type = dialog.findChild<QComboBox*>("TypeBox");
        // The type is picked by its caption, so the test does not depend on the order of the list,
        // whereas the grid is set by index, and index 3 is expected back as grid 3.
        type->setCurrentIndex(type->findText("Area"));
        dialog.findChild<QCheckBox*>("View3DBox")->setChecked(true);
        dialog.findChild<QComboBox*>("GridBox")->setCurrentIndex(3);
        dialog.findChild<QSpinBox*>("GapBox")->setValue(1);
        dialog.accept();
    });
    frame.speedButton("SpeedButton95")->click();
    EXPECT_EQ(window->model().chartType(), ChartKindCode::Area);
    EXPECT_TRUE(window->model().chart3D());
    EXPECT_EQ(window->model().grid(), 3);
    EXPECT_EQ(window->model().fixedGap(), 1);
    // The toolbar reads what the dialog wrote: Condense now enlarges.
    frame.speedButton("SpeedButton94")->click();
    // The button follows the model's gap, not a memory of its own clicks: the dialog set 1, so
    // this first click goes to 0 and the hint reads Condense.
    EXPECT_EQ(window->model().fixedGap(), 0);
    EXPECT_EQ(frame.speedButton("SpeedButton94")->toolTip(), "Condense");
}

TEST_F(GraphPanels, OptionsDialogRescalesTheValueAxis)
{
    // The usage rules send the user to Options to rescale a chart.
    GraphWindow* window = createGRGraph();
    // Sets the maximum alone; the minimum stays automatic, which the first dialog shows as an
    // empty field.
    window->model().setAxisBound(1, 77.5L);
    struct Case {
        const char* minimum;
        const char* maximum;
        std::optional<float> low;
        std::optional<float> high;
    };
    // The rows build on one another, as the window is the same. After the first row the bounds are
    // -10 and 100.5; the second empties the minimum, which makes it automatic, and its abc leaves
    // 100.5 standing; the third reads 2.5e1 with its blanks as 25 and empties the maximum. An
    // empty optional stands for automatic.
    const Case cases[] = {
        {"-10", "100.5", -10.0f, 100.5f},
        {"", "abc", std::nullopt, 100.5f},  // empty: automatic; no number: as it was
        {" 2.5e1 ", "", 25.0f, std::nullopt},
    };
    bool first = true;
    for (const Case& c : cases) {
        // The references to c and first stay valid because the click below, in the same round,
        // runs the handler.
        answerDialog([&c, &first](QDialog& dialog) {
            auto* low = dialog.findChild<QLineEdit*>("MinimumEdit");
            auto* high = dialog.findChild<QLineEdit*>("MaximumEdit");
            if (first) {
                EXPECT_EQ(low->text(), "");
                EXPECT_EQ(high->text(), "77.5");
                first = false;
            }
            low->setText(c.minimum);
            high->setText(c.maximum);
            dialog.accept();
        });
        frame.speedButton("SpeedButton95")->click();
        // Comparing singles for equality works here, as -10, 100.5 and 25 are exact in binary.
        EXPECT_EQ(window->model().axisBound(0), c.low) << c.minimum;
        EXPECT_EQ(window->model().axisBound(1), c.high) << c.maximum;
    }
}

TEST_F(GraphPanels, PanelRowsOfEveryKindAndTheTwoThatHideEToolsToo)
{
    // A child that shows no panel of its own.
    static const MenuVariant plainMenu{};
    // Static, so that the empty menu and row exist for as long as the children built from them.
    static const PanelRow none{};
    // Names no panel to show or hide, so what is visible after its activation is what the graph
    // window left behind.
    struct Plain : MdiChild {
        Plain() : MdiChild(ChildKind{plainMenu, none, none}) {}
    };
    struct Case {
        GraphKind kind;
        const char* panel;
        Names afterwards;  // visible once a plain child is active
    };
    // SpectralDensity shares the ACTools panel. An empty last list means that ETools stays hidden
    // too once the graph is no longer active; for the other kinds it comes back.
    const Case cases[] = {
        {GraphKind::Regression, "RGTools", {"ETools"}},
        {GraphKind::AutoCorrelation, "ACTools", {}},
        {GraphKind::SpectralDensity, "ACTools", {}},
        {GraphKind::CrossCorrelation, "CCTools", {"ETools"}},
        {GraphKind::PartialAutoCorrelation, "PACTools", {"ETools"}},
        {GraphKind::AutoCorrelationTest, "ACTestTools", {"ETools"}},
        {GraphKind::PartialAutoCorrelationTest, "PACTestTools", {}},
        {GraphKind::PlotGraph, "GRTools", {"ETools"}},
        {GraphKind::Amplitude, "AmTools", {"ETools"}},
    };
    // The frame's panels carry over from one kind to the next, so the round ends by hiding what it
    // may have shown.
    for (const Case& c : cases) {
        // From a worksheet, whose panel the graph's activation hides.
        newWorksheet();
        GraphWindow* window = openGraphWindow(c.kind, "v");
        EXPECT_EQ(visiblePanels(frame), Names{c.panel}) << c.panel;
        auto* plain = new Plain;
        mainFrame().addChild(plain);
        EXPECT_EQ(visiblePanels(frame), c.afterwards) << c.panel;
        // Coming back to the graph has to hide ETools again and show the graph's panel, as on
        // opening.
        showGraphWindow(*window);
        EXPECT_EQ(visiblePanels(frame), Names{c.panel}) << c.panel;
        // Reset for the next kind.
        mainFrame().applyPanelRow({{"ETools", false}, {"AmTools", false}, {c.panel, false}});
    }
}

TEST_F(GraphPanels, MenuDifferencesOfEveryKind)
{
    // Being disabled is not the same as being absent: menuItem has to find these in the menu of
    // each kind.
    const char* disabled[] = {"Save1", "SaveAs1", "Cut1", "Paste1", "PasteSpecial1", "Delete1"};
    for (GraphKind kind : graphListKinds) {
        GraphWindow* window = openGraphWindow(kind, "v");
        const std::string caption = window->windowTitle().toStdString();
        for (const char* item : disabled)
            EXPECT_FALSE(window->menuItem(item)->isEnabled()) << caption << " " << item;
        for (const char* item : {"Print1", "Copy1", "Close1", "New1"})
            EXPECT_TRUE(window->menuItem(item)->isEnabled()) << caption << " " << item;
        // Three kinds caption the item exactly Amplitude Estimation. The comparison below tests
        // both directions, so the remaining kinds that have the item must show some other text.
        const bool ownAmplitudeCaption = kind == GraphKind::Regression || kind == GraphKind::CrossCorrelation ||
                                         kind == GraphKind::PartialAutoCorrelation;
        QAction* amplitude = window->menuItem("AmplitudeEstimation1");
        // This kind lacks the three amplitude items, for which menuItem gives null.
        if (kind == GraphKind::AutoCorrelationTest) {
            EXPECT_EQ(amplitude, nullptr);
            EXPECT_EQ(window->menuItem("ConstantAmplitudeEstimation1"), nullptr);
            EXPECT_EQ(window->menuItem("EstimationofTrendinAmplitude1"), nullptr);
        } else {
            ASSERT_NE(amplitude, nullptr) << caption;
            EXPECT_TRUE(amplitude->isEnabled()) << caption;
            EXPECT_EQ(amplitude->text() == "Amplitude Estimation", ownAmplitudeCaption) << caption;
            EXPECT_NE(window->menuItem("ConstantAmplitudeEstimation1"), nullptr) << caption;
        }
        EXPECT_EQ(window->menuItem("GraphicalInspection1")->text() == "&Graphical Inspection",
                  kind == GraphKind::AutoCorrelation)
            << caption;
    }
    // The two items enabled without a command.
    GraphWindow* pacTest = createPACTestGraph();
    EXPECT_TRUE(pacTest->menuItem("EstimationofTrendinAmplitude1")->isEnabled());
    pacTest->menuItem("EstimationofTrendinAmplitude1")->trigger();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    GraphWindow* plot = createGRGraph();
    // The chart gets data and the clipboard is emptied before Copy, so an old image cannot be
    // mistaken for a new one; for this kind the item is enabled and copies nothing.
    plot->model().dataOpen(1, 3);
    plot->model().dataClose();
    QApplication::clipboard()->clear();
    plot->menuItem("Copy1")->trigger();
    EXPECT_TRUE(QApplication::clipboard()->image().isNull());
    // Edit, Copy of the other kinds copies the chart.
    GraphWindow* ac = createACGraph();
    ac->menuItem("Copy1")->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().size(), ac->chart()->size());
}

TEST_F(GraphPanels, EveryPanelsChartButtonsActOnTheActiveWindowOfItsKindOnly)
{
    struct Panel {
        GraphKind kind;
        // A null name means that the panel has no such button, and press passes over it: four of
        // the panels have no line width pair, and the one of PlotGraph has no decimal buttons
        // either.
        const char *copy, *grid, *moreDecimals, *fewerDecimals, *zoomIn, *zoomOut, *wider, *narrower, *condense;
    };
    const Panel panels[] = {
        {GraphKind::Regression, "SpeedButton18", "SpeedButton19", "SpeedButton20", "SpeedButton21", "SpeedButton22",
         "SpeedButton23", "SpeedButton24", "SpeedButton25", "SpeedButton150"},
        {GraphKind::AutoCorrelation, "SpeedButton29", "SpeedButton30", "SpeedButton31", "SpeedButton32",
         "SpeedButton33", "SpeedButton34", nullptr, nullptr, "SpeedButton146"},
        {GraphKind::CrossCorrelation, "SpeedButton40", "SpeedButton41", "SpeedButton42", "SpeedButton43",
         "SpeedButton44", "SpeedButton45", nullptr, nullptr, "SpeedButton142"},
        {GraphKind::PartialAutoCorrelation, "SpeedButton47", "SpeedButton48", "SpeedButton49", "SpeedButton50",
         "SpeedButton51", "SpeedButton52", nullptr, nullptr, "SpeedButton138"},
        {GraphKind::AutoCorrelationTest, "SpeedButton56", "SpeedButton57", "SpeedButton58", "SpeedButton59",
         "SpeedButton60", "SpeedButton61", "SpeedButton62", "SpeedButton63", "SpeedButton134"},
        {GraphKind::PartialAutoCorrelationTest, "SpeedButton106", "SpeedButton107", "SpeedButton108",
         "SpeedButton109", "SpeedButton110", "SpeedButton111", "SpeedButton112", "SpeedButton113", "SpeedButton130"},
        {GraphKind::PlotGraph, "SpeedButton82", "SpeedButton90", nullptr, nullptr, "SpeedButton96", "SpeedButton97",
         nullptr, nullptr, "SpeedButton94"},
        {GraphKind::Amplitude, "SpeedButton118", "SpeedButton119", "SpeedButton120", "SpeedButton121",
         "SpeedButton122", "SpeedButton123", "SpeedButton124", "SpeedButton125", "SpeedButton154"},
    };
    auto press = [this](const char* name) {
        if (name)
            frame.speedButton(name)->click();
    };
    for (const Panel& panel : panels) {
        GraphWindow* own = openGraphWindow(panel.kind, "v");
        own->model().dataOpen(1, 4);
        own->model().dataClose();
        // A window of another kind is active: nothing changes.
        GraphKind otherKind = panel.kind == GraphKind::Regression ? GraphKind::Amplitude : GraphKind::Regression;
        // Opened last and therefore active, so the presses that follow belong to a panel whose
        // kind does not match.
        GraphWindow* other = openGraphWindow(otherKind, "w");
        for (const char* name : {panel.grid, panel.moreDecimals, panel.zoomIn, panel.wider, panel.condense})
            press(name);
        // A reference to the live model: the checks after the second set of presses read the new
        // values through it, and it must not be used once own is closed.
        const ChartModel& chart = own->model();
        EXPECT_EQ(chart.grid(), 0);
        EXPECT_EQ(chart.decimals(), 2);
        EXPECT_EQ(chart.zoomLevel(), 0);
        EXPECT_EQ(chart.lineWidth(), 1);
        EXPECT_EQ(chart.fixedGap(), 0);
        QApplication::clipboard()->clear();
        press(panel.copy);
        EXPECT_TRUE(QApplication::clipboard()->image().isNull());

        showGraphWindow(*own);
        // Starting from grid 0, 2 decimals, zoom 0, width 1 and gap 0, zoom goes 1, 2, 1 and width
        // 2, 3, 2, while decimals rise to 3 and the two presses below bring them to 1. The uneven
        // mix of ups and downs makes a button wired to the wrong direction show up in the totals.
        for (const char* name : {panel.grid, panel.moreDecimals, panel.zoomIn, panel.zoomIn, panel.zoomOut,
                                 panel.wider, panel.wider, panel.narrower, panel.condense})
            press(name);
        press(panel.fewerDecimals);
        press(panel.fewerDecimals);
        const std::string caption = own->windowTitle().toStdString();
        EXPECT_EQ(chart.grid(), 1) << caption;
        EXPECT_EQ(chart.decimals(), panel.moreDecimals ? 1 : 2) << caption;
        EXPECT_EQ(chart.zoomLevel(), 1) << caption;
        EXPECT_EQ(chart.lineWidth(), panel.wider ? 2 : 1) << caption;
        EXPECT_EQ(chart.fixedGap(), 1) << caption;
        EXPECT_EQ(frame.speedButton(panel.condense)->toolTip(), "Enlarge") << caption;
        press(panel.copy);
        EXPECT_EQ(QApplication::clipboard()->image().size(), own->chart()->size()) << caption;
        // The presses meant for the active window must leave the other one alone.
        EXPECT_EQ(other->model().zoomLevel(), 0) << caption;
        // The next round opens its own pair, so these two are closed and the pending events
        // handled first.
        own->subWindow()->close();
        other->subWindow()->close();
        QApplication::processEvents();
    }
}

// A title of 40 characters (a variable label with its key's length) shows
// whole in the Titles dialog and in a title's own dialog.
TEST_F(GraphPanels, TitleFieldsShowAFortyCharacterTitleWhole)
{
    const QString text = "Prey increase rate of the hares (y).W1.B";
    ASSERT_EQ(text.size(), 40);
    GraphWindow* window = createAmpGraph(text.toStdString());
    for (ChartDialog which : {ChartDialog::Titles, ChartDialog::LeftTitle}) {
        // Counts the fields that hold the whole text; without it, a dialog in which no field
        // matched would pass.
        int checked = 0;
        answerDialog([&](QDialog& dialog) {
            for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
                if (edit->text() != text)
                    continue;
                ++checked;
                const QMargins margins = edit->textMargins();
                // The text's width, both text margins and 8 pixels more have to fit in the field.
                EXPECT_LE(edit->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right() + 8,
                          edit->width())
                    << dialog.windowTitle().toStdString();
            }
            // Closes the dialog without confirming, so the second dialog is tested with the same
            // title.
            dialog.reject();
        });
        window->model().runDialog(which);
        // Captured by reference, the counter is complete here because runDialog returns after the
        // dialog has closed.
        EXPECT_EQ(checked, 1);
    }
}
