/*
 * Creates one action per command at construction, then ties each to a handler and an optional
 * state query through setHandler. Triggering an action goes through run, which calls the handler
 * and then refreshes the states.
 */
#include "commands/CommandTable.h"

#include <QAction>
#include <QWidget>

namespace kel {

CommandTable::CommandTable(QWidget& window) : QObject(&window)
{
    // Starts at 1 because Command::None is 0: entry 0 keeps a null action, so setHandler must not
    // be called for None.
    for (int i = 1; i < commandCount; ++i) {
        auto* action = new QAction(&window);
        action->setEnabled(false);
        const auto command = static_cast<Command>(i);
        connect(action, &QAction::triggered, this, [this, command] { run(command); });
        window.addAction(action);
        m_entries[static_cast<size_t>(i)].action = action;
    }
}

QAction* CommandTable::action(Command command) const
{
    return m_entries[static_cast<size_t>(command)].action;
}

void CommandTable::setHandler(Command command, Handler handler, StateQuery state)
{
    Entry& entry = m_entries[static_cast<size_t>(command)];
    entry.handler = std::move(handler);
    entry.state = std::move(state);
    // Enabled by default when there is a handler; the state query runs afterwards, so its own
    // choice wins.
    entry.action->setEnabled(bool(entry.handler));
    if (entry.state)
        entry.state(*entry.action);
}

bool CommandTable::hasHandler(Command command) const
{
    return bool(m_entries[static_cast<size_t>(command)].handler);
}

void CommandTable::updateStates()
{
    for (Entry& entry : m_entries) {
        if (entry.state)
            entry.state(*entry.action);
    }
}

// The handler is called through a copy, so it may replace its own entry while running. The table
// must still exist when it returns.
void CommandTable::run(Command command)
{
    // A handler may change what the other commands offer (connecting,
    // showing a bar): their states follow at once.
    if (const Handler handler = m_entries[static_cast<size_t>(command)].handler) {
        handler();
        updateStates();
    }
}

} // namespace kel
