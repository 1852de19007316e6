#pragma once

#include <QDialog>

namespace kel {

class BoardModel;
class ClockFace;

// The small window that warns the user that byo-yomi time runs short in the
// game played on a board: a clock face of the user's time left.
class AlarmDlg : public QDialog
{
    Q_OBJECT

public:
    explicit AlarmDlg(const BoardModel& board, QWidget* parent = nullptr);

    ClockFace* face() const { return m_pFace; }

private:
    ClockFace* m_pFace = nullptr;
};

} // namespace kel
