#pragma once

#include "board/BoardLayout.h"
#include "board/BoardMenus.h"
#include "board/BoardPainter.h"
#include "board/MatchInfoLayout.h"
#include "board/OwnGameCommands.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPrinter;

namespace kel {
class AlarmDlg;
class BoardBitmaps;
struct BoardCommand;
class BoardModel;
class Prompter;
class ServerLink;
class SoundPlayer;

// What every board window works with, shared by all boards.
struct BoardServices
{
    ServerLink& link;           // the server's kind, sending
    Prompter& prompter;         // questions and messages
    ArgumentPrompter& argument; // the one-line argument dialog
    SoundPlayer& sound;
    BoardBitmaps& bitmaps;
};
} // namespace kel

// The window of one game: the title, both clocks, the board and the kibitz
// area. It paints the game of its board model, turns clicks into moves,
// server commands or scratch-board edits by the board's kind, offers the
// context menus, and prints the board. What the main window shows of it
// (status-bar panes 2 to 5, the caption, the match information bar) leaves
// through signals; commands that belong to the board-tab view leave through
// commandRequested.
class CBoardDlg : public QWidget
{
    Q_OBJECT

public:
    CBoardDlg(kel::BoardModel& board, const kel::BoardServices& services,
              QWidget* parent = nullptr);
    ~CBoardDlg() override;

    // What the status bar shows while the board's engine works out its move.
    static QString thinkingText();

    kel::BoardModel& board() { return m_board; }
    const kel::BoardModel& board() const { return m_board; }

    // The grid area in window pixels; empty when the window is too small.
    QRect boardRect() const { return m_layout.board; }
    int lineHeight() const { return m_nLineHeight; }

    // Appearance, set by the board-tab view.
    QColor boardColour() const { return m_style.boardColour; }
    void setBoardColour(const QColor& colour);
    bool showsCoordinates() const { return m_bShowCoordinates; }
    void setShowCoordinates(bool on);
    int chatHeight() const { return m_nChatHeight; }
    void setChatHeight(int height);
    // While the full-screen window shows this board its questions are left out.
    void setFullScreen(bool on) { m_bFullScreen = on; }
    bool isFullScreen() const { return m_bFullScreen; }

    // What the commands' enabled and ticked states depend on for this board;
    // the board-tab view adds what only it knows (connection, continuous
    // play, full screen) through setViewState.
    kel::BoardMenuState menuState() const;
    void setViewState(std::function<void(kel::BoardMenuState&)> addViewState);

    // The context menu of the board's kind, or the appearance menu outside
    // the board; the caller owns it. Chosen actions run through runCommand.
    QMenu* createContextMenu(bool overBoard);
    void runCommand(kel::BoardMenuCommand command);
    // A command of the user's own game from the main menu (sealed move, score ...).
    void runOwnGameCommand(kel::OwnGameCommand command);

    // Sends everything the main window shows of this board again (when its
    // tab becomes the current one).
    void announceToFrame();

    // The print dialog, then the page on the chosen printer.
    void OnPrint();
    // The page on a printer that is set up already.
    void printTo(QPrinter& printer);

    // The kibitz area's text.
    QString kibitzText() const;
    bool hasKibitz() const;
    void scrollKibitzToEnd();

signals:
    void statusPaneChanged(int pane, const QString& text);
    void captionChanged(const QString& caption);
    void matchInfoChanged(kel::MatchInfoField field, const QString& text);
    // A command that belongs to the board-tab view (slave board, full screen,
    // recycle, continuous play, the board's appearance), for this board.
    void commandRequested(kel::BoardMenuCommand command);
    // The chat window opens with this command, target and message.
    void chatRequested(const QString& command, const QString& target, const QString& message);
    // Local play: the user clicked this point at the latest position.
    void localMoveRequested(kel::BoardPoint point);
    // Local play: the user passes or accepts the count (LocalPass, LocalDone).
    void localCommandRequested(kel::BoardMenuCommand command);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void connectBoard();
    void layOut();
    void repaintPoints(const QList<kel::BoardPoint>& points);
    void refreshTitle();
    void refreshClocks();
    void appendKibitz(const QString& text);
    void showAlarm(bool shown);
    void showAlarmIfInFront();
    void refreshFrame(bool force);
    void setStatusPane(int pane, const QString& text, bool force);
    void announcePrisoners();
    void stepThroughRecord(bool forward);
    void showMenu(bool overBoard, QPoint globalPos);
    // Server commands of the menus: silent, or echoed where they are marked so.
    void send(const QList<kel::BoardCommand>& commands);
    // The argument prompt for a command word, then the word with the argument.
    void askAndSend(const QString& word);
    kel::BoardGeometry boardGeometry() const;
    bool isIgs() const;

    kel::BoardModel& m_board;
    kel::BoardServices m_services;
    kel::OwnGameCommands m_commands;

    QLineEdit* m_pTitle = nullptr;
    QLineEdit* m_pWhiteClock = nullptr;
    QLineEdit* m_pBlackClock = nullptr;
    QPlainTextEdit* m_pKibitz = nullptr;
    QPointer<kel::AlarmDlg> m_pAlarmDlg;

    kel::BoardWindowLayout m_layout;
    kel::BoardPaintStyle m_style;
    QFont m_font;
    int m_nLineHeight = 20;
    int m_nChatHeight = 70;
    bool m_bShowCoordinates = false;
    bool m_bFullScreen = false;
    QString m_strTitleToolTip;
    std::function<void(kel::BoardMenuState&)> m_addViewState;

    // What the main window was last told (nothing yet), so that only
    // changes are sent.
    std::array<std::optional<QString>, 6> m_statusPanes;
    std::optional<QString> m_strCaptionShown;
    std::optional<QString> m_strKomiShown;
};
