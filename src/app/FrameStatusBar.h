#pragma once

#include <QStatusBar>

#include <array>

class QLabel;

namespace kel {

// The main window's status bar: the message pane (stretching, "Ready" while
// nothing else is shown), five text panes 125, 18, 18, 56 and 25 pixels wide
// (pane 1 the user id, panes 2 to 5 written by the boards), each widened where
// the font needs more room for the board's widest text, and the "On Line"
// indicator, which shows its text only while connected.
class FrameStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    static constexpr int paneCount = 7; // message pane, five text panes, indicator

    explicit FrameStatusBar(QWidget* parent = nullptr);

    // Panes 1 to 5.
    void setPaneText(int pane, const QString& text);
    QString paneText(int pane) const;
    void setOnLine(bool onLine);
    bool isOnLine() const { return m_bOnLine; }

private:
    std::array<QLabel*, 5> m_panes{};
    QLabel* m_pOnLine = nullptr;
    bool m_bOnLine = false;
};

} // namespace kel
