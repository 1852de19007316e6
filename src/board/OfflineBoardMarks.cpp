/*
 * Both the link state and a board's release lead to one full pass over the tabs, which rewrites
 * each text and tool tip from the board models and the stored offline flag.
 */
#include "board/OfflineBoardMarks.h"

#include "board/BoardModel.h"
#include "board/BoardRegistry.h"
#include "board/BordView.h"

#include <QTabWidget>

namespace kel {

namespace {

QString markedTabText(const QString& tabText)
{
    return tabText + u' ' + OfflineBoardMarks::tr("(off line)");
}

} // namespace

OfflineBoardMarks::OfflineBoardMarks(CBordView& view, BoardRegistry& boards, QObject* parent)
    : QObject(parent), m_view(view), m_boards(boards)
{
    // A released board stands still for good: its mark goes.
    connect(&boards, &BoardRegistry::boardReleased, this, [this] { showMarks(); });
}

void OfflineBoardMarks::setOffline(bool offline)
{
    m_bOffline = offline;
    showMarks();
}

void OfflineBoardMarks::showMarks()
{
    QTabWidget& tabs = *m_view.tabs();
    // Tab i belongs to board i; the double bound keeps the index valid when the two counts differ.
    for (int i = 0; i < m_boards.count() && i < tabs.count(); ++i) {
        const BoardModel& board = m_boards.board(i);
        const bool marked = m_bOffline && board.carriesServerGame();
        // The text is built from the model, not read back from the tab, so repeated passes never
        // add a second suffix and unmarked tabs get their plain text back.
        tabs.setTabText(i, marked ? markedTabText(board.tabText()) : board.tabText());
        tabs.setTabToolTip(i, marked ? tr("The connection to the server is lost: this game "
                                          "goes on when Kelvara is connected again.")
                                     : QString());
    }
}

} // namespace kel
