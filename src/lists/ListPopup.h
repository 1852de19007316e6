#pragma once

#include <QString>

#include <functional>

class QAction;
class QMenu;

namespace kel::listpopup {

// Adds an item that runs `command` when chosen.
QAction* addItem(QMenu& menu, const QString& text, bool enabled, std::function<void()> command);

// Takes an item out of a popup. When that leaves two separators side by
// side, one of them goes too, so that no empty group shows.
void removeItem(QMenu& menu, QAction* item);

} // namespace kel::listpopup
