#pragma once

#include <initializer_list>
#include <vector>

namespace kel::zelko::test {

// An engine grid as the program builds it: size row pointers, each to its
// own block of size ints, so that AddressSanitizer sees any stray index.
class TestGrid
{
public:
    explicit TestGrid(int size, int fill = 0) : m_nSize(size), m_columns(size, std::vector<int>(size, fill))
    {
        for (std::vector<int>& column : m_columns)
            m_pointers.push_back(column.data());
    }

    struct Stone
    {
        int m_nX;
        int m_nY;
        int m_nColour;
    };

    TestGrid& place(std::initializer_list<Stone> stones)
    {
        for (const Stone& stone : stones)
            m_columns[stone.m_nX][stone.m_nY] = stone.m_nColour;
        return *this;
    }

    int size() const { return m_nSize; }
    int& at(int x, int y) { return m_columns[x][y]; }
    int** rows() { return m_pointers.data(); }

private:
    int m_nSize;
    std::vector<std::vector<int>> m_columns;
    std::vector<int*> m_pointers;
};

} // namespace kel::zelko::test
