#pragma once

#include "common/DocumentView.h"
#include "server/terminal/SpeakerActions.h"
#include "server/terminal/TerminalLine.h"

#include <QPlainTextEdit>
#include <QString>

class QMenu;

namespace kel {
class ServerLink;
class Profile;
} // namespace kel

// The terminal: the server's text and the client's echoes and notices,
// read-only, with a strip on its left in which the line under the pointer
// shows a coloured button when it is a tell, shout or yell. The button opens
// the chat window for the speaker; the context menu offers a greeting tell,
// a match request, statistics, results and stored games for the speaker.
class CKelView : public QPlainTextEdit, public kel::DocumentView
{
    Q_OBJECT

public:
    static constexpr int StripWidth = 20;
    static constexpr int ButtonSize = 12;
    static constexpr int ButtonLeft = 4;
    // A large pane: the program's idle trimming keeps it far smaller; the
    // halving at this limit only matters when text arrives without a pause.
    static constexpr int DefaultTextLimit = 1000000;

    // Reads the font from the profile and, on the first starts, shows the
    // introduction text; shows the link's terminal text from then on.
    CKelView(kel::ServerLink& link, kel::Profile& profile, QWidget* parent = nullptr);
    ~CKelView() override;

    // Adds text at the end, as it is; callers end their lines with "\r\n".
    // What arrives in one turn of the event loop is shown at its end, in one
    // step, so that a long listing does not redraw the pane line by line.
    void AppendText(QStringView text);
    // Shows the text appended so far now.
    void flushText();

    // The link's terminal text, and its clearing at log-in.
    void AppendToTerminal(QStringView text) override { AppendText(text); }
    void clearTerminal() override { OnClearWindow(); }

    // "Clear Window": empties the pane; available while it holds text.
    void OnClearWindow();
    bool canClearWindow() const;
    static QString clearWindowMenuText();

    // "Terminal Font...": the font dialog; the choice is kept in the profile.
    void OnTerminalFont();
    // Applies a font and keeps it in the profile.
    void setTerminalFont(const QFont& font);

    // Characters in the pane, counting those not shown yet.
    int textLength() const;
    // Deletes the first `count` characters and moves to the end.
    void removeLeadingText(int count);
    // The most characters the pane holds; beyond it the older half goes.
    void setTextLimit(int characters);
    int textLimit() const { return m_nTextLimit; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // The text takes no mouse clicks: it cannot be selected with the mouse.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    class SpeakerStrip;

    void OnTextFull();
    int documentLength() const;
    void removeDocumentStart(int count);
    void applyFont(const QFont& font);
    QFont fontFromProfile() const;
    void showWelcomeOnFirstStarts();
    // Writes the start count the welcome text is waiting to record, once.
    void recordStart();

    // The text block at a height of the viewport, invalid when none.
    QTextBlock blockAt(int y) const;
    QRect blockRect(const QTextBlock& block) const;

    void paintStrip(QPaintEvent* event);
    void hoverStrip(const QPoint& position);
    void leaveStrip();
    void pressStrip(const QPoint& position);
    void releaseStrip();
    void rememberContextLine(int y);
    void showContextMenu(const QPoint& globalPosition);
    QMenu* buildContextMenu();
    // The speaker of the line last right-clicked; empty while not connected.
    QString contextSpeaker() const;
    void tellSpeaker();
    void matchSpeaker();
    void querySpeaker(kel::SpeakerQuery query);

    kel::ServerLink& m_link;
    kel::Profile& m_profile;
    SpeakerStrip* m_pStrip;
    QMenu* m_pContextMenu;
    int m_nTextLimit = DefaultTextLimit;
    int m_nRunsToRecord = -1; // the start count to write after the first paint, -1 when none
    QString m_strPending;     // appended, shown at the end of this turn of the event loop

    // The button under the pointer: its line (block number) and kind.
    int m_nButtonLine = -1;
    kel::TerminalLineKind m_buttonKind = kel::TerminalLineKind::None;
    bool m_bPressed = false;
    bool m_bPointerInStrip = false;
    QPoint m_ptStripPointer;

    // The line of the last right-button press.
    QString m_strContextLine;
    kel::TerminalLineKind m_contextKind = kel::TerminalLineKind::None;
};
