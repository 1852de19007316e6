#pragma once

#include "app/InFrontSoundPlayer.h"
#include "app/LoginDlg.h"
#include "app/MessageBoxPrompter.h"
#include "app/PasswordStore.h"
#include "board/ArgumentDialog.h"
#include "board/PauseService.h"
#include "common/Profile.h"
#include "server/QtTimerService.h"
#include "sound/LazySoundPlayer.h"

#include <QObject>
#include <QStringList>

#include <memory>

class CBordView;
class CKelDoc;
class CMainFrame;
class CMatchDlg;
class QPrinter;

namespace kel {
class BoardRegistry;
class BoundCatalogue;
class ChatLineHandler;
class ChatWindows;
class HelpCommands;
class InfoLineInterpreter;
class LineConsumerSet;
class LocalPlay;
class MatchRecordWindows;
class PlayerInfoWindows;
class SessionKeeper;
class ZelkoEngine;
} // namespace kel

// The application: starts the program in its order (profile, document, the
// boards and the interpreters of the server's lines, main frame with its
// views, the chat, statistics, notify and match request windows and the
// match record, the file named on the command line, the tip of the day and
// the log-in when the user asked for them at start-up) and keeps the application-wide duties: the
// idle work, the files to open, "Open File...", "Print Setup..." and the
// about box. It owns the document, the frame and everything they talk
// through.
class CKelApp : public QObject
{
    Q_OBJECT

public:
    // The terminal is trimmed at idle time once it holds this much text...
    static constexpr int TerminalTrimAt = 28000;
    // ...by this many characters from its start.
    static constexpr int TerminalTrimBy = 10000;

    CKelApp();
    ~CKelApp() override;

    // Runs the start-up; false when the program cannot start. `arguments`
    // are the program's (the program name first).
    bool InitInstance(const QStringList& arguments);

    CKelDoc& document() const { return *m_pDoc; }
    CMainFrame& frame() const { return *m_pFrame; }
    kel::BoardRegistry& boards() const { return *m_pBoards; }
    kel::LocalPlay& localPlay() const { return *m_pLocalPlay; }
    kel::ChatWindows& chatWindows() const { return *m_pChatWindows; }
    kel::PlayerInfoWindows& playerInfoWindows() const { return *m_pPlayerInfoWindows; }
    CMatchDlg& matchDlg() const { return *m_pMatchDlg; }
    kel::MatchRecordWindows& matchRecord() const { return *m_pMatchRecord; }
    // The kept games and the reconnection of a dropped link.
    kel::SessionKeeper& sessionKeeper() const { return *m_pKeeper; }
    kel::Profile& profile() { return m_profile; }
    kel::MessageBoxPrompter& prompter() { return m_prompter; }
    kel::HelpCommands& help() const { return *m_pHelp; }

    // Records files to open (named on the command line or dropped on the
    // window); the window opens them once it is shown.
    void OpenDocumentFiles(const QStringList& paths);
    // What the idle time does: bring the command states up to date and keep
    // the terminal from growing without end.
    void OnIdle();

private:
    void createLineConsumers();
    void createWindows();
    void bindAppCommands();
    void bindLocalPlay();
    void OnLocalPlay();
    void openRecordedFiles();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppAbout();

    kel::Profile m_profile;
    kel::MessageBoxPrompter m_prompter;
    kel::LazySoundPlayer m_sound;
    kel::InFrontSoundPlayer m_boardSound{m_sound};
    kel::QtTimerService m_timers;
    kel::PasswordStore m_passwords{QStringLiteral("Kelvara")};
    kel::LoginSession m_loginSession{m_passwords};
    kel::ArgumentDialog m_argumentDialog;

    // In the order they are made; each may use those above it.
    std::unique_ptr<CKelDoc> m_pDoc;
    std::unique_ptr<kel::BoardRegistry> m_pBoards;
    kel::QtPauseService m_pauses;
    std::unique_ptr<kel::ZelkoEngine> m_pEngine;
    std::unique_ptr<kel::LocalPlay> m_pLocalPlay;
    std::unique_ptr<kel::ChatLineHandler> m_pChatLines;
    std::unique_ptr<kel::InfoLineInterpreter> m_pInfoLines;
    std::unique_ptr<kel::LineConsumerSet> m_pLineConsumers;
    std::unique_ptr<CMainFrame> m_pFrame;
    std::unique_ptr<kel::ChatWindows> m_pChatWindows;
    std::unique_ptr<kel::PlayerInfoWindows> m_pPlayerInfoWindows;
    std::unique_ptr<CMatchDlg> m_pMatchDlg;
    std::unique_ptr<kel::MatchRecordWindows> m_pMatchRecord;
    std::unique_ptr<kel::BoundCatalogue> m_pCatalogue;
    std::unique_ptr<kel::HelpCommands> m_pHelp;
    std::unique_ptr<kel::LoginDialogRequester> m_pLoginRequester;
    std::unique_ptr<QPrinter> m_pPrinter;
    std::unique_ptr<kel::SessionKeeper> m_pKeeper;

    QStringList m_recordedFiles;
    bool m_bFrameShown = false;
};
