#pragma once

#include "board/BoardDlg.h"

#include <QTabWidget>

namespace kel {

class BoardRegistry;

// A plain holder of board windows, one tab per board model, until the
// board-tab view with its navigation and shared commands takes its place.
// It forwards what the board of the current tab tells the main window.
class BoardHolder : public QTabWidget
{
    Q_OBJECT

public:
    explicit BoardHolder(const BoardServices& services, QWidget* parent = nullptr);

    // A new tab ("#    0") with a window for the board; the tab follows the
    // board's tab text.
    CBoardDlg* addBoard(BoardModel& board);
    CBoardDlg* boardWindow(int index) const;
    CBoardDlg* windowOf(const BoardModel& board) const;
    CBoardDlg* currentBoardWindow() const;
    bool isCurrent(const BoardModel& board) const;
    void showBoard(const BoardModel& board);

    // Holds the registry's boards, tab i showing board i: new boards get a
    // tab, the registry's selection selects the tab and the other way round,
    // and a board given up by its window is released.
    void follow(BoardRegistry& registry);

signals:
    void statusPaneChanged(int pane, const QString& text);
    void captionChanged(const QString& caption);
    void matchInfoChanged(kel::MatchInfoField field, const QString& text);
    void commandRequested(kel::BoardMenuCommand command);
    void chatRequested(const QString& command, const QString& target, const QString& message);

private:
    BoardServices m_services;
};

} // namespace kel
