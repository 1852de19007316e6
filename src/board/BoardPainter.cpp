/*
 * Draws the shown position of a board in two ways, in a window and on a printed page, working from
 * the board's move record. Both routes first reduce the record to the one entry standing on each
 * point, then paint from back to front so that later layers cover earlier ones. The window route
 * uses pictures where they are available and plain shapes or colour behind them; the print route
 * draws outlined discs with move numbers. Pen, brush, font and render hints are changed along the
 * way and are not restored for the caller.
 */
#include "board/BoardPainter.h"

#include "board/BoardBitmaps.h"
#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "board/FullScreenLayout.h"
#include "board/PointMark.h"
#include "common/BoardKind.h"

#include <QCoreApplication>
#include <QPainter>

#include <array>

namespace kel {

namespace {

const QColor kCoordinateColour(0, 0, 100);
// Fills the ellipse that stands for a sent move when no stone picture can be used.
const QColor kSentStoneColour(128, 128, 128);

// The entry of the stone standing on each point at the shown position, -1
// for an empty point.
using StandingEntries = std::array<std::array<int, kMaxBoardSize>, kMaxBoardSize>;

// Replays the first `shown` entries in order, so a later stone on the same point replaces the
// earlier index. Entries that are not stones are skipped but still take up an index, which the
// printed move numbers depend on.
StandingEntries standingEntries(const MoveRecord& record)
{
    StandingEntries standing;
    // The array starts uninitialised, and 0 is a valid entry index, so empty points need the
    // separate value -1.
    for (auto& column : standing)
        column.fill(-1);
    // The shown move may lie beyond the stored entries. The clamp keeps i inside the record, which
    // the unchecked dereference below relies on.
    const int shown = std::min(record.shownMove(), record.entryCount());
    const int n = record.boardSize();
    for (int i = 0; i < shown; ++i) {
        const MoveEntry& e = *record.entry(i);
        // A capturedAt of 0 means the stone was not captured; otherwise it is the index of the
        // capturing entry. With capturedAt 5 the stone still stands when 5 entries are shown (0 to
        // 4) and is gone when 6 are. The isOn() test protects the array write from coordinates off
        // the board.
        if (e.isStone() && (e.capturedAt == 0 || e.capturedAt >= shown) &&
            BoardPoint{e.x, e.y}.isOn(n))
            standing[e.x][e.y] = i;
    }
    return standing;
}

// Holds references only, so the painter, geometry and bitmaps must outlive it. It is created on
// the stack for one paint call.
class LayerPainter
{
public:
    // The device pixel ratio is read once here and passed with each picture request; a painter
    // without a device counts as 1.0.
    LayerPainter(QPainter& painter, const BoardGeometry& geometry, BoardBitmaps& bitmaps)
        : m_painter(painter), m_geometry(geometry), m_bitmaps(bitmaps),
          m_dDpr(painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0)
    {
    }

    // A stone picture in the cell, or a plain ellipse filling it.
    void stone(BoardPoint point, BoardBitmaps::Image image, const QColor& plain)
    {
        const QRect cell = m_geometry.cellRect(point);
        if (m_bitmaps.usesStones()) {
            // A null picture is not an error: control falls through to the ellipse, so the stone
            // is still visible.
            const QPixmap pixmap = m_bitmaps.image(image, m_geometry.cell(), m_dDpr);
            if (!pixmap.isNull()) {
                m_painter.drawPixmap(cell.topLeft(), pixmap);
                return;
            }
        }
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.setPen(QPen(Qt::black, 1));
        m_painter.setBrush(plain);
        // An outline drawn with a one-pixel pen and no antialiasing reaches one pixel past the
        // rectangle, so the shape is shrunk by one to stay inside the cell.
        m_painter.drawEllipse(cell.adjusted(0, 0, -1, -1));
    }

    // A picture drawn over the cell when it is available.
    void overlay(BoardPoint point, BoardBitmaps::Image image)
    {
        const QPixmap pixmap = m_bitmaps.image(image, m_geometry.cell(), m_dDpr);
        if (!pixmap.isNull())
            m_painter.drawPixmap(m_geometry.cellRect(point).topLeft(), pixmap);
    }

private:
    QPainter& m_painter;
    const BoardGeometry& m_geometry;
    BoardBitmaps& m_bitmaps;
    qreal m_dDpr;
};

// Each pass draws one vertical and one horizontal line, both running from the first to the last
// intersection, so nothing extends past the edge lines.
void paintGrid(QPainter& painter, const BoardGeometry& geometry, const QPen& pen)
{
    const int n = geometry.boardSize();
    painter.setPen(pen);
    for (int i = 0; i < n; ++i) {
        painter.drawLine(geometry.intersection(i, 0), geometry.intersection(i, n - 1));
        painter.drawLine(geometry.intersection(0, i), geometry.intersection(n - 1, i));
    }
}

// Star points centred on the line pixels, spanning `before` units before
// the line and `after` after it.
void paintStars(QPainter& painter, const BoardGeometry& geometry, const QList<BoardPoint>& stars,
                double before, double after)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const BoardPoint star : stars) {
        const QPoint at = geometry.intersection(star.x, star.y);
        // With before 2, after 3 and a line at 100, the circle spans 98 to 103. Its centre is
        // 100.5, the middle of pixel 100, which is why the two values differ by one.
        painter.drawEllipse(
            QRectF(at.x() - before, at.y() - before, before + after, before + after));
    }
}

void paintCoordinates(QPainter& painter, const BoardGeometry& geometry,
                      const BoardPaintStyle& style)
{
    const int n = geometry.boardSize();
    const int l = style.lineHeight;
    painter.setFont(style.font);
    painter.setPen(kCoordinateColour);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    for (int i = 0; i < n; ++i) {
        // Taking the letter from pointText() keeps the labels in step with point texts, including
        // the skipped I: column 8 gives J. The row part is cut off, so the 0 passed for y has no
        // effect.
        const QString letter = pointText({i, 0}, n).left(1);
        const QPoint at = style.fullScreen ? fullScreenColumnLabelAt(geometry, i, l)
                                           : geometry.columnLabelAt(i, l);
        painter.drawText(QRect(at, QSize(l, l)), flags, letter);
    }
    for (int row = 1; row <= n; ++row) {
        const QPoint at =
            style.fullScreen ? fullScreenRowLabelAt(geometry, row, l) : geometry.rowLabelAt(row, l);
        // The box is twice as wide as a column label's because row numbers can have two digits.
        painter.drawText(QRect(at, QSize(2 * l, l)), flags, QString::number(row));
    }
}

} // namespace

QColor defaultBoardColour()
{
    return {190, 160, 60};
}

// Board sizes up to kMaxBoardSize are required, since the loops index the fixed arrays of
// standingEntries(). The exposed test covers stones, marker and marks; background, grid, star
// points and coordinates are painted whole on each call.
void paintBoard(QPainter& painter, const BoardModel& board, const BoardGeometry& geometry,
                const BoardPaintStyle& style, BoardBitmaps& bitmaps, const QRect& exposed)
{
    if (geometry.isEmpty())
        return;
    const MoveRecord& record = board.record();
    const int n = geometry.boardSize();
    const qreal dpr = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;

    const QRect background = geometry.rect().adjusted(-2, -2, 2, 2);
    // No texture in use and a texture that could not be supplied both end as a null pixmap, and so
    // in the plain colour fill.
    const QPixmap wood =
        bitmaps.usesTexture() ? bitmaps.texture(background.size(), dpr) : QPixmap();
    if (!wood.isNull())
        painter.drawPixmap(background.topLeft(), wood);
    else
        painter.fillRect(background, style.boardColour);

    // Straight grid lines stay sharp without smoothing, while the small round star points need it,
    // so the hint is switched between the two.
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintGrid(painter, geometry, QPen(Qt::black, 1));
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (style.fullScreen)
        paintStars(painter, geometry, fullScreenStarPoints(n), 4, 5);
    else
        paintStars(painter, geometry, starPoints(n), 2, 3);
    if (style.coordinates || style.fullScreen)
        paintCoordinates(painter, geometry, style);

    LayerPainter layers(painter, geometry, bitmaps);
    const auto exposes = [&](BoardPoint p) { return geometry.cellRect(p).intersects(exposed); };

    const StandingEntries standing = standingEntries(record);
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            if (standing[x][y] < 0 || !exposes({x, y}))
                continue;
            if (record.entry(standing[x][y])->colour == kBlack)
                layers.stone({x, y}, BoardBitmaps::Image::BlackStone, Qt::black);
            else
                layers.stone({x, y}, BoardBitmaps::Image::WhiteStone, Qt::white);
        }
    }

    // A null entry means there is no stone to mark. The marker comes after the stones because it
    // is laid over one of them.
    if (const MoveEntry* last = record.entry(record.lastStoneMarker());
        last != nullptr && BoardPoint{last->x, last->y}.isOn(n) && exposes({last->x, last->y}))
        layers.overlay({last->x, last->y}, BoardBitmaps::Image::LastMove);

    const BoardPoint pending = board.pendingMove();
    // A pending point off the board, such as the default (-1, -1), means that no grey stone is
    // drawn.
    if (pending.isOn(n) && exposes(pending))
        layers.stone(pending, BoardBitmaps::Image::SentStone, kSentStoneColour);

    // The server's marks belong to the latest position only.
    if (record.shownMove() != record.moveCount())
        return;
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            if (!exposes({x, y}))
                continue;
            // Stones in the server's grid are painted only for a looked-at board; for other kinds
            // the stones come from the move record above. The area and neutral marks apply to
            // every kind and are drawn last, so they lie on top of any stone.
            switch (record.gridAt(x, y)) {
            case PointMark::BlackStone:
                if (board.kind() == BoardKind::LookedAt)
                    layers.stone({x, y}, BoardBitmaps::Image::BlackStone, Qt::black);
                break;
            case PointMark::WhiteStone:
                if (board.kind() == BoardKind::LookedAt)
                    layers.stone({x, y}, BoardBitmaps::Image::WhiteStone, Qt::white);
                break;
            case PointMark::Neutral: layers.overlay({x, y}, BoardBitmaps::Image::MarkYellow); break;
            case PointMark::WhiteArea: layers.overlay({x, y}, BoardBitmaps::Image::MarkBlue); break;
            case PointMark::BlackArea: layers.overlay({x, y}, BoardBitmaps::Image::MarkRed); break;
            default: break;
            }
        }
    }
}

// Builds its own geometry from the record's board size and prints the shown position, not
// necessarily the final one.
void paintPrintedBoard(QPainter& painter, const BoardModel& board, double unitsPerPoint)
{
    const MoveRecord& record = board.record();
    const int n = record.boardSize();
    const BoardGeometry geometry = printGeometry(n);

    QFont names = painter.font();
    // The product is truncated, so 2.5 units per point gives 27. The lower bound of 1 is needed
    // because QFont accepts only pixel sizes above zero.
    names.setPixelSize(std::max(1, static_cast<int>(11 * unitsPerPoint)));
    painter.setFont(names);
    painter.setPen(Qt::black);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
    painter.drawText(QRect(printWhiteNameAt(n), QSize(700, 100)), flags,
                     QCoreApplication::translate("kel::BoardPainter", "White:  ") +
                         board.whiteName());
    painter.drawText(QRect(printBlackNameAt(), QSize(600, 100)), flags,
                     QCoreApplication::translate("kel::BoardPainter", "Black:  ") +
                         board.blackName());

    painter.setRenderHint(QPainter::Antialiasing, true);
    paintGrid(painter, geometry, QPen(Qt::black, 2));
    paintStars(painter, geometry, starPoints(n), 5, 6);

    QFont numbers(QStringLiteral("Courier New"));
    numbers.setStyleHint(QFont::TypeWriter);
    numbers.setPixelSize(std::max(1, static_cast<int>(6 * unitsPerPoint)));
    // White digits on a black disc get the heaviest weight, black digits on white the normal one.
    QFont heavyNumbers = numbers;
    heavyNumbers.setWeight(QFont::Black);

    const int h = record.handicap();
    const StandingEntries standing = standingEntries(record);
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            const int i = standing[x][y];
            if (i < 0)
                continue;
            const bool black = record.entry(i)->colour == kBlack;
            const QRect cell = geometry.cellRect({x, y});
            // Set again for each stone, because numbering the previous one left the pen in its
            // text colour.
            painter.setPen(QPen(Qt::black, 2));
            painter.setBrush(black ? Qt::black : Qt::white);
            painter.drawEllipse(cell);
            // Handicap stones carry no number; the first move is 1.
            if (h > 0 && i <= h)
                continue;
            painter.setFont(black ? heavyNumbers : numbers);
            painter.setPen(black ? Qt::white : Qt::black);
            // With a handicap of 4, entries 0 to 4 stay blank and entry 5 prints 1; without one,
            // entry 0 prints 1. Numbers follow the entry index, so captured stones and entries
            // that are not stones leave gaps in the printed sequence.
            painter.drawText(cell, Qt::AlignCenter, QString::number(h > 0 ? i - h : i + 1));
        }
    }
}

} // namespace kel
