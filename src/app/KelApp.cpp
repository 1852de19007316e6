#include "app/KelApp.h"

#include "app/AboutDlg.h"
#include "app/FrameStyle.h"
#include "app/HelpCommands.h"
#include "app/MainFrame.h"
#include "app/SessionKeeper.h"
#include "app/ToolIcons.h"
#include "board/BoardRegistry.h"
#include "board/BordView.h"
#include "board/FullScreenDlg.h" // CBordView keeps it in a QPointer
#include "board/LocalPlay.h"
#include "board/LocalPlayDlg.h"
#include "board/ZelkoEngine.h"
#include "commands/BoundCatalogue.h"
#include "commands/CommandTable.h"
#include "common/BoardKind.h"
#include "gamefile/GameFileOpener.h"
#include "lists/PlayerInfoWindows.h"
#include "match/MatchDlg.h"
#include "match/MatchRecordWindows.h"
#include "server/ChatLineHandler.h"
#include "server/ChatWindows.h"
#include "server/InfoLineInterpreter.h"
#include "server/KelDoc.h"
#include "server/LineConsumerSet.h"
#include "server/ServerCodec.h"
#include "server/ServerSettings.h"
#include "server/terminal/KelView.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTimer>

using kel::Command;

CKelApp::CKelApp() = default;

CKelApp::~CKelApp()
{
    // The windows go before what they show, each leaving the document's
    // views; the interpreters go before the document that hands them lines.
    m_pKeeper.reset();
    m_pHelp.reset();
    m_pLocalPlay.reset();
    m_pMatchRecord.reset();
    m_pMatchDlg.reset();
    m_pPlayerInfoWindows.reset();
    m_pChatWindows.reset();
    m_pFrame.reset();
    if (m_pDoc)
        m_pDoc->setLineConsumers(nullptr);
}

bool CKelApp::InitInstance(const QStringList& arguments)
{
    // Qt needs no socket layer or component runtime set up, and the
    // platform's own look stands for the three-dimensional controls; the
    // profile root is fixed by kel::Profile ("Velmora", "Kelvara").
    kel::FrameStyle::install();

    // The document, then the frame with its views.
    m_pDoc = std::make_unique<CKelDoc>(CKelDoc::Services{m_prompter, m_sound, m_timers, m_profile});
    m_pDoc->setKnownServers(kel::knownServers(m_profile));
    // The first sounds come with a server's games: the sound module is
    // loaded while the connection is being made, not at start-up.
    connect(m_pDoc.get(), &CKelDoc::connecting, this, [this] { m_sound.prepare(); });
    createLineConsumers();
    createWindows();
    m_pLoginRequester =
        std::make_unique<kel::LoginDialogRequester>(m_profile, m_loginSession, m_pFrame.get());
    m_pDoc->setLoginRequester(m_pLoginRequester.get());
    bindAppCommands();

    // A file named on the command line opens once the window shows; so do
    // files dropped on it.
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("file"), tr("A game record file to open."));
    parser.parse(arguments);
    OpenDocumentFiles(parser.positionalArguments());
    connect(m_pFrame.get(), &CMainFrame::filesDropped, this, &CKelApp::OpenDocumentFiles);

    m_pFrame->ActivateFrame();
    // Its bar joins the frame after the frame has restored its own bars.
    m_pKeeper = std::make_unique<kel::SessionKeeper>(kel::SessionKeeper::Parts{
        *m_pDoc, *m_pBoards, *m_pFrame, m_profile, m_passwords, m_prompter});
    m_bFrameShown = true;
    openRecordedFiles();
    // The tip of the day comes over the window, without holding up the start.
    QTimer::singleShot(0, m_pHelp.get(), &kel::HelpCommands::showTipAtStartUp);

    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &CKelApp::OnIdle);

    // The log-in the user asked for at start-up begins once the window has
    // been drawn.
    if (m_profile.read(kel::settings::accounts::LoginOnStartup) != 0)
        QTimer::singleShot(0, this,
                           [this] { m_pFrame->commands().action(Command::Connect)->trigger(); });
    return true;
}

void CKelApp::createLineConsumers()
{
    m_pBoards = std::make_unique<kel::BoardRegistry>(*m_pDoc, m_prompter);
    m_pEngine = std::make_unique<kel::ZelkoEngine>(m_prompter);
    m_pLocalPlay = std::make_unique<kel::LocalPlay>(*m_pBoards, *m_pEngine, m_prompter, m_pauses);
    m_pChatLines = std::make_unique<kel::ChatLineHandler>(*m_pDoc, m_sound);
    m_pInfoLines = std::make_unique<kel::InfoLineInterpreter>(*m_pDoc, m_prompter, m_sound);
    m_pLineConsumers = std::make_unique<kel::LineConsumerSet>(*m_pInfoLines, *m_pChatLines);
    m_pDoc->setLineConsumers(m_pLineConsumers.get());
}

void CKelApp::createWindows()
{
    m_pFrame = std::make_unique<CMainFrame>(*m_pDoc, m_profile, m_prompter);
    m_prompter.setParentWindow(m_pFrame.get());
    m_argumentDialog.setParentWindow(m_pFrame.get());

    m_pFrame->showBoards(
        kel::BoardViewServices{*m_pBoards, m_profile, m_prompter, m_argumentDialog, m_boardSound});
    m_pFrame->showLists();
    m_pChatWindows = std::make_unique<kel::ChatWindows>(*m_pDoc, m_prompter, *m_pChatLines,
                                                        m_pBoards.get(), m_pFrame.get());
    m_pPlayerInfoWindows = std::make_unique<kel::PlayerInfoWindows>(*m_pDoc, m_pFrame.get());
    // The one match request window, hidden until the first request.
    m_pMatchDlg =
        std::make_unique<CMatchDlg>(*m_pDoc, m_prompter, kel::programIcon(), m_pFrame.get());
    m_pMatchRecord = std::make_unique<kel::MatchRecordWindows>(*m_pDoc, m_pFrame.get());
}

void CKelApp::bindAppCommands()
{
    kel::CommandTable& commands = m_pFrame->commands();
    commands.setHandler(Command::OpenFile, [this] { OnFileOpen(); });
    commands.setHandler(Command::PrintSetup, [this] { OnFilePrintSetup(); });
    commands.setHandler(Command::About, [this] { OnAppAbout(); });
    bindLocalPlay();

    // The server commands of the menus and toolbars, and the close check:
    // "Disconnect?", then the boards modified since they were saved.
    m_pCatalogue =
        std::make_unique<kel::BoundCatalogue>(commands, *m_pDoc, m_prompter, m_pFrame.get());
    m_pCatalogue->setPlayingQuery([this] {
        QString white, black;
        return m_pBoards->FindBoardPlayers(kel::GameNumber::OwnGame, white, black);
    });
    m_pHelp =
        std::make_unique<kel::HelpCommands>(commands, m_pDoc->record(), m_profile, m_pFrame.get());
    m_pFrame->setCloseCheck([this] {
        return m_pCatalogue->canCloseMainWindow(
            [this] { return m_pBoards->clearFinishedBoards(); });
    });
}

void CKelApp::bindLocalPlay()
{
    m_pFrame->commands().setHandler(Command::LocalPlay, [this] { OnLocalPlay(); });
    auto* view = qobject_cast<CBordView*>(m_pFrame->boardTabPane());
    if (view == nullptr)
        return;
    connect(view, &CBordView::localMoveRequested, m_pLocalPlay.get(),
            [this](int index, kel::BoardPoint point, kel::ClickMode mode) {
                if (index >= 0 && index < m_pBoards->count())
                    m_pLocalPlay->userClicked(m_pBoards->board(index), point, mode);
            });
    connect(view, &CBordView::localCommandRequested, m_pLocalPlay.get(),
            [this](int index, kel::BoardMenuCommand command) {
                if (index < 0 || index >= m_pBoards->count())
                    return;
                kel::BoardModel& board = m_pBoards->board(index);
                if (command == kel::BoardMenuCommand::LocalPass)
                    m_pLocalPlay->userPassed(board);
                else if (command == kel::BoardMenuCommand::LocalDone)
                    m_pLocalPlay->acceptCount(board);
            });
}

void CKelApp::OnLocalPlay()
{
    const auto choice = CLocalPlayDlg::ask(m_pFrame.get(), kel::rememberedOpponent(m_profile));
    if (!choice)
        return;
    kel::rememberOpponent(m_profile, choice->second);
    m_pLocalPlay->start(kel::settingsFromChoice(choice->first, choice->second));
}

void CKelApp::OpenDocumentFiles(const QStringList& paths)
{
    m_recordedFiles.append(paths);
    if (m_bFrameShown)
        openRecordedFiles();
}

void CKelApp::openRecordedFiles()
{
    if (m_recordedFiles.isEmpty())
        return;
    const QStringList files = std::exchange(m_recordedFiles, {});
    const QByteArray codePage = kel::ServerCodec::legacyCodePageSetting(m_profile);
    for (const QString& path : files) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        kel::openGameFile(*m_pBoards, m_prompter, path, codePage);
        QGuiApplication::restoreOverrideCursor();
    }
}

void CKelApp::OnFileOpen()
{
    const QString path = QFileDialog::getOpenFileName(m_pFrame.get(), tr("Open"), QString(),
                                                      tr("Smart Game File (*.sgf)"));
    if (!path.isEmpty())
        OpenDocumentFiles({path});
}

void CKelApp::OnFilePrintSetup()
{
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>();
    QPageSetupDialog dialog(m_pPrinter.get(), m_pFrame.get());
    dialog.exec();
}

void CKelApp::OnAppAbout()
{
    CAboutDlg dialog(m_pFrame.get());
    dialog.exec();
}

void CKelApp::OnIdle()
{
    m_pFrame->commands().updateStates();
    CKelView* terminal = m_pFrame->terminalView();
    if (terminal->textLength() >= TerminalTrimAt)
        terminal->removeLeadingText(TerminalTrimBy);
}
