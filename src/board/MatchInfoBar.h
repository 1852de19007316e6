#pragma once

#include "board/MatchInfoLayout.h"

#include <QToolBar>

#include <array>

class QLabel;
class QLineEdit;
class QRubberBand;

namespace kel {
class Profile;
}

// The match information bar: a small dockable bar of the main window with
// four read-only fields about the board of the current tab, its handicap
// ("H:"), komi ("K:") and the dead White ("WD:") and Black ("BD:") stones
// at the shown position. It holds no data of its own: the board-tab view
// writes the fields. Its width comes from the profile when it is made and
// can be dragged at its right edge; the main frame saves it.
class CMatchInfoBar : public QToolBar
{
    Q_OBJECT

public:
    static constexpr int kHeight = 34;
    static constexpr int kMinimumSize = 30;

    // Reads the width from "Match Infobar Width" (section "Kelvara Defaults").
    explicit CMatchInfoBar(kel::Profile& profile, QWidget* parent = nullptr);

    QString field(kel::MatchInfoField field) const;
    // The width of the bar's fields; widths of 30 or less are ignored.
    int barWidth() const;
    void setBarWidth(int width);
    // Writes the width back to the profile.
    void saveWidth();

    // The gripper the bar draws itself at its left; none by default, since
    // the tool bar's own handle stands there.
    kel::GripperStyle gripperStyle() const { return m_gripper; }
    void setGripperStyle(kel::GripperStyle style);

public slots:
    void setField(kel::MatchInfoField field, const QString& text);
    // The values of a board without a game: "0", "0.5", "0", "0".
    void clearFields();

signals:
    // The user dragged the bar to a new width.
    void widthChanged(int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOutFields();
    void paintGripper();
    bool nearRightEdge(QPoint at) const;

    kel::Profile& m_profile;
    QWidget* m_pFields = nullptr;
    std::array<QLabel*, 4> m_labels{};
    std::array<QLineEdit*, 4> m_fields{};
    kel::GripperStyle m_gripper = kel::GripperStyle::None;
    QRubberBand* m_pDragBar = nullptr;
    int m_nDragStartX = 0;
    bool m_bDragging = false;
};
