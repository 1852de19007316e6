/*
 * Adds command items to a popup menu and takes them out again together with a separator that would
 * be doubled.
 */
#include "lists/ListPopup.h"

#include <QAction>
#include <QMenu>

namespace kel::listpopup {

QAction* addItem(QMenu& menu, const QString& text, bool enabled, std::function<void()> command)
{
    QAction* item = menu.addAction(text);
    item->setEnabled(enabled);
    QObject::connect(item, &QAction::triggered, item, std::move(command));
    return item;
}

void removeItem(QMenu& menu, QAction* item)
{
    // This copy keeps the old positions after the removal: in A, separator, item, separator, B the
    // item is at 2, and the separator at 3 goes with it.
    const QList<QAction*> items = menu.actions();
    const qsizetype at = items.indexOf(item);
    if (at < 0)
        return;
    menu.removeAction(item);
    // removeAction does not delete the action, and the delayed deletion lets an item be removed
    // while its own command runs.
    item->deleteLater();
    if (at > 0 && at + 1 < items.size() && items[at - 1]->isSeparator() &&
        items[at + 1]->isSeparator()) {
        menu.removeAction(items[at + 1]);
        items[at + 1]->deleteLater();
    }
}

} // namespace kel::listpopup
