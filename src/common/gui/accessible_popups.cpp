/*
 * Extends Qt's accessible application root so that visible popup windows count as its children.
 * Qt's own children keep their indexes and the popups follow them, a numbering that the count, the
 * lookup by index and the reverse lookup must share.
 */
#include "common/gui/accessible_popups.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QWidget>

namespace {

class ApplicationWithPopups : public QAccessibleApplication {
public:
    int childCount() const override { return QAccessibleApplication::childCount() + int(popups().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const QList<QWidget*> shown = popups();
        // With two windows and one popup, index 2 gives shown[0] and index 3 gives nullptr. The
        // list is rebuilt on each call, so a popup may have gone since the count was read.
        return index - windows < shown.size() ? QAccessible::queryAccessibleInterface(shown[index - windows]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const int index = QAccessibleApplication::indexOfChild(child);
        if (index >= 0 || !child)
            return index;
        // An interface without a widget casts to null, which is not in the list, and so yields -1.
        const int popup = int(popups().indexOf(qobject_cast<QWidget*>(child->object())));
        return popup < 0 ? -1 : QAccessibleApplication::childCount() + popup;
    }

private:
    static QList<QWidget*> popups()
    {
        QList<QWidget*> shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->windowType() == Qt::Popup && window->isVisible())
                shown.push_back(window);
        return shown;
    }
};

QAccessibleInterface* applicationInterface(const QString&, QObject* object)
{
    // Returning nullptr for other objects lets Qt try its remaining factories.
    return object && object == qApp ? new ApplicationWithPopups : nullptr;
}

}  // namespace

void installAccessiblePopups()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(applicationInterface);
    // A root made before the factory stays cached: drop it so ours replaces it.
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(qApp);
    // A root of our class is kept; deleting another clears its cache entry, so the next query
    // reaches the factory.
    if (root && !dynamic_cast<ApplicationWithPopups*>(root))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(root));
}
