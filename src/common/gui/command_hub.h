#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <map>

// The commands that every window's menu and the frame's panels reach by
// name ("Moments1Click", "Open1Click", "SpeedButton3Click" ...). A menu item
// or panel button bound to a name stays disabled until its handler is
// registered, so a command whose window is not built yet never runs.
class CommandHub : public QObject {
    Q_OBJECT
public:
    // Registers (or replaces) the handler of a name. With a context object,
    // the handler goes away when the context is destroyed.
    void registerHandler(const QString& name, std::function<void()> handler, QObject* context = nullptr);
    bool has(const QString& name) const { return handlers_.count(name) != 0; }
    // Runs the handler through the command boundary; an unknown name does nothing.
    void run(const QString& name);

signals:
    void availabilityChanged(const QString& name, bool available);

private:
    void unregister(const QString& name, const QObject* context);

    struct Entry {
        std::function<void()> handler;
        const QObject* context;
    };
    std::map<QString, Entry> handlers_;
};

CommandHub& commandHub();

// Binds a menu item or button to a hub name: the signal runs the handler, and
// the control is enabled exactly while the name has one.
template <class Control, class Signal>
void bindToHub(Control* control, Signal activated, const QString& handler)
{
    control->setEnabled(commandHub().has(handler));
    QObject::connect(control, activated, control, [handler] { commandHub().run(handler); });
    QObject::connect(&commandHub(), &CommandHub::availabilityChanged, control,
                     [control, handler](const QString& name, bool available) {
                         if (name == handler)
                             control->setEnabled(available);
                     });
}
