#include "board/BoardPoint.h"

namespace kel {

QString pointText(BoardPoint point, int boardSize)
{
    const int letter = 'A' + point.x + (point.x >= 8 ? 1 : 0);
    return QChar(letter) + QString::number(boardSize - point.y);
}

BoardPoint pointFromText(const QString& text, int boardSize)
{
    if (text.isEmpty())
        return {-1, -1};
    int x = text.at(0).unicode() - 'A';
    if (x > 7)
        x = text.at(0).unicode() - 'B';

    // The row is the leading decimal digits after the letter; what follows them is ignored.
    int row = 0;
    for (qsizetype i = 1; i < text.size() && text.at(i).isDigit() && row < 1000; ++i)
        row = row * 10 + text.at(i).digitValue();
    return {x, boardSize - row};
}

} // namespace kel
