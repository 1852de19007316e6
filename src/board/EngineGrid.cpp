/*
 * Copies a record's standing stones into one block of cells with a pointer to each row. The block
 * gets its full size before the pointers are taken and is not resized afterwards, which would
 * leave them dangling.
 */
#include "board/EngineGrid.h"

#include "board/MoveRecord.h"

namespace kel {

EngineGrid::EngineGrid(const MoveRecord& record)
    : m_nSize(record.boardSize()), m_cells(static_cast<size_t>(m_nSize * m_nSize), 0)
{
    for (int x = 0; x < m_nSize; ++x)
        m_rows.push_back(m_cells.data() + static_cast<ptrdiff_t>(x) * m_nSize);
    const int first = record.handicap() > 0 ? 1 : 0;
    for (int i = first; i < record.moveCount(); ++i) {
        const MoveEntry* e = record.entry(i);
        // A point outside the board is never written.
        if (e == nullptr || !e->isStone() || e->capturedAt != 0 ||
            !BoardPoint{e->x, e->y}.isOn(m_nSize))
            continue;
        m_rows[static_cast<size_t>(e->x)][e->y] = e->colour;
    }
}

} // namespace kel
