#include "board/AlarmDlg.h"

#include "board/BoardModel.h"
#include "board/ClockFace.h"

namespace kel {

namespace {
constexpr int kFaceSide = 160;
}

AlarmDlg::AlarmDlg(const BoardModel& board, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Kelvara Alarm Clock"));
    // The time left to the user: White's when the user plays White, else Black's.
    const BoardModel* model = &board;
    m_pFace = new ClockFace(
        [model] { return model->myColour() == kWhite ? model->whiteTime() : model->blackTime(); },
        this);
    m_pFace->setGeometry(0, 0, kFaceSide, kFaceSide);
    setFixedSize(kFaceSide, kFaceSide);
}

} // namespace kel
