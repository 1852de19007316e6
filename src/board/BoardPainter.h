#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QPainter;

namespace kel {

class BoardBitmaps;
class BoardGeometry;
class BoardModel;

// The colour of a plain board.
QColor defaultBoardColour();

// How one board window draws its board.
struct BoardPaintStyle
{
    QColor boardColour = defaultBoardColour();
    bool coordinates = false;
    int lineHeight = 20;
    QFont font;
    // The full-screen board: star points on 19 x 19 only and larger, the
    // coordinates always, placed closer to the grid.
    bool fullScreen = false;
};

// Draws the shown position of the board in layers: the wood or the board
// colour, the grid, the star points, the coordinates, the stones, the
// last-move marker, the grey stone of a sent move and the point marks of
// the server's board display. Only what touches `exposed` is drawn.
void paintBoard(QPainter& painter, const BoardModel& board, const BoardGeometry& geometry,
                const BoardPaintStyle& style, BoardBitmaps& bitmaps, const QRect& exposed);

// Draws the printed page on a painter whose window is the 1500 x 2000 unit
// logical page: the players' names, the grid, and every stone of the shown
// position with its move number. unitsPerPoint converts font sizes.
void paintPrintedBoard(QPainter& painter, const BoardModel& board, double unitsPerPoint);

} // namespace kel
