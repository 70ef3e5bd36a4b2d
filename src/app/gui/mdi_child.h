#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "app/panel_rows.h"
#include "common/gui/design_scale.h"
#include "common/gui/menu_builder.h"
#include "common/window_list.h"

class QAction;
class QMdiSubWindow;
class QMenuBar;

// What differs between the kinds of child window: the menu's differences
// from the common menu and the two panel switching rows.
struct ChildKind {
    const MenuVariant& menu;
    const PanelRow& activation;
    const PanelRow& deactivation;
};

// Base of every MDI child window kind (worksheet, Results Sheet, graph
// windows, the stepper): its number (Tag), its own main menu built from the
// common table, and the rows the frame runs when the active child really
// changes.
class MdiChild : public QWidget, public TaggedWindow {
    Q_OBJECT
public:
    explicit MdiChild(const ChildKind& kind, QWidget* parent = nullptr);

    std::int64_t tag() const override { return tag_; }
    void setTag(std::int64_t tag) { tag_ = tag; }

    // The child's main menu; the frame's menu bar shows the active child's.
    QMenuBar* mainMenu() const { return menu_.bar; }
    // The menu item (or menu) with the component name, or nullptr.
    QAction* menuItem(const QString& component) const;
    // Gives an Own item of this kind its command and enables it (an
    // OwnWhileActive item only while this window is the active child).
    void setOwnCommand(const QString& component, std::function<void()> command);

    // The MDI sub-window that frames this child, nullptr before it is added.
    QMdiSubWindow* subWindow() const;
    bool isActiveChild() const { return active_; }

    // The size the window opens with inside the frame, from its design
    // pixels (scaled with the font).
    void setDesignSize(QSize size) { designSize_ = scaledSize(size); }
    QSize sizeHint() const override { return designSize_.isValid() ? designSize_ : QWidget::sizeHint(); }

    // The panel changes of the kind's activation row.
    const PanelRow& activationPanels() const { return kind_.activation; }

    // Called by the frame only when the active child really changes.
    void activate();
    void deactivate();

signals:
    // The window is closing for good (after its own close handling agreed).
    void closing(MdiChild* child);

protected:
    // The kind's rows; a kind with more to do overrides and calls these.
    virtual void activationRow();
    virtual void deactivationRow();
    void closeEvent(QCloseEvent* event) override;

private:
    void updateOwnItems();

    ChildKind kind_;
    BuiltMenu menu_;
    std::map<QString, bool> hasOwnCommand_;
    QSize designSize_;
    std::int64_t tag_ = 0;
    bool active_ = false;
};
