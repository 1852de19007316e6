#pragma once

#include <QMenu>

#include <functional>

namespace kel {

class GameArchive;

// File → "Recent Games": the newest kept games, newest first, each opening
// its file as a file board.
class RecentGamesMenu : public QMenu
{
    Q_OBJECT

public:
    using Open = std::function<void(const QString& path)>;
    RecentGamesMenu(const GameArchive& archive, Open open, QWidget* parent = nullptr);

    // Fills the menu from the archive's folder (done each time it opens).
    void refresh();

private:
    void fill(const QStringList& paths);

    const GameArchive& m_archive;
    Open m_open;
};

} // namespace kel
