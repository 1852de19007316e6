#include "app/RecentGamesMenu.h"

#include "gamefile/GameArchive.h"

#include <QFileInfo>

namespace kel {

RecentGamesMenu::RecentGamesMenu(const GameArchive& archive, Open open, QWidget* parent)
    : QMenu(tr("Recent &Games"), parent), m_archive(archive), m_open(std::move(open))
{
    // The folder is read when the menu opens, not at start-up; until then the
    // menu holds only its placeholder, so that it can open at all.
    connect(this, &QMenu::aboutToShow, this, &RecentGamesMenu::refresh);
    fill({});
}

void RecentGamesMenu::refresh()
{
    fill(m_archive.recentGames());
}

void RecentGamesMenu::fill(const QStringList& paths)
{
    clear();
    if (paths.isEmpty()) {
        addAction(tr("No games kept yet"))->setEnabled(false);
        return;
    }
    for (const QString& path : paths) {
        QAction* action = addAction(QFileInfo(path).completeBaseName());
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, [this, path] { m_open(path); });
    }
}

} // namespace kel
