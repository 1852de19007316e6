#pragma once

#include "app/ZuvFrameWnd.h"
#include "common/Command.h"

#include <QList>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class CBordView;
class CCmdView;
class CMatchInfoBar;
class CKelDoc;
class CKelView;
class QLineEdit;
class QSplitter;
class QToolBar;

namespace kel {
class CommandTable;
class FixedPaneSplitter;
class FrameStatusBar;
class GameSaver;
class HtmlSaver;
class PageOpener;
class Profile;
class Prompter;
class SaveDialog;
struct BoardViewServices;
} // namespace kel

// The program's one top-level window. Its client area is split into four
// panes: the terminal over the command line (which keeps 50 pixels and whose
// divider cannot be dragged), under them the list tabs, and right of all
// three the board tabs. It carries the six toolbars, the match information
// bar and the status bar, runs the window's commands and remembers its
// placement, bars and pane sizes in the profile.
class CMainFrame : public CZuvFrameWnd
{
    Q_OBJECT

public:
    static constexpr int CommandLineHeight = 50;

    CMainFrame(CKelDoc& doc, kel::Profile& profile, kel::Prompter& prompter,
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    kel::CommandTable& commands() const { return *m_pCommands; }
    kel::FrameStatusBar& status() const { return *m_pStatus; }

    CKelView* terminalView() const { return m_pTerminal; }
    CCmdView* commandView() const { return m_pCommandLine; }
    QWidget* listTabPane() const { return m_pListTabs; }
    QWidget* boardTabPane() const { return m_pBoardTabs; }
    // The pane that last had the keyboard focus; the commands that act on
    // "the current view" (Clear Window) go to it.
    QWidget* activePane() const { return m_pActivePane; }

    // In table order: standard, option, IGS command, chat, board, match.
    const QList<QToolBar*>& toolBars() const { return m_toolBars; }
    CMatchInfoBar* matchInfobar() const { return m_pInfobar; }
    // Whether the window may close (the command catalogue asks); without one
    // only "Disconnect?" is asked.
    void setCloseCheck(std::function<bool()> check) { m_closeCheck = std::move(check); }
    QSplitter* terminalSplitter() const;
    // The match information bar's fields: handicap, komi, white dead, black dead.
    QString matchInfoField(int index) const;

    // Puts the board-tab view over the registry's boards in the board pane;
    // what the board in front shows of itself goes to the status bar, the
    // caption and the match information bar, its chat requests to the chat
    // window, and the main window's board commands act on it. Until then the
    // pane holds a placeholder.
    void showBoards(const kel::BoardViewServices& services);
    // Puts the list tabs view (the who, user, games, results and stored
    // lists) in the list pane; until then it holds a placeholder.
    void showLists();

signals:
    // Files were dropped on the window, in the order given.
    void filesDropped(const QStringList& paths);

protected:
    bool canClose() override;
    void restoreFrameState() override;
    void saveFrameState() override;

    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildClientArea();
    void bindFrameCommands();
    void bindDocument();
    void bindBarToggle(kel::Command command, QWidget* bar);
    void bindSaveCommands(CBordView& view);
    void trackActivePane(QWidget* focused);
    void focusNeighbourPane(int step);
    void applyPaneSizes();
    QList<QWidget*> panes() const;

    CKelDoc& m_doc;
    kel::Prompter& m_prompter;
    kel::CommandTable* m_pCommands = nullptr;
    kel::FrameStatusBar* m_pStatus = nullptr;
    QList<QToolBar*> m_toolBars;
    CMatchInfoBar* m_pInfobar = nullptr;
    std::function<bool()> m_closeCheck;
    std::unique_ptr<kel::SaveDialog> m_pSaveDialog;
    std::unique_ptr<kel::GameSaver> m_pSaver;
    std::unique_ptr<kel::PageOpener> m_pPageOpener;
    std::unique_ptr<kel::HtmlSaver> m_pHtmlSaver;

    QSplitter* m_pOuterSplitter = nullptr;
    QSplitter* m_pLeftSplitter = nullptr;
    kel::FixedPaneSplitter* m_pTerminalSplitter = nullptr;
    CKelView* m_pTerminal = nullptr;
    CCmdView* m_pCommandLine = nullptr;
    QWidget* m_pListTabs = nullptr;
    QWidget* m_pBoardTabs = nullptr;
    QPointer<QWidget> m_pActivePane;
    QMetaObject::Connection m_focusTracking;
    bool m_bPanesSized = false;
};
