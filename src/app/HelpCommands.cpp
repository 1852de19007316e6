#include "app/HelpCommands.h"

#include "app/HelpTargets.h"
#include "app/HelpWindow.h"
#include "app/MainMenu.h"
#include "app/TipDlg.h"
#include "app/TipFile.h"
#include "app/WebPagesDlg.h"
#include "commands/CommandTable.h"
#include "common/ConnectionRecord.h"
#include "common/DataFolders.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMenu>
#include <QWhatsThis>
#include <QWindow>

#include <algorithm>
#include <iterator>

namespace kel {

namespace {

constexpr Command goPages[] = {Command::GoPage1, Command::GoPage2, Command::GoPage3,
                               Command::GoPage4, Command::GoPage5};

// Why a page command is disabled, for its tool tip.
QString missingTargetReason(Command command)
{
    if (hasCustomAddress(command))
        return HelpCommands::tr("No address is set: set one in Help, Go on the Web, Customize...");
    if (command == Command::HelpHomePage || command == Command::UsersGuide)
        return HelpCommands::tr("The help pages are not installed");
    return HelpCommands::tr("No web page is known for this server");
}

} // namespace

HelpCommands::HelpCommands(CommandTable& commands, const ConnectionRecord& record, Profile& profile,
                           QWidget* mainWindow, WebOpener openWebPage)
    : m_commands(commands), m_record(record), m_profile(profile), m_pMainWindow(mainWindow),
      m_openWebPage(std::move(openWebPage)), m_helpFolder(findDataFile(QStringLiteral("help")))
{
    if (!m_openWebPage)
        m_openWebPage = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    bindPageCommands();
    bindTranslateRemoval();
    m_commands.setHandler(
        Command::CustomizeWebPages, [this] { OnCustomize(); },
        [](QAction& action) { action.setEnabled(true); });
    m_commands.setHandler(
        Command::TipOfTheDay, [this] { OnTipOfTheDay(); },
        [](QAction& action) { action.setEnabled(true); });

    // F1 is watched for across the program rather than bound as a shortcut:
    // a modal dialog blocks the shortcuts of the window under it, and F1
    // should work in the dialogs too.
    qApp->installEventFilter(this);
}

HelpCommands::~HelpCommands()
{
    // The tip dialog keeps its place in the tips file as it goes.
    delete m_pTipDlg;
    delete m_pHelpWindow;
}

CHelpWindow* HelpCommands::helpWindow() const
{
    return m_pHelpWindow;
}

CTipDlg* HelpCommands::tipDialog() const
{
    return m_pTipDlg;
}

void HelpCommands::setHelpFolder(const QString& folder)
{
    m_helpFolder = folder;
    refreshPageStates();
}

void HelpCommands::bindPageCommands()
{
    for (int i = 0; i < commandCount; ++i) {
        const auto command = static_cast<Command>(i);
        if (!opensHelpTarget(command))
            continue;
        const std::size_t index = m_pageStates.size();
        m_pageStates.push_back({command, false, {}, std::nullopt});
        m_commands.setHandler(
            command,
            [this, command] {
                const HelpTarget chosen = helpTargetOf(command, m_profile, !m_helpFolder.isEmpty());
                if (!chosen.helpPage.isEmpty())
                    showHelpPage(chosen.helpPage);
                else if (!chosen.webAddress.isEmpty())
                    m_openWebPage(QUrl::fromUserInput(chosen.webAddress));
            },
            [this, index](QAction& action) { applyPageState(m_pageStates[index], action); });
    }
    refreshPageStates();
    // The profile is read again at log-in, so the Help menu works the states
    // out anew each time it shows, after the menu's own state update; its
    // submenus (the Go resources' labels among them) show them next.
    if (QMenu* help = menuHolding(*m_commands.action(Command::HelpHomePage)))
        connect(help, &QMenu::aboutToShow, this, [this] {
            refreshPageStates();
            for (const PageState& state : m_pageStates)
                applyPageState(state, *m_commands.action(state.command));
        });
    // The menus of these commands tell why an item is disabled.
    for (const Command command :
         {Command::ReleaseNote, Command::KelvaraHomePage, Command::IgsHome, Command::GoPage1})
        if (QMenu* menu = menuHolding(*m_commands.action(command)))
            menu->setToolTipsVisible(true);
}

void HelpCommands::refreshPageStates()
{
    for (PageState& state : m_pageStates) {
        const HelpTarget chosen = helpTargetOf(state.command, m_profile, !m_helpFolder.isEmpty());
        state.enabled = !chosen.isEmpty();
        state.toolTip = chosen.isEmpty() ? missingTargetReason(state.command) : chosen.webAddress;
        const auto* page = std::find(std::begin(goPages), std::end(goPages), state.command);
        if (page != std::end(goPages))
            state.text = goResourceLabel(m_profile, static_cast<int>(page - std::begin(goPages)));
    }
}

void HelpCommands::applyPageState(const PageState& state, QAction& action)
{
    action.setEnabled(state.enabled);
    action.setToolTip(state.toolTip);
    if (state.text)
        action.setText(*state.text);
}

void HelpCommands::bindTranslateRemoval()
{
    QAction* translate = m_commands.action(Command::Translate);
    QMenu* menu = menuHolding(*translate);
    if (menu == nullptr)
        return;
    // After the menu's own state update: shown while not connected, the
    // item leaves the menu for the rest of the run.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, translate] {
        if (!m_bTranslateRemoved && !m_record.m_bConnected) {
            menu->removeAction(translate);
            m_bTranslateRemoved = true;
        }
    });
}

void HelpCommands::showHelpPage(const QString& page)
{
    if (m_helpFolder.isEmpty())
        return;
    if (!m_pHelpWindow)
        m_pHelpWindow = new CHelpWindow(CHelpWindow::foldersFor(m_helpFolder));
    m_pHelpWindow->showPage(page);
    // A modal dialog blocks every window but its own: help opened over one
    // becomes one of its windows, so that it can be scrolled and followed.
    const QWidget* modal = QApplication::activeModalWidget();
    m_pHelpWindow->windowHandle()->setTransientParent(modal != nullptr ? modal->windowHandle()
                                                                       : nullptr);
}

bool HelpCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::KeyPress) {
        // The key event reaches the window's object first and then the
        // widget with the focus; the widget names the page.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::HelpContents)) {
            OnHelpOnWindow(widget);
            return true;
        }
        // Shift+F1: the next click names the window the help is wanted for.
        if (key->matches(QKeySequence::WhatsThis)) {
            QWhatsThis::enterWhatsThisMode();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::WhatsThis) {
        // The click of context help; no widget has a text of its own, so the
        // page of the window clicked answers.
        event->accept();
        QWhatsThis::leaveWhatsThisMode();
        OnHelpOnWindow(widget);
        return true;
    }
    return false;
}

void HelpCommands::OnHelpOnWindow(const QWidget* front)
{
    showHelpPage(CHelpWindow::pageFor(front != nullptr ? front : m_pMainWindow));
}

void HelpCommands::OnCustomize()
{
    CWebPagesDlg dialog(m_profile, m_pMainWindow);
    dialog.exec();
    refreshPageStates();
    m_commands.updateStates();
}

void HelpCommands::showTipAtStartUp()
{
    if (CTipDlg::showsAtStartUp(m_profile))
        OnTipOfTheDay();
}

void HelpCommands::OnTipOfTheDay()
{
    // One tip dialog at a time; it goes when it is closed.
    if (!m_pTipDlg) {
        m_pTipDlg = new CTipDlg(m_profile, findTipsFile(), m_pMainWindow);
        m_pTipDlg->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_pTipDlg->show();
    m_pTipDlg->raise();
    m_pTipDlg->activateWindow();
}

} // namespace kel
