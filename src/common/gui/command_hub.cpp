/*
 * Maps command names to handlers and announces each change, so that bound controls can follow.
 * Handlers run through runCommand.
 */
#include "common/gui/command_hub.h"

#include "common/gui/command_guard.h"

CommandHub& commandHub()
{
    static CommandHub hub;
    return hub;
}

void CommandHub::registerHandler(const QString& name, std::function<void()> handler, QObject* context)
{
    handlers_[name] = Entry{std::move(handler), context};
    // The context is captured to be compared in unregister: if another object has since replaced
    // the handler, the old context's end must not remove the new one.
    if (context)
        connect(context, &QObject::destroyed, this, [this, name, context] { unregister(name, context); });
    emit availabilityChanged(name, true);
}

void CommandHub::unregister(const QString& name, const QObject* context)
{
    auto found = handlers_.find(name);
    if (found == handlers_.end() || found->second.context != context)
        return;
    handlers_.erase(found);
    emit availabilityChanged(name, false);
}

void CommandHub::run(const QString& name)
{
    auto found = handlers_.find(name);
    if (found == handlers_.end())
        return;
    // A copy: the handler may register or replace handlers while it runs.
    std::function<void()> handler = found->second.handler;
    runCommand(handler);
}
