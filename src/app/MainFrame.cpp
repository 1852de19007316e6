#include "app/MainFrame.h"

#include "app/FixedPaneSplitter.h"
#include "app/FramePlacement.h"
#include "app/FrameStatusBar.h"
#include "app/InterfaceLanguageMenu.h"
#include "app/MainMenu.h"
#include "app/PanePlaceholder.h"
#include "app/ToolBars.h"
#include "app/ToolIcons.h"
#include "board/BoardCommandRules.h"
#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "board/BordView.h"
#include "board/FullScreenDlg.h" // CBordView keeps it in a QPointer
#include "board/MatchInfoBar.h"
#include "commands/CmdView.h"
#include "commands/CommandTable.h"
#include "common/ChatOpening.h"
#include "common/Profile.h"
#include "common/Prompter.h"
#include "gamefile/DesktopPageOpener.h"
#include "gamefile/GameSaver.h"
#include "gamefile/HtmlSaver.h"
#include "gamefile/SaveDialog.h"
#include "lists/DspView.h"
#include "server/KelDoc.h"
#include "server/ServerCodec.h"
#include "server/terminal/KelView.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QSplitter>
#include <QToolBar>

using kel::Command;

namespace {

// The board pane's view of the boards; its header describes how it follows
// a BoardRegistry and what the board in front tells the main window.
using BoardTabView = CBordView;

// The board pane, when the pane given is it (it is a placeholder until the
// boards are shown).
BoardTabView* asBoardPane(QWidget* pane)
{
    return qobject_cast<BoardTabView*>(pane);
}

QStringList localFiles(const QMimeData* mime)
{
    QStringList files;
    if (!mime)
        return files;
    for (const QUrl& url : mime->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

} // namespace

CMainFrame::CMainFrame(CKelDoc& doc, kel::Profile& profile, kel::Prompter& prompter,
                       QWidget* parent)
    : CZuvFrameWnd(profile, parent), m_doc(doc), m_prompter(prompter)
{
    setWindowTitle(QStringLiteral("Kelvara"));
    setWindowIcon(kel::programIcon());
    setAcceptDrops(true);

    m_pCommands = new kel::CommandTable(*this);
    kel::buildMainMenu(*menuBar(), *m_pCommands);
    (new kel::InterfaceLanguageMenu(profile, prompter, this))
        ->insertAfter(*m_pCommands->action(Command::TerminalFont));
    m_toolBars = kel::buildToolBars(*this, *m_pCommands);
    // Two rows that fit a window of 1024 pixels: the server's bars, then the
    // boards' bars with the match information bar.
    insertToolBarBreak(m_toolBars[4]);
    // The board in front fills the bar's fields.
    m_pInfobar = new CMatchInfoBar(profile, this);
    addToolBar(Qt::TopToolBarArea, m_pInfobar);
    m_pStatus = new kel::FrameStatusBar(this);
    setStatusBar(m_pStatus);

    buildClientArea();
    bindFrameCommands();
    bindDocument();
    m_pCommands->updateStates();
}

CMainFrame::~CMainFrame()
{
    // The panes give up the focus as they go; the frame no longer follows it.
    disconnect(m_focusTracking);
}

void CMainFrame::buildClientArea()
{
    m_pOuterSplitter = new QSplitter(Qt::Horizontal, this);
    m_pLeftSplitter = new QSplitter(Qt::Vertical, m_pOuterSplitter);
    m_pTerminalSplitter = new kel::FixedPaneSplitter(CommandLineHeight, m_pLeftSplitter);

    // The command line keeps its height; the terminal takes the rest.
    m_pTerminal = new CKelView(m_doc, profile());
    m_pCommandLine = new CCmdView(m_doc);
    m_pTerminalSplitter->setPanes(m_pTerminal, m_pCommandLine);
    m_pListTabs = new kel::PanePlaceholder(tr("Lists"), m_pLeftSplitter);
    m_pBoardTabs = new kel::PanePlaceholder(tr("Boards"), m_pOuterSplitter);

    // Resizing the window widens or narrows the boards and the lists; the
    // terminal area keeps the size the user gave it.
    m_pOuterSplitter->setStretchFactor(0, 0);
    m_pOuterSplitter->setStretchFactor(1, 1);
    m_pLeftSplitter->setStretchFactor(0, 0);
    m_pLeftSplitter->setStretchFactor(1, 1);

    setCentralWidget(m_pOuterSplitter);
    m_focusTracking = connect(qApp, &QApplication::focusChanged, this,
                              [this](QWidget*, QWidget* now) { trackActivePane(now); });
    m_pCommandLine->setFocus();
    m_pActivePane = m_pCommandLine;
}

QSplitter* CMainFrame::terminalSplitter() const
{
    return m_pTerminalSplitter;
}

void CMainFrame::showBoards(const kel::BoardViewServices& services)
{
    kel::BoardRegistry& registry = services.registry;
    auto* view = new BoardTabView(services);
    QWidget* placeholder =
        m_pOuterSplitter->replaceWidget(m_pOuterSplitter->indexOf(m_pBoardTabs), view);
    delete placeholder;
    m_pBoardTabs = view;
    m_pOuterSplitter->setStretchFactor(1, 1);

    connect(view, &BoardTabView::statusPaneChanged, m_pStatus, &kel::FrameStatusBar::setPaneText);
    connect(view, &BoardTabView::captionChanged, this, &QWidget::setWindowTitle);
    connect(view, &BoardTabView::matchInfoChanged, m_pInfobar, &CMatchInfoBar::setField);
    connect(view, &BoardTabView::chatRequested, this,
            [this](const QString& verb, const QString& target, const QString& message) {
                m_doc.views().openChat(kel::ChatOpening{verb, target, true, message});
            });

    // New Board brings a free board to the front; it is offered while the
    // board in front holds a game.
    m_pCommands->setHandler(
        Command::NewBoard, [&registry] { registry.freeBoard(); },
        [&registry](QAction& action) {
            const int index = registry.currentIndex();
            action.setEnabled(index >= 0 && index < registry.count() &&
                              registry.board(index).gameNumber() >= 0);
        });
    // The view brought its first board to the front before the frame
    // listened; that board tells its state again.
    if (CBoardDlg* window = view->currentBoardWindow())
        window->announceToFrame();
    bindSaveCommands(*view);

    // Every menu command that acts on the board in front runs on the view,
    // with the view's own enabled and checked states. New Board keeps the
    // frame's handler above; Clear Window keeps the frame's, which follows
    // the pane in front (the board pane among them).
    for (int i = 0; i < kel::commandCount; ++i) {
        const auto command = static_cast<Command>(i);
        const std::optional<kel::BoardMenuCommand> boardCommand = kel::boardCommandFor(command);
        if (!boardCommand || command == Command::NewBoard || command == Command::ClearWindow)
            continue;
        m_pCommands->setHandler(
            command, [view, b = *boardCommand] { view->runCommand(b); },
            [view, b = *boardCommand](QAction& action) { view->updateAction(b, action); });
    }
    m_pCommands->updateStates();
}

void CMainFrame::bindSaveCommands(CBordView& view)
{
    // Save, Save As and Save As HTML write the board in front with its kibitz area.
    m_pSaveDialog = std::make_unique<kel::SaveDialog>(this);
    m_pSaver = std::make_unique<kel::GameSaver>(m_prompter, *m_pSaveDialog);
    m_pPageOpener = std::make_unique<kel::DesktopPageOpener>();
    m_pHtmlSaver =
        std::make_unique<kel::HtmlSaver>(m_prompter, *m_pSaver, *m_pSaveDialog, *m_pPageOpener);
    m_pCommands->setHandler(
        Command::Save,
        [this, &view] {
            if (CBoardDlg* window = view.currentBoardWindow())
                m_pSaver->save(window->board(), window->kibitzText());
        },
        [&view](QAction& action) {
            const kel::BoardModel* board = view.currentBoard();
            action.setEnabled(board && kel::GameSaver::canSave(*board));
        });
    m_pCommands->setHandler(
        Command::SaveAs,
        [this, &view] {
            if (CBoardDlg* window = view.currentBoardWindow())
                m_pSaver->saveAs(window->board(), window->kibitzText());
        },
        [&view](QAction& action) {
            const kel::BoardModel* board = view.currentBoard();
            action.setEnabled(board && kel::GameSaver::canSaveAs(*board));
        });
    m_pCommands->setHandler(
        Command::SaveAsHtml,
        [this, &view] {
            if (CBoardDlg* window = view.currentBoardWindow())
                m_pHtmlSaver->saveAsHtml(window->board(), window->kibitzText(),
                                         kel::ServerCodec::legacyCodePageSetting(profile()));
        },
        [&view](QAction& action) {
            const kel::BoardModel* board = view.currentBoard();
            action.setEnabled(board && kel::HtmlSaver::canSaveAsHtml(*board));
        });
}

void CMainFrame::showLists()
{
    auto* view = new CDspView(m_doc, profile(), m_prompter);
    delete m_pLeftSplitter->replaceWidget(m_pLeftSplitter->indexOf(m_pListTabs), view);
    m_pListTabs = view;
    m_pLeftSplitter->setStretchFactor(1, 1);
}

void CMainFrame::bindBarToggle(Command command, QWidget* bar)
{
    m_pCommands->setHandler(
        command, [bar] { bar->setHidden(!bar->isHidden()); },
        [bar](QAction& action) { action.setChecked(!bar->isHidden()); });
}

void CMainFrame::bindFrameCommands()
{
    const Command barCommands[] = {Command::ShowStandardBar, Command::ShowOptionBar,
                                   Command::ShowCommandBar,  Command::ShowChatBar,
                                   Command::ShowBoardBar,    Command::ShowMatchBar};
    for (int i = 0; i < m_toolBars.size(); ++i) {
        bindBarToggle(barCommands[i], m_toolBars[i]);
        connect(m_toolBars[i], &QToolBar::visibilityChanged, m_pCommands,
                &kel::CommandTable::updateStates);
    }
    bindBarToggle(Command::ShowMatchInfobar, m_pInfobar);
    bindBarToggle(Command::ShowStatusBar, m_pStatus);

    m_pCommands->setHandler(Command::Exit, [this] { close(); });
    m_pCommands->setHandler(Command::TerminalFont, [this] { m_pTerminal->OnTerminalFont(); });

    m_pCommands->setHandler(
        Command::ClearWindow,
        [this] {
            if (m_pActivePane == m_pTerminal)
                m_pTerminal->OnClearWindow();
            else if (m_pActivePane == m_pCommandLine)
                m_pCommandLine->OnClearWindow();
            else if (BoardTabView* boards = asBoardPane(m_pActivePane))
                boards->runCommand(kel::BoardMenuCommand::ClearKibitz);
        },
        [this](QAction& action) {
            if (m_pActivePane == m_pTerminal) {
                action.setText(CKelView::clearWindowMenuText());
                action.setEnabled(m_pTerminal->canClearWindow());
            } else if (m_pActivePane == m_pCommandLine) {
                action.setText(CCmdView::clearWindowMenuText());
                action.setEnabled(m_pCommandLine->canClearWindow());
            } else if (const BoardTabView* boards = asBoardPane(m_pActivePane)) {
                // The kibitz area of the board in front, under the board menus' name.
                boards->updateAction(kel::BoardMenuCommand::ClearKibitz, action);
            } else {
                action.setText(tr("&Clear Window"));
                action.setEnabled(false);
            }
        });

    m_pCommands->setHandler(Command::NextPane, [this] { focusNeighbourPane(1); });
    m_pCommands->setHandler(Command::PreviousPane, [this] { focusNeighbourPane(-1); });
    m_pCommands->action(Command::NextPane)->setShortcut(Qt::Key_F6);
    m_pCommands->action(Command::PreviousPane)->setShortcut(Qt::SHIFT | Qt::Key_F6);

    // The standard editing keys act on the focused pane; a text pane's own
    // handling of them comes first, these add the keys it lacks.
    const struct
    {
        Command command;
        const char* slot;
        QList<QKeySequence> keys;
    } edits[] = {
        {Command::EditCopy,
         "copy",
         {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
        {Command::EditCut,
         "cut",
         {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)}},
        {Command::EditPaste,
         "paste",
         {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)}},
        {Command::EditUndo,
         "undo",
         {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)}},
    };
    for (const auto& edit : edits) {
        const char* slot = edit.slot;
        m_pCommands->setHandler(edit.command, [slot] {
            if (QWidget* focused = QApplication::focusWidget())
                QMetaObject::invokeMethod(focused, slot);
        });
        m_pCommands->action(edit.command)->setShortcuts(edit.keys);
    }
}

void CMainFrame::bindDocument()
{
    m_pCommands->setHandler(
        Command::Connect, [this] { m_doc.OnConnect(); },
        [this](QAction& action) { action.setEnabled(m_doc.canConnect()); });
    m_pCommands->setHandler(
        Command::Disconnect, [this] { m_doc.OnDisconnect(); },
        [this](QAction& action) { action.setEnabled(m_doc.canDisconnect()); });

    connect(&m_doc, &CKelDoc::statusPaneText, m_pStatus, &kel::FrameStatusBar::setPaneText);
    const auto followConnection = [this] {
        m_pStatus->setOnLine(m_doc.record().m_bConnected);
        m_pCommands->updateStates();
    };
    connect(&m_doc, &CKelDoc::connecting, this, followConnection);
    connect(&m_doc, &CKelDoc::connected, this, followConnection);
    connect(&m_doc, &CKelDoc::loggedIn, this, followConnection);
    connect(&m_doc, &CKelDoc::disconnected, this, followConnection);
}

bool CMainFrame::canClose()
{
    if (m_closeCheck)
        return m_closeCheck();
    // Closing while connected asks "Disconnect?" first; No keeps the window.
    if (m_doc.record().m_bConnected)
        m_doc.OnDisconnect();
    return !m_doc.record().m_bConnected;
}

void CMainFrame::restoreFrameState()
{
    const QString bars = profile().read(kel::settings::frame::BarState);
    if (!bars.isEmpty())
        restoreState(QByteArray::fromBase64(bars.toLatin1()));
    m_pStatus->setHidden(profile().read(kel::settings::frame::StatusBarVisible) == 0);
}

void CMainFrame::showEvent(QShowEvent* event)
{
    CZuvFrameWnd::showEvent(event);
    if (!m_bPanesSized) {
        m_bPanesSized = true;
        applyPaneSizes();
    }
}

void CMainFrame::applyPaneSizes()
{
    // The terminal area gets its saved size, or half of the window's; the
    // panes right of it and under it take what is left, now and whenever the
    // window is resized.
    const QSize area = kel::readTerminalArea(profile(), size());
    const auto split = [](QSplitter* splitter, int first, int total) {
        first = qBound(0, first, total);
        splitter->setSizes({first, total - first});
    };
    split(m_pOuterSplitter, area.width(),
          m_pOuterSplitter->width() - m_pOuterSplitter->handleWidth());
    split(m_pLeftSplitter, area.height(),
          m_pLeftSplitter->height() - m_pLeftSplitter->handleWidth());
}

void CMainFrame::saveFrameState()
{
    kel::writeTerminalArea(profile(), m_pTerminalSplitter->size());
    m_pInfobar->saveWidth();
    profile().write(kel::settings::frame::BarState, QString::fromLatin1(saveState().toBase64()));
    profile().write(kel::settings::frame::StatusBarVisible, m_pStatus->isHidden() ? 0 : 1);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (!localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QStringList files = localFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    emit filesDropped(files);
}

QList<QWidget*> CMainFrame::panes() const
{
    return {m_pTerminal, m_pCommandLine, m_pListTabs, m_pBoardTabs};
}

void CMainFrame::trackActivePane(QWidget* focused)
{
    for (QWidget* pane : panes()) {
        if (focused && (focused == pane || pane->isAncestorOf(focused))) {
            m_pActivePane = pane;
            return;
        }
    }
}

void CMainFrame::focusNeighbourPane(int step)
{
    const QList<QWidget*> order = panes();
    const int current = qMax(0, static_cast<int>(order.indexOf(m_pActivePane)));
    const int count = static_cast<int>(order.size());
    order[(current + step + count) % count]->setFocus(Qt::OtherFocusReason);
}

QString CMainFrame::matchInfoField(int index) const
{
    return m_pInfobar->field(static_cast<kel::MatchInfoField>(index));
}
