#pragma once

#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <functional>
#include <map>
#include <string_view>

#include "app/panel_rows.h"
#include "common/gui/glyphs.h"
#include "common/window_list.h"

class MdiChild;
class QFrame;
class QMdiSubWindow;
class QToolButton;
class ResultsSheet;

// The MDI frame "Quorvel": the eleven tool panels stacked at the top, the MDI
// area below them, and a menu bar that always shows the active child's menu.
class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit MainFrame(QWidget* parent = nullptr);
    ~MainFrame() override;

    QMdiArea* mdiArea() const { return mdi_; }
    WindowLists& windowLists() { return lists_; }
    ResultsSheet& resultsSheet() const { return *results_; }

    // A tool panel by its name (WSTools ... AmTools, and Panel1 inside
    // PACTestTools), nullptr for an unknown name.
    QFrame* panel(std::string_view name) const;
    void applyPanelRow(const PanelRow& row);
    // Applies the activation row of the window in front (the active child)
    // after a row of a dialog, so its panels show alone.
    void applyFrontPanelRow();

    // Adds a 26 by 26 speed button at its left position, 5 pixels below the
    // panel's top edge; the hint is its tool tip and accessible name.
    QToolButton* addSpeedButton(std::string_view panel, const QString& name, int left, const QString& hint,
                                const QIcon& glyph, std::function<void()> command);
    // The same, running the hub's handler; disabled while it is not registered.
    QToolButton* addHubSpeedButton(std::string_view panel, const QString& name, int left, const QString& hint,
                                   const QIcon& glyph, const QString& handler);
    QToolButton* speedButton(const QString& name) const;

    // Makes the window an MDI child, shows it and makes it the active child.
    QMdiSubWindow* addChild(MdiChild* child);
    // The child of the MDI area's current sub-window, nullptr when none.
    MdiChild* activeChild() const;
    // Makes the child the active one (restoring it when minimised).
    void activateChild(MdiChild* child);

    void tileHorizontally();
    void tileVertically();
    void cascade();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPanels();
    void buildSpeedButtons();
    void registerFrameCommands();
    // Runs the rows when the MDI area's current sub-window really changed.
    void followCurrentSubWindow();
    // A minimised active child hands the activation to the window in front.
    void leaveMinimised(QMdiSubWindow* frame);
    void showMenuOf(MdiChild* child);
    // Repaints what a hidden dialog, popup or child window covered.
    void repaintUncovered(const QWidget* hidden);
    void tile(bool horizontal);
    // Fills `windows` with the children an arrangement moves; returns their area.
    QRect arrangement(QMdiArea::WindowOrder order, QList<QMdiSubWindow*>& windows) const;

    QMdiArea* mdi_ = nullptr;
    WindowLists lists_;
    std::map<std::string_view, QFrame*> panels_;
    std::map<QString, QToolButton*> buttons_;
    QPointer<MdiChild> current_;
    ResultsSheet* results_ = nullptr;
};

// Start-up sequence: creates the frame and its windows, runs the event loop.
int runQuorvel(QApplication& app);
