#pragma once

#include "common/Command.h"

#include <QObject>

#include <array>
#include <functional>

class QAction;
class QWidget;

namespace kel {

// One QAction for every command of the main window, shared by its menu item,
// its toolbar button and its accelerator. A command runs its handler; its
// state query sets the enabled state, the check mark and, for some, the
// text each time the states are brought up to date (a menu opening, the
// program going idle). A command that has no handler yet stays disabled.
class CommandTable : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void()>;
    using StateQuery = std::function<void(QAction& action)>;

    // The actions belong to `window`, so that their accelerators work while
    // it is active, with or without its menus.
    explicit CommandTable(QWidget& window);

    QAction* action(Command command) const;

    void setHandler(Command command, Handler handler, StateQuery state = {});
    bool hasHandler(Command command) const;

    // Runs every state query.
    void updateStates();

private:
    void run(Command command);

    struct Entry
    {
        QAction* action = nullptr;
        Handler handler;
        StateQuery state;
    };
    std::array<Entry, commandCount> m_entries;
};

} // namespace kel
