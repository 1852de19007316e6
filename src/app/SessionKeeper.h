#pragma once

#include "app/AccountPasswordLookup.h"
#include "server/QtTimerService.h"

#include <QObject>

#include <memory>

class CKelDoc;
class CMainFrame;

namespace kel {

class BoardRegistry;
class GameArchive;
class GameResumer;
class OfflineBoardMarks;
class PasswordStore;
class Profile;
class Prompter;
class ReconnectBar;
class Reconnector;
class RecentGamesMenu;

// That no game is lost: the games kept as files when they end, File →
// "Recent Games", Option → "Game Records..." for their settings, and a
// dropped link brought back by itself with its bar in the main window, the
// boards marked off line meanwhile and their games taken up again
// afterwards.
class SessionKeeper : public QObject
{
    Q_OBJECT

public:
    struct Parts
    {
        CKelDoc& doc;
        BoardRegistry& boards;
        CMainFrame& frame;
        Profile& profile;
        PasswordStore& passwords;
        Prompter& prompter;
    };
    explicit SessionKeeper(const Parts& parts, QObject* parent = nullptr);
    ~SessionKeeper() override;

    Reconnector& reconnector() const { return *m_pReconnector; }
    GameArchive& archive() const { return *m_pArchive; }
    ReconnectBar& bar() const { return *m_pBar; }
    RecentGamesMenu& recentGames() const { return *m_pRecent; }

private:
    QtTimerService m_clock;
    AccountPasswordLookup m_lookup;
    std::unique_ptr<Reconnector> m_pReconnector;
    std::unique_ptr<GameResumer> m_pResumer;
    std::unique_ptr<GameArchive> m_pArchive;
    std::unique_ptr<OfflineBoardMarks> m_pMarks;
    ReconnectBar* m_pBar = nullptr;       // owned by the frame
    RecentGamesMenu* m_pRecent = nullptr; // owned by the File menu
};

} // namespace kel
