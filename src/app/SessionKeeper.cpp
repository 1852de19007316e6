/*
 * Builds the objects that keep games and bring a lost link back, and wires them to the main
 * window. The reconnector's signals drive the rest: a lost link has the archive keep the
 * unfinished games and marks the boards off line, and both a reconnection and a give-up take the
 * marks away. The profile settings used by the two menu entries are read when the entry is used,
 * not here.
 */
#include "app/SessionKeeper.h"

#include "app/MainFrame.h"
#include "app/MainMenu.h"
#include "app/RecentGamesMenu.h"
#include "app/ReconnectBar.h"
#include "board/BoardRegistry.h"
#include "board/BordView.h"
#include "board/FullScreenDlg.h" // CBordView keeps it in a QPointer
#include "board/GameResumer.h"
#include "board/OfflineBoardMarks.h"
#include "commands/CommandTable.h"
#include "gamefile/GameArchive.h"
#include "gamefile/GameFileOpener.h"
#include "gamefile/GameRecordsDlg.h"
#include "server/KelDoc.h"
#include "server/Reconnector.h"
#include "server/ServerCodec.h"

#include <QAction>
#include <QMenu>

namespace kel {

// Members are built in the header's order, so the clock and the lookup exist before the
// reconnector, and the reconnector before the resumer that takes it; destruction runs the other
// way.
SessionKeeper::SessionKeeper(const Parts& parts, QObject* parent)
    : QObject(parent), m_lookup(parts.profile, parts.passwords),
      m_pReconnector(std::make_unique<Reconnector>(parts.doc, m_clock)),
      m_pResumer(std::make_unique<GameResumer>(parts.boards, *m_pReconnector)),
      m_pArchive(std::make_unique<GameArchive>(parts.boards, parts.profile))
{
    m_pReconnector->setPasswordLookup(&m_lookup);
    CMainFrame& frame = parts.frame;

    m_pBar = new ReconnectBar(*m_pReconnector, parts.doc, &frame);
    frame.addToolBarBreak(Qt::TopToolBarArea);
    frame.addToolBar(Qt::TopToolBarArea, m_pBar);
    m_pBar->hide();

    // A pane of another type gives null; then m_pMarks stays empty and markOffline does nothing.
    if (auto* view = qobject_cast<CBordView*>(frame.boardTabPane()))
        m_pMarks = std::make_unique<OfflineBoardMarks>(*view, parts.boards);
    const auto markOffline = [this](bool offline) {
        if (m_pMarks)
            m_pMarks->setOffline(offline);
    };
    connect(m_pReconnector.get(), &Reconnector::linkDown, this, [this, markOffline] {
        m_pArchive->keepUnfinishedGames();
        markOffline(true);
    });
    connect(m_pReconnector.get(), &Reconnector::reconnected, this,
            [markOffline] { markOffline(false); });
    connect(m_pReconnector.get(), &Reconnector::gaveUp, this,
            [markOffline] { markOffline(false); });

    // The handlers outlive this call, so they capture the objects themselves and not parts, which
    // may be gone by then.
    Profile& settings = parts.profile;
    frame.commands().setHandler(Command::GameRecords, [&frame, &settings] {
        GameRecordsDlg dialog(GameRecordSettings::read(settings), &frame);
        if (dialog.exec() == QDialog::Accepted)
            dialog.settings().write(settings);
    });

    // File → "Recent Games", after "Open File...".
    QAction* save = frame.commands().action(Command::Save);
    // Without such a menu m_pRecent stays null, and recentGames() must not be called.
    if (QMenu* file = menuHolding(*save)) {
        BoardRegistry& boards = parts.boards;
        Prompter& prompter = parts.prompter;
        Profile& profile = parts.profile;
        m_pRecent = new RecentGamesMenu(
            *m_pArchive,
            [&boards, &prompter, &profile](const QString& path) {
                openGameFile(boards, prompter, path, ServerCodec::legacyCodePageSetting(profile));
            },
            file);
        file->insertMenu(save, m_pRecent);
    }
}

// Defined here because unique_ptr needs complete types to delete, and the header only
// forward-declares them.
SessionKeeper::~SessionKeeper() = default;

} // namespace kel
