#pragma once

#include "board/BoardPoint.h"
#include "board/FullScreenLayout.h"

#include <QFont>
#include <QList>
#include <QPointer>
#include <QWidget>

class CBoardDlg;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kel {
class BoardBitmaps;
class BoardModel;
class BoardRegistry;
struct ConnectionRecord;
class Prompter;
class SoundPlayer;
class SpinArrows;
} // namespace kel

// The board of the current tab on the whole screen: a borderless window
// that stays on top, with the board on the right and a panel with the
// title, both clocks, handicap, komi, dead stones, the move counters with a
// spin, the kibitz text and a line to say or kibitz. While it is shown the
// document keeps its pop-up windows back, and the board window it shows
// asks no questions. Dismissing it leaves the main window as it was.
class CFullScreenDlg : public QWidget
{
    Q_OBJECT

public:
    CFullScreenDlg(kel::BoardRegistry& registry, kel::Prompter& prompter,
                   kel::SoundPlayer& sound, kel::BoardBitmaps& bitmaps, QWidget* parent = nullptr);
    ~CFullScreenDlg() override;

    // Shows the board window of tab `tabIndex`; refused with a message on a
    // screen narrower than it is high.
    bool open(int tabIndex, CBoardDlg& window);
    // Dismiss (the button, or Esc): the main window gets the focus back.
    void dismiss();

    int tabIndex() const { return m_nTabIndex; }
    CBoardDlg* boardWindow() const { return m_pWindow; }
    QRect boardRect() const { return m_layout.board; }
    int lineHeight() const { return m_nLineHeight; }

signals:
    // Local play: the user clicked this point at the latest position.
    void localMoveRequested(kel::BoardPoint point);
    void dismissed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    kel::BoardModel& board() const;
    void follow(kel::BoardModel& board);
    void layOut();
    void refreshPanel();
    void refreshClocks();
    void appendKibitz(const QString& text);
    void repaintPoints(const QList<kel::BoardPoint>& points);
    void step(int direction);
    void showMenu(QPoint globalPos);
    void sendInput();
    bool handleKey(QKeyEvent* event);

    kel::BoardRegistry& m_registry;
    kel::ConnectionRecord& m_record; // the connection state and the full-screen flag
    kel::Prompter& m_prompter;
    kel::SoundPlayer& m_sound;
    kel::BoardBitmaps& m_bitmaps;

    int m_nTabIndex = -1;
    QPointer<CBoardDlg> m_pWindow;
    QList<QMetaObject::Connection> m_following;

    QFont m_font;
    int m_nLineHeight = 20;
    kel::FullScreenLayout m_layout;

    QLineEdit* m_pTitle = nullptr;
    QLineEdit* m_pWhiteClock = nullptr;
    QLineEdit* m_pBlackClock = nullptr;
    QLabel* m_pHandicap = nullptr;
    QLabel* m_pKomi = nullptr;
    QLabel* m_pWhiteDead = nullptr;
    QLabel* m_pBlackDead = nullptr;
    QLineEdit* m_pLastMove = nullptr;
    QLineEdit* m_pShownMove = nullptr;
    kel::SpinArrows* m_pSpin = nullptr;
    QPlainTextEdit* m_pKibitz = nullptr;
    QLineEdit* m_pInput = nullptr;
    QPushButton* m_pDismiss = nullptr;
};
