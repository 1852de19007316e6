#pragma once

#include <cstddef>
#include <vector>

namespace kel {

class MoveRecord;

// The position handed to the engine: size row pointers to size ints,
// indexed [x][y]; 0 empty, 1 Black, -1 White. Built from the record's
// standing stones up to the move count (a handicap game from entry 1, past
// its declaration); it lives as long as the engine's turn.
class EngineGrid
{
public:
    explicit EngineGrid(const MoveRecord& record);

    int size() const { return m_nSize; }
    int** rows() { return m_rows.data(); }
    int at(int x, int y) const { return m_rows[static_cast<std::size_t>(x)][y]; }

private:
    int m_nSize;
    std::vector<int> m_cells;
    std::vector<int*> m_rows;
};

} // namespace kel
