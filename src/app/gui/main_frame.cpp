/*
 * Builds the program's main window and keeps its menu bar and tool panels in step with the active
 * child window. The constructor makes the panels before the buttons that sit in them, registers
 * the commands, and adds the results sheet last. Activation changes, whether reported by the MDI
 * area or made by activateChild and leaveMinimised, end in followCurrentSubWindow, which compares
 * the active child with current_ and switches over when they differ. The buttons listed in the
 * tables reach their commands through the command hub by handler name. runQuorvel holds the frame
 * and the message boxes while the event loop runs.
 */
#include "app/gui/main_frame.h"
#include "worksheet/gui/worksheet_commands.h"

#include <QAction>
#include <algorithm>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "analyses/gui/analysis_commands.h"
#include "app/gui/mdi_child.h"
#include "app/gui/shell.h"
#include "common/gui/accessible_popups.h"
#include "common/gui/command_guard.h"
#include "common/gui/command_hub.h"
#include "common/gui/frame_hooks.h"
#include "common/gui/qt_message_boxes.h"
#include "common/message_boxes.h"
#include "graphs/gui/graph_toolbars.h"
#include "help/gui/help_commands.h"
#include "results/gui/results_sheet.h"

namespace {
MainFrame* theFrame = nullptr;

const char* const kFrameQuestion = "Do you really want to exit the program?";
// Asked by Exit1Click; it differs from the question asked on closing the frame by its trailing
// space.
const char* const kChildQuestion = "Do you really want to exit the program? ";

// The buttons the frame itself carries; the graph panels' other buttons are
// added by the graph windows' code. Each runs the hub handler of its name.
struct FrameButton {
    const char* panel;
    const char* name;
    // Pixels from the panel's left edge; addHubSpeedButton fixes the top and the size for all
    // buttons.
    int left;
    const char* hint;
    Glyph glyph;
    // Buttons on different panels may share a handler, as SpeedButton1 and SpeedButton8 do.
    const char* handler;
};

const FrameButton kButtons[] = {
    {"WSTools", "SpeedButton1", 10, "New WorkSheet", Glyph::NewWorksheet, "SpeedButton1Click"},
    {"WSTools", "SpeedButton4", 35, "Open", Glyph::Open, "Open1Click"},
    {"WSTools", "SpeedButton3", 60, "Save", Glyph::Save, "SpeedButton3Click"},
    {"WSTools", "SpeedButton7", 95, "Print WorkSheet", Glyph::Print, "SpeedButton7Click"},
    {"WSTools", "SpeedButton2", 130, "Cut", Glyph::Cut, "SpeedButton2Click"},
    {"WSTools", "SpeedButton6", 155, "Copy", Glyph::Copy, "SpeedButton6Click"},
    {"WSTools", "SpeedButton5", 180, "Paste", Glyph::Paste, "SpeedButton5Click"},
    {"WSTools", "SpeedButton75", 215, "Add Rows", Glyph::AddRows, "SpeedButton75Click"},
    {"WSTools", "SpeedButton76", 240, "Delete Rows", Glyph::DeleteRows, "SpeedButton76Click"},
    {"WSTools", "SpeedButton77", 265, "Add Column", Glyph::AddColumn, "SpeedButton77Click"},
    {"WSTools", "SpeedButton78", 290, "Delete Column", Glyph::DeleteColumn, "SpeedButton78Click"},
    {"MBTools", "SpeedButton8", 10, "New WorkSheet", Glyph::NewWorksheet, "SpeedButton1Click"},
    {"MBTools", "SpeedButton10", 35, "Open", Glyph::Open, "Open1Click"},
    {"MBTools", "SpeedButton11", 95, "Print Message Box", Glyph::Print, "SpeedButton11Click"},
    {"MBTools", "SpeedButton12", 130, "Cut", Glyph::Cut, "Cut1Click"},
    {"MBTools", "SpeedButton13", 155, "Copy", Glyph::Copy, "Copy1Click"},
    {"MBTools", "SpeedButton14", 180, "Paste", Glyph::Paste, "Paste1Click"},
    {"MBTools", "SpeedButton15", 215, "Insert Date/Time", Glyph::DateTime, "SpeedButton15Click"},
};

// Every graph panel starts with a New WorkSheet and an Open button.
struct GraphPanelStart {
    const char* panel;
    const char* newButton;
    const char* openButton;
};

const GraphPanelStart kGraphPanelStarts[] = {
    {"RGTools", "SpeedButton9", "SpeedButton16"},      {"ACTools", "SpeedButton26", "SpeedButton27"},
    {"CCTools", "SpeedButton37", "SpeedButton38"},     {"PACTools", "SpeedButton35", "SpeedButton36"},
    {"ACTestTools", "SpeedButton53", "SpeedButton54"}, {"PACTestTools", "SpeedButton64", "SpeedButton65"},
    {"Panel1", "SpeedButton103", "SpeedButton104"},    {"GRTools", "SpeedButton79", "SpeedButton80"},
    {"AmTools", "SpeedButton115", "SpeedButton116"},
};

QFrame* makePanel(const char* name, int height, QWidget* parent)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFixedHeight(height);
    // The bevel fills the panel; a child panel laid over it fills it too.
    auto* layout = new QStackedLayout(panel);
    // With StackAll all widgets of the layout stay visible and the current one lies in front. The
    // default mode would show one at a time, so a cover would hide the bevel.
    layout->setStackingMode(QStackedLayout::StackAll);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bevel = new QFrame(panel);
    bevel->setObjectName("Bevel1");
    bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    layout->addWidget(bevel);
    return panel;
}

// The menu actions reachable from a menu bar, submenus included.
void collectActions(const QList<QAction*>& actions, QList<QAction*>& into)
{
    // A submenu is replaced by its contents, so the result holds no action that merely opens a
    // menu.
    for (QAction* action : actions) {
        if (QMenu* menu = action->menu())
            collectActions(menu->actions(), into);
        else
            into.push_back(action);
    }
}
}  // namespace

// Callable only while a MainFrame exists: the constructor sets the pointer and the destructor
// clears it.
MainFrame& mainFrame() { return *theFrame; }

MainFrame::MainFrame(QWidget* parent) : QMainWindow(parent)
{
    // Set first, so that mainFrame() already works for code called from the rest of the
    // constructor.
    theFrame = this;
    setWindowTitle("Quorvel");
    setWindowState(Qt::WindowMaximized);
    // Keeps the menus inside the window on platforms that would move them to a global bar.
    menuBar()->setNativeMenuBar(false);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setCentralWidget(central);
    buildPanels();
    for (std::string_view name : panelOrder())
        layout->addWidget(panels_.at(name));
    mdi_ = new QMdiArea(central);
    mdi_->setObjectName("MDIClient");
    // A closed child hands the activation to the one under it, the window in front.
    mdi_->setActivationOrder(QMdiArea::StackingOrder);
    // The stretch of 1 gives the area the height that the fixed panels above it leave.
    layout->addWidget(mdi_, 1);
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this] { followCurrentSubWindow(); });

    // The hook is stored outside the frame and can outlive it, so it holds a QPointer, which turns
    // null when the frame is destroyed.
    frameHooks().hideNeutralPanel = [frame = QPointer<MainFrame>(this)] {
        if (frame)
            if (QFrame* neutral = frame->panel("ETools")) {
                neutral->hide();
                frame->applyFrontPanelRow();
            }
    };
    // The buttons need the panels made above: addHubSpeedButton finds its panel by name and adds
    // nothing when there is none.
    buildSpeedButtons();
    registerFrameCommands();
    registerHelpCommands(this);
    registerAnalysisCommands(this);
    buildGraphToolbars(*this);
    // Installed on the application, the filter sees the events of all its widgets, including
    // dialogs and the editors inside child windows.
    qApp->installEventFilter(this);
    installAccessiblePopups();

    // addChild activates the sheet at once, which fills the menu bar and calls its activate(), so
    // the panels and the MDI area have to exist by now.
    results_ = new ResultsSheet;
    addChild(results_);
}

MainFrame::~MainFrame()
{
    // The children go first, while the frame they reach is whole; what they
    // hide on the way is not repainted.
    qApp->removeEventFilter(this);
    disconnect(mdi_, nullptr, this, nullptr);
    QMdiArea* area = mdi_;
    // Cleared before the delete, so that activeChild, leaveMinimised and followCurrentSubWindow
    // find no area and do nothing when a dying child reaches them.
    mdi_ = nullptr;
    delete area;
    if (theFrame == this)
        theFrame = nullptr;
}

void MainFrame::buildPanels()
{
    for (std::string_view name : panelOrder()) {
        // makePanel takes a C string, so the names in panelOrder must end in a null character, as
        // string literals do.
        QFrame* panel = makePanel(name.data(), name == "RGTools" ? 37 : 36, centralWidget());
        panels_[name] = panel;
        // At design every panel but WSTools is visible.
        panel->setVisible(name != "WSTools");
    }
    // PACTestTools is covered by Panel1, which repeats its buttons.
    QFrame* pacTest = panels_.at("PACTestTools");
    QFrame* cover = makePanel("Panel1", 36, pacTest);
    // The cast holds because makePanel gives each panel a QStackedLayout.
    auto* layout = static_cast<QStackedLayout*>(pacTest->layout());
    layout->addWidget(cover);
    layout->setCurrentWidget(cover);
    panels_["Panel1"] = cover;
}

void MainFrame::buildSpeedButtons()
{
    for (const FrameButton& b : kButtons)
        addHubSpeedButton(b.panel, b.name, b.left, b.hint, glyphIcon(b.glyph), b.handler);
    for (const GraphPanelStart& p : kGraphPanelStarts) {
        addHubSpeedButton(p.panel, p.newButton, 10, "New WorkSheet", glyphIcon(Glyph::NewWorksheet),
                          "SpeedButton1Click");
        addHubSpeedButton(p.panel, p.openButton, 35, "Open", glyphIcon(Glyph::Open), "Open1Click");
    }
}

void MainFrame::registerFrameCommands()
{
    CommandHub& hub = commandHub();
    hub.registerHandler("SpeedButton1Click", [] { newWorksheet(); }, this);
    hub.registerHandler("New1Click", [] { newWorksheet(); }, this);
    // exit ends the event loop without sending the window a close event, so closeEvent does not
    // ask a second time.
    hub.registerHandler("Exit1Click", [] {
        if (messageBoxes().confirm(kChildQuestion))
            QApplication::exit(0);
    }, this);
    hub.registerHandler("Hori1Click", [this] { tileHorizontally(); }, this);
    hub.registerHandler("Vertical1Click", [this] { tileVertically(); }, this);
    hub.registerHandler("Cascade1Click", [this] { cascade(); }, this);
    registerWorksheetCommands(this);
}

QFrame* MainFrame::panel(std::string_view name) const
{
    auto found = panels_.find(name);
    return found == panels_.end() ? nullptr : found->second;
}

// Panels that the row does not name keep their state, and names unknown to the frame are skipped.
void MainFrame::applyPanelRow(const PanelRow& row)
{
    for (const PanelChange& change : row)
        if (QFrame* p = panel(change.panel))
            p->setVisible(change.show);
}

// Without an active child the panels stay as they are.
void MainFrame::applyFrontPanelRow()
{
    if (MdiChild* front = activeChild())
        applyPanelRow(front->activationPanels());
}

// Makes the button with an empty handler name, which leaves it unbound, and then connects the
// command directly through runCommand. An empty command gives a button that does nothing; an
// unknown panel gives null.
QToolButton* MainFrame::addSpeedButton(std::string_view panelName, const QString& name, int left, const QString& hint,
                                       const QIcon& glyph, std::function<void()> command)
{
    QToolButton* button = addHubSpeedButton(panelName, name, left, hint, glyph, QString());
    if (button && command)
        connect(button, &QToolButton::clicked, button, [command] { runCommand(command); });
    return button;
}

QToolButton* MainFrame::addHubSpeedButton(std::string_view panelName, const QString& name, int left,
                                          const QString& hint, const QIcon& glyph, const QString& handler)
{
    QFrame* owner = panel(panelName);
    if (!owner)
        return nullptr;
    auto* button = new QToolButton(owner);
    button->setObjectName(name);
    button->setGeometry(left, 5, 26, 26);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setIcon(glyph);
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    // The button takes the keyboard focus neither by click nor by Tab, so the focus stays in the
    // child window that the command works on.
    button->setFocusPolicy(Qt::NoFocus);
    // Needed for a button added once its panel is on screen, as Qt leaves such a late child hidden
    // until it is shown.
    button->show();
    buttons_[name] = button;
    // Panel1 keeps covering the buttons of PACTestTools.
    if (QFrame* cover = panel("Panel1"); cover && cover->parentWidget() == owner)
        cover->raise();
    if (!handler.isEmpty())
        bindToHub(button, &QToolButton::clicked, handler);
    return button;
}

QToolButton* MainFrame::speedButton(const QString& name) const
{
    auto found = buttons_.find(name);
    return found == buttons_.end() ? nullptr : found->second;
}

QMdiSubWindow* MainFrame::addChild(MdiChild* child)
{
    QMdiSubWindow* frame = mdi_->addSubWindow(child);
    // Closing the sub-window also deletes it, together with the child inside.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowIcon(glyphIcon(Glyph::NewWorksheet));
    connect(frame, &QMdiSubWindow::windowStateChanged, this,
            [this, frame](Qt::WindowStates before, Qt::WindowStates now) {
                // Reacts just to the step into the minimised state; a window that was minimised
                // before is left alone.
                if (now.testFlag(Qt::WindowMinimized) && !before.testFlag(Qt::WindowMinimized))
                    leaveMinimised(frame);
            });
    child->show();
    activateChild(child);
    return frame;
}

// Gives null while the frame is being destroyed, when no sub-window is current, and when the
// widget inside is not an MdiChild.
MdiChild* MainFrame::activeChild() const
{
    QMdiSubWindow* current = mdi_ ? mdi_->currentSubWindow() : nullptr;
    return current ? qobject_cast<MdiChild*>(current->widget()) : nullptr;
}

void MainFrame::activateChild(MdiChild* child)
{
    QMdiSubWindow* frame = child->subWindow();
    if (!frame)
        return;
    // Restored first, since a minimised window could become active and still be no more than its
    // title bar.
    if (frame->isMinimized())
        frame->showNormal();
    frame->show();
    mdi_->setActiveSubWindow(frame);
    // The area may not report the change while the frame is hidden.
    followCurrentSubWindow();
}

// Passes the activation on when the current child is minimised. If no other child is visible and
// unminimised, the minimised one stays current.
void MainFrame::leaveMinimised(QMdiSubWindow* frame)
{
    if (!mdi_ || mdi_->currentSubWindow() != frame)
        return;
    const QList<QMdiSubWindow*> stack = mdi_->subWindowList(QMdiArea::StackingOrder);
    // StackingOrder lists the topmost window last, so the reverse walk finds the one in front
    // first.
    for (auto window = stack.rbegin(); window != stack.rend(); ++window)
        if (*window != frame && (*window)->isVisible() && !(*window)->isMinimized()) {
            mdi_->setActiveSubWindow(*window);
            followCurrentSubWindow();
            return;
        }
}

void MainFrame::followCurrentSubWindow()
{
    if (!mdi_)
        return;
    MdiChild* next = activeChild();
    if (next == current_)
        return;  // focus moved to a dialog, a popup or away from the program
    MdiChild* old = current_;
    // Stored before the calls below, so a nested call of this method finds no change and returns.
    current_ = next;
    // A closing window's row runs too: its panel must not stay beside the next one's.
    if (old)
        old->deactivate();
    showMenuOf(next);
    // The new child comes after the old one, so a panel that both rows name ends up as the new
    // child wants it.
    if (next)
        next->activate();
}

void MainFrame::showMenuOf(MdiChild* child)
{
    QMenuBar* bar = menuBar();
    bar->clear();
    // The bar shows the child's own action objects, not copies, so a change to one of them appears
    // here too. Without a child the bar stays empty.
    if (child)
        bar->addActions(child->mainMenu()->actions());
}

void MainFrame::repaintUncovered(const QWidget* hidden)
{
    QRect covered;
    // A top-level window gives its geometry in screen coordinates, while an MDI child's has to be
    // mapped to them. For other widgets covered stays empty and nothing is repainted.
    if (hidden->isWindow())
        covered = hidden->frameGeometry();
    else if (mdi_ && hidden->parentWidget() == mdi_->viewport())
        covered = QRect(hidden->mapToGlobal(QPoint(0, 0)), hidden->size());
    if (covered.isEmpty())
        return;
    // An update of the frame alone leaves its opaque children as they were.
    QList<QWidget*> under = findChildren<QWidget*>();
    under.push_back(this);
    for (QWidget* widget : under) {
        // findChildren also returns dialogs owned by the frame and their contents; these lie in
        // windows of their own and are passed over.
        if (widget->window() != this || !widget->isVisible())
            continue;
        // A window of 200 by 100 hidden at (100, 100), over a 300 by 300 widget whose corner is at
        // (150, 150), maps to (-50, -50) and is cut to the 150 by 50 at the widget's corner.
        const QRect part = QRect(widget->mapFromGlobal(covered.topLeft()), covered.size()).intersected(widget->rect());
        if (!part.isEmpty())
            widget->update(part);
    }
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched != this)
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && isVisible())
            repaintUncovered(widget);
    // The active child's menu shortcuts win over a focused editor (a cell
    // editor, the Results Sheet's memo) that would take the key itself.
    if (event->type() == QEvent::ShortcutOverride && current_) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Keys typed in dialogs and other windows are not touched.
        if (widget && widget->window() == this) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QKeySequence pressed(key->keyCombination());
            QList<QAction*> actions;
            collectActions(current_->mainMenu()->actions(), actions);
            // Returning true keeps the event from the editor, which could otherwise claim the key.
            // A disabled action does not count, so its key still goes to the editor, and the first
            // key of a longer sequence is no exact match.
            for (QAction* action : actions)
                if (action->isEnabled() && !action->shortcut().isEmpty() &&
                    action->shortcut().matches(pressed) == QKeySequence::ExactMatch)
                    return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainFrame::closeEvent(QCloseEvent* event)
{
    if (messageBoxes().confirm(kFrameQuestion)) {
        event->accept();
        QApplication::quit();
    } else {
        event->ignore();
    }
}

void MainFrame::tileHorizontally() { tile(true); }

void MainFrame::tileVertically() { tile(false); }

void MainFrame::cascade()
{
    // Back to front, so the top window ends lowest and every title bar above
    // it stays in sight; all get one size.
    QList<QMdiSubWindow*> windows;
    const QRect area = arrangement(QMdiArea::StackingOrder, windows);
    if (windows.isEmpty())
        return;
    // One step is the height of a title bar plus the frame width, just enough to keep the title of
    // the window behind in view.
    const int step = windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front()) +
                     windows.front()->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, windows.front());
    // The steps take at most a third of the area; more windows start again at the corner.
    const int steps = std::clamp(std::min(area.width(), area.height()) / 3 / std::max(1, step), 1,
                                 static_cast<int>(windows.size()));
    // For an area of 900 by 600, a step of 30 and 4 windows, 600 / 3 / 30 = 6 is cut to 4 steps,
    // so each window gets 810 by 510 and the offsets run 0, 30, 60, 90. The last window then ends
    // exactly at the area's far corner.
    const QSize size(std::max(1, area.width() - (steps - 1) * step), std::max(1, area.height() - (steps - 1) * step));
    for (int i = 0; i < windows.size(); ++i) {
        const int offset = (i % steps) * step;
        windows[i]->setGeometry(QRect(area.topLeft() + QPoint(offset, offset), size));
    }
}

// Fills windows with the children to arrange, in the given order, and returns the part of the area
// left to them. Hidden children are left out.
QRect MainFrame::arrangement(QMdiArea::WindowOrder order, QList<QMdiSubWindow*>& windows) const
{
    int iconHeight = 0;
    for (QMdiSubWindow* window : mdi_->subWindowList(order)) {
        if (window->isHidden())
            continue;
        if (window->isMinimized()) {
            iconHeight = std::max(iconHeight, window->height());
        } else {
            // Restored first, because a maximised child would go on filling the area instead of
            // keeping its new place.
            if (window->isMaximized())
                window->showNormal();
            windows.push_back(window);
        }
    }
    // Minimised children stay minimised along the bottom edge.
    QRect area = mdi_->viewport()->rect();
    // The tallest minimised child sets the height of the strip, and at least one pixel remains for
    // the others.
    area.setHeight(std::max(1, area.height() - iconHeight));
    return area;
}

// Horizontal tiling puts full-width windows one above the other; vertical tiling puts full-height
// windows side by side.
void MainFrame::tile(bool horizontal)
{
    QList<QMdiSubWindow*> windows;
    const QRect area = arrangement(QMdiArea::CreationOrder, windows);
    if (windows.isEmpty())
        return;
    const int n = static_cast<int>(windows.size());
    const int span = horizontal ? area.height() : area.width();
    for (int i = 0; i < n; ++i) {
        // Each edge is worked out from the whole span, so rounding leaves no gap: a span of 100
        // for 3 windows starts them at 0, 33 and 66 with sizes 33, 33 and 34.
        const int start = span * i / n;
        const int size = span * (i + 1) / n - start;
        windows[i]->setGeometry(horizontal ? QRect(area.left(), area.top() + start, area.width(), size)
                                           : QRect(area.left() + start, area.top(), size, area.height()));
    }
}

int runQuorvel(QApplication& app)
{
    // boxes is declared outside the frame's scope, so it is still there for children that show a
    // message while the frame is destroyed. The global pointer is reset before boxes itself goes.
    QtMessageBoxes boxes;
    setMessageBoxes(&boxes);
    {
        MainFrame frame;
        // Without a window manager nothing maximises: fill the screen anyway.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            frame.setGeometry(screen->availableGeometry());
        frame.showMaximized();
        frame.activateWindow();
        app.exec();
    }
    setMessageBoxes(nullptr);
    // The event loop's own exit code is not passed on.
    return 0;
}
