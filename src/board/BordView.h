#pragma once

#include "board/BoardBitmaps.h"
#include "board/BoardClick.h"
#include "board/BoardCommandRules.h"
#include "board/BoardDlg.h"
#include "common/DocumentView.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class CFullScreenDlg;
class QAction;
class QTabWidget;

namespace kel {
class BoardRegistry;
class BoardViewDialogs;
class Profile;

// What the board-tab view works with. All must outlive the view.
struct BoardViewServices
{
    BoardRegistry& registry; // the boards in tab order, and the server link behind them
    Profile& profile;        // the shared drawing settings of "Kelvara Defaults"
    Prompter& prompter;
    ArgumentPrompter& argument; // the one-line argument dialog
    SoundPlayer& sound;
};

// Enabled and ticked state of a command for the board of the current tab.
struct BoardCommandState
{
    bool enabled = false;
    std::optional<bool> checked;
};
} // namespace kel

// The board-tab view: one tab per board of the registry, tab i showing
// board i ("#    0" free, "#%4d" a game, "*%4d" a slave of that game). It
// makes a window for every board the registry adds and never destroys one,
// keeps the drawing settings all boards share, tells the main window what
// the board in front shows (caption, match information bar, status panes),
// and runs the commands that act on the board of the current tab, with
// their enabled and ticked states: moving through the record, auto forward
// and continuous play, slave boards, full screen, appearance, and the
// server commands of a board. Enter and Esc go nowhere; Ctrl+Left and
// Ctrl+Right step the board in front. As a view of the document it brings the
// first board forward and stops auto forward when the server says so.
class CBordView : public QWidget, public kel::DocumentView
{
    Q_OBJECT

public:
    static constexpr int kDefaultContinuousPlayMs = 7177;

    explicit CBordView(const kel::BoardViewServices& services, QWidget* parent = nullptr);
    ~CBordView() override;

    // --- tabs
    int count() const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    QString tabText(int index) const;
    QTabWidget* tabs() const { return m_pTabs; }
    CBoardDlg* boardWindow(int index) const;
    CBoardDlg* currentBoardWindow() const;
    kel::BoardModel* currentBoard() const;
    // A new board in a new tab, in front; returns its index.
    int newBoard();
    // The board in front tells the main window everything it shows again
    // (for a frame that starts listening after the view was made).
    void announceCurrentBoard();

    // --- commands on the board of the current tab
    // Runs the command when it is enabled.
    void runCommand(kel::BoardMenuCommand command);
    kel::BoardCommandState commandState(kel::BoardMenuCommand command) const;
    // Brings an action up to date: enabled, ticked, and for "Clear Window"
    // the text it reads while the board tabs are the active pane.
    void updateAction(kel::BoardMenuCommand command, QAction& action) const;

    // --- the document's requests
    // Selects the first tab.
    void showFirstBoard() override;
    // Auto forward stops on every board.
    void stopAutoForward() override;

    // --- continuous play of a reviewed game: ">" every interval
    bool isContinuousPlay() const { return m_continuousPlay.isActive(); }
    void setContinuousPlay(bool on);
    int continuousPlayInterval() const { return m_continuousPlay.interval(); }

    // --- the drawing settings new boards start with
    QColor boardColour() const { return m_boardColour; }
    bool showsCoordinates() const { return m_bShowCoordinates; }
    int chatHeight() const { return m_nChatHeight; }
    kel::BoardBitmaps& bitmaps() { return m_bitmaps; }

    // The full-screen window, once it was opened.
    CFullScreenDlg* fullScreenDlg() const;
    bool isFullScreenShown() const;

    // The modal dialogs of the commands (the real ones by default).
    void setDialogs(kel::BoardViewDialogs& dialogs) { m_pDialogs = &dialogs; }

    // The profile's colour value (0x00BBGGRR with a palette flag) and back.
    static QColor colourFromProfile(int value);
    static int profileValueOf(const QColor& colour);

signals:
    void statusPaneChanged(int pane, const QString& text);
    void captionChanged(const QString& caption);
    void matchInfoChanged(kel::MatchInfoField field, const QString& text);
    // The chat window opens with this command, target and message.
    void chatRequested(const QString& command, const QString& target, const QString& message);
    // Local play: the user clicked this point of the board at boardIndex, in
    // the board window or on the full-screen board.
    void localMoveRequested(int boardIndex, kel::BoardPoint point, kel::ClickMode mode);
    // Local play: the user passes or accepts the count on the board at boardIndex.
    void localCommandRequested(int boardIndex, kel::BoardMenuCommand command);
    // Another tab came to the front.
    void currentBoardChanged(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readProfile();
    void addBoardWindow(int index);
    void showCurrentBoard(int index);
    void addViewState(kel::BoardMenuState& state, const CBoardDlg& window) const;
    bool handleKey(QKeyEvent& event);
    void stepCurrentBoard(int direction);

    void openFullScreen();
    void setUpAutoForward();
    void setUpContinuousPlay();
    void switchStones();
    void switchTexture();
    void changeBoardColour();
    void setDefaultColour();
    void changeBoardLayout();
    void repaintBoards();

    kel::BoardViewServices m_services;
    kel::BoardBitmaps m_bitmaps;
    kel::BoardServices m_boardServices;
    std::unique_ptr<kel::BoardViewDialogs> m_pModalDialogs;
    kel::BoardViewDialogs* m_pDialogs = nullptr;

    QTabWidget* m_pTabs = nullptr;
    QColor m_boardColour;
    bool m_bShowCoordinates = false;
    int m_nChatHeight = 70;
    QTimer m_continuousPlay;
    QPointer<CFullScreenDlg> m_pFullScreen;
};
