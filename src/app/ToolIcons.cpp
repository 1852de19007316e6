/*
 * Draws the program's icons from QPainter shapes instead of loading images. The public functions
 * wrap a drawing function and a cache name in a GlyphEngine and hand it to a QIcon, which asks the
 * engine for pixmaps. The engine looks in the application-wide QPixmapCache first; on a miss it
 * fills a pixmap with transparency, scales the painter to the grid and calls the drawing function,
 * which for commands is drawGlyph. The helpers set the pen and brush they need and leave them set,
 * so a caller must set its own again after using one.
 */
#include "app/ToolIcons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOption>

#include <cmath>

namespace kel {

namespace {

// Every image is drawn on a 16 x 16 grid and scaled to the size asked for.
constexpr qreal grid = 16.0;

// These colours are fixed, whatever the palette, so the images drawn with them need no palette in
// their cache key. A drawing that takes a colour from the palette must set followsPalette in its
// ImageKey.
const QColor outline(60, 60, 60);
const QColor boardWood(222, 178, 98);
const QColor ink(40, 40, 40);
const QColor green(46, 140, 60);
const QColor red(200, 50, 50);
const QColor blue(50, 90, 200);
const QColor tellRed(230, 80, 80);
const QColor shoutGreen(60, 170, 70);
const QColor yellBlue(70, 100, 230);
const QColor paper(250, 250, 245);

// The width is in grid units and grows with the icon: 1.2 becomes 2.4 pixels at a size of 32. The
// round caps let strokes drawn one by one, such as the two of a tick, meet without a notch.
QPen line(const QColor& color, qreal width = 1.2)
{
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void stone(QPainter& p, QPointF centre, qreal radius, bool black)
{
    // The highlight sits a third of the radius up and to the left of the centre. The lower right
    // edge is then about 1.47 radii away, just past the gradient's end at 1.4, and takes the full
    // end colour.
    QRadialGradient shade(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    shade.setColorAt(0, black ? QColor(110, 110, 110) : QColor(255, 255, 255));
    shade.setColorAt(1, black ? QColor(10, 10, 10) : QColor(190, 190, 185));
    p.setPen(line(black ? QColor(0, 0, 0) : QColor(120, 120, 120), 0.6));
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);
}

void board(QPainter& p, const QRectF& area, int lines)
{
    p.setPen(line(QColor(150, 110, 50), 0.6));
    p.setBrush(boardWood);
    p.drawRoundedRect(area, 1, 1);
    p.setPen(line(ink, 0.5));
    // The width alone sets the spacing in both directions, so the area must be square. An area of
    // 14 from x = 1 with 4 lines gives a step of 2.8 and lines at 3.8, 6.6, 9.4 and 12.2; the
    // Games stones at 6.6 and 9.4 sit exactly on crossings.
    const qreal step = area.width() / (lines + 1);
    for (int i = 1; i <= lines; ++i) {
        const qreal d = i * step;
        p.drawLine(QPointF(area.left() + step, area.top() + d),
                   QPointF(area.right() - step, area.top() + d));
        p.drawLine(QPointF(area.left() + d, area.top() + step),
                   QPointF(area.left() + d, area.bottom() - step));
    }
}

// Size is half the width of the shoulders. The figure reaches 1.9 sizes below the centre of the
// head: with a size of 3.2 and the head at y = 5.5 it ends at about 11.6.
void person(QPainter& p, QPointF head, qreal size, const QColor& color)
{
    p.setPen(line(color.darker(150), 0.6));
    p.setBrush(color);
    p.drawEllipse(head, size * 0.45, size * 0.45);
    QPainterPath body;
    const QPointF base = head + QPointF(0, size * 0.6);
    body.moveTo(base + QPointF(-size, size * 1.3));
    // Both control points lie at the height of the base, so the curve rises into rounded shoulders
    // without touching the head.
    body.cubicTo(base + QPointF(-size, 0), base + QPointF(size, 0),
                 base + QPointF(size, size * 1.3));
    body.closeSubpath();
    p.drawPath(body);
}

// The tail hangs 3 units below the area, so the caller must leave room for it: an area ending at
// 11.5 has its tip at 14.5.
void bubble(QPainter& p, const QRectF& area, const QColor& fill, bool tailLeft = true)
{
    QPainterPath path;
    path.addRoundedRect(area, 2.5, 2.5);
    QPainterPath tail;
    const qreal x = tailLeft ? area.left() + 3 : area.right() - 3;
    const qreal towards = tailLeft ? -2.5 : 2.5;
    // The tail starts half a unit inside the bubble so that the two shapes overlap. United into
    // one path, they get a single outline with no line across the joint.
    tail.moveTo(x - 1.5, area.bottom() - 0.5);
    tail.lineTo(x + towards, area.bottom() + 3);
    tail.lineTo(x + 2, area.bottom() - 0.5);
    tail.closeSubpath();
    p.setPen(line(fill.darker(170), 0.8));
    p.setBrush(fill);
    p.drawPath(path.united(tail));
}

// Lines are 2.5 units apart and every second one is 2 units shorter, like ragged text. From 5 to
// 11 with a top of 5.5 and a count of 3 they lie at 5.5, 8 and 10.5, the middle one ending at 9.
void textLines(QPainter& p, qreal left, qreal right, qreal top, int count, const QColor& color)
{
    p.setPen(line(color, 1.0));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * 2.5), QPointF(right - (i % 2) * 2, top + i * 2.5));
}

// The upright side is at left and the tip at right, and nothing requires left to be the smaller:
// Previous passes 11.5 and 4.5 to point the other way.
void triangle(QPainter& p, qreal left, qreal right, qreal middle, qreal half, const QColor& color)
{
    const QPointF points[] = {{left, middle - half}, {right, middle}, {left, middle + half}};
    p.setPen(line(color.darker(140), 0.6));
    p.setBrush(color);
    p.drawPolygon(points, 3);
}

void bar(QPainter& p, qreal x, qreal middle, qreal half, const QColor& color)
{
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRect(QRectF(x, middle - half, 1.6, 2 * half));
}

// A circular arrow, as for "refresh".
void refreshArrow(QPainter& p, QPointF centre, qreal radius, const QColor& color)
{
    p.setPen(line(color, 1.4));
    p.setBrush(Qt::NoBrush);
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock. The arc runs
    // from 30 to 310 degrees and leaves a gap of 80 degrees on the right.
    p.drawArc(circle, 30 * 16, 280 * 16);
    // The arrowhead sits where the arc starts. The sine is subtracted because y grows downwards:
    // for centre (8, 8) and radius 6 the point is about (13.2, 5).
    const qreal angle = 30.0 * M_PI / 180.0;
    const QPointF tip(centre.x() + radius * std::cos(angle), centre.y() - radius * std::sin(angle));
    const QPointF head[] = {tip + QPointF(-2.6, -0.6), tip + QPointF(0.8, 0.9),
                            tip + QPointF(1.0, -2.6)};
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(head, 3);
}

// Works in fixed grid positions, not in an area given by the caller. The two directions are mirror
// images about x = 8, so a change to one needs its counterpart in the other: 13 becomes 3, and 4
// becomes 12.
void curvedArrow(QPainter& p, bool towardsLeft, const QColor& color)
{
    QPainterPath path;
    if (towardsLeft) {
        path.moveTo(13, 12);
        path.cubicTo(13, 5, 8, 4.5, 4, 6.5);
    } else {
        path.moveTo(3, 12);
        path.cubicTo(3, 5, 8, 4.5, 12, 6.5);
    }
    p.setPen(line(color, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const QPointF tip = towardsLeft ? QPointF(2.5, 7.2) : QPointF(13.5, 7.2);
    // Flips the head's sideways offsets, so one set of numbers serves both directions.
    const qreal s = towardsLeft ? 1 : -1;
    const QPointF head[] = {tip, tip + QPointF(s * 3.6, -3.0), tip + QPointF(s * 3.0, 2.4)};
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(head, 3);
}

// All positions are fractions of the area, so the same sign serves at 12 units for ChangeChannel
// and at 6 inside the bubble of Yell. The uprights lean by a tenth of the width.
void hashSign(QPainter& p, const QRectF& area, const QColor& color, qreal width)
{
    p.setPen(line(color, width));
    const qreal w = area.width(), h = area.height();
    p.drawLine(QPointF(area.left() + w * 0.38, area.top()),
               QPointF(area.left() + w * 0.28, area.bottom()));
    p.drawLine(QPointF(area.left() + w * 0.72, area.top()),
               QPointF(area.left() + w * 0.62, area.bottom()));
    p.drawLine(QPointF(area.left(), area.top() + h * 0.33),
               QPointF(area.right(), area.top() + h * 0.33));
    p.drawLine(QPointF(area.left(), area.top() + h * 0.67),
               QPointF(area.right(), area.top() + h * 0.67));
}

// The prongs end 6.5 units right of bodyLeft, and the lead runs left to x = 1, so bodyLeft should
// be more than 1.
void plug(QPainter& p, qreal bodyLeft, const QColor& body)
{
    p.setPen(line(outline, 0.7));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(bodyLeft, 5, 4.5, 6), 1, 1);
    p.setPen(line(outline, 1.1));
    p.drawLine(QPointF(bodyLeft + 4.5, 6.8), QPointF(bodyLeft + 6.5, 6.8));
    p.drawLine(QPointF(bodyLeft + 4.5, 9.2), QPointF(bodyLeft + 6.5, 9.2));
    p.setPen(line(outline, 1.3));
    p.drawLine(QPointF(bodyLeft, 8), QPointF(1, 8));
}

void socket(QPainter& p, qreal left, const QColor& body)
{
    p.setPen(line(outline, 0.7));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(left, 4, 4, 8), 1, 1);
    p.setPen(line(outline, 1.3));
    p.drawLine(QPointF(left + 4, 8), QPointF(15, 8));
}

// Shapes drawn later cover earlier ones, so the order of the calls within a case matters. Each
// case works in grid units and must keep within 0 to 16, as anything beyond is cut off by the
// pixmap.
void drawGlyph(QPainter& p, Command command)
{
    switch (command) {
    case Command::Connect:
        // The prongs end at 9.5 and the socket, drawn second, begins at 9.3 and covers their ends,
        // so the two look joined.
        plug(p, 3, QColor(120, 200, 120));
        socket(p, 9.3, QColor(120, 200, 120));
        break;
    case Command::Disconnect:
        // Here the prongs end at 8 and the socket begins at 11; the red stroke stands in the gap.
        plug(p, 1.5, QColor(200, 200, 200));
        socket(p, 11, QColor(200, 200, 200));
        p.setPen(line(red, 1.4));
        p.drawLine(QPointF(8.2, 4), QPointF(10.2, 12));
        break;
    case Command::NewBoard:
        board(p, QRectF(1, 1, 12, 12), 3);
        // The plus sign comes after the board because it lies over its lower right corner.
        p.setPen(line(green, 2.0));
        p.drawLine(QPointF(12.5, 9.5), QPointF(12.5, 15));
        p.drawLine(QPointF(9.75, 12.25), QPointF(15.25, 12.25));
        break;
    case Command::OpenFile: {
        p.setPen(line(QColor(150, 110, 20), 0.8));
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(QRectF(1.5, 4, 12, 9.5));
        p.drawRect(QRectF(1.5, 3, 5, 1.5));
        // The slanted front is drawn last, over the back of the folder, which makes it look open.
        const QPointF front[] = {{1.5, 13.5}, {4.5, 7}, {15, 7}, {12.5, 13.5}};
        p.setBrush(QColor(250, 220, 120));
        p.drawPolygon(front, 4);
        break;
    }
    case Command::Save:
        p.setPen(line(QColor(30, 50, 110), 0.8));
        p.setBrush(QColor(70, 100, 180));
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1, 1);
        p.setBrush(paper);
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(4, 9, 8, 5.5));
        p.setBrush(QColor(30, 50, 110));
        p.drawRect(QRectF(9.5, 2.3, 1.5, 3.3));
        break;
    case Command::ToggleOpen: {
        // An open padlock: open for match requests.
        p.setPen(line(QColor(120, 120, 120), 1.6));
        p.setBrush(Qt::NoBrush);
        QPainterPath shackle;
        shackle.moveTo(9, 7);
        shackle.lineTo(9, 4.5);
        // Starts at the left, (9, 4), and goes clockwise over the top to (14, 4), a negative sweep
        // being clockwise. The free leg then stops at 5.5, above the body's top at 7 and beyond
        // its right side at 11, which makes the lock look open.
        shackle.arcTo(QRectF(9, 1, 5, 6), 180, -180);
        shackle.lineTo(14, 5.5);
        p.drawPath(shackle);
        p.setPen(line(QColor(150, 110, 20), 0.8));
        p.setBrush(QColor(240, 190, 60));
        p.drawRoundedRect(QRectF(2, 7, 9, 7.5), 1, 1);
        p.setPen(line(ink, 1.2));
        p.drawLine(QPointF(6.5, 9.8), QPointF(6.5, 11.8));
        break;
    }
    case Command::ToggleLooking:
        p.setPen(line(QColor(80, 80, 80), 1.4));
        p.setBrush(QColor(200, 225, 250));
        p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
        p.setPen(line(QColor(110, 70, 30), 2.4));
        p.drawLine(QPointF(10, 10), QPointF(14.5, 14.5));
        break;
    case Command::AutoUpdateWho:
        refreshArrow(p, QPointF(8, 8), 6, green);
        // With a size of 2.6 the figure spans 5.4 to 10.6 across and ends near y = 10.9, so it
        // stays inside the arrow's circle.
        person(p, QPointF(8, 6), 2.6, QColor(120, 150, 210));
        break;
    case Command::AutoUpdateUser:
        refreshArrow(p, QPointF(8, 8), 6, green);
        textLines(p, 5, 11, 5.5, 3, ink);
        break;
    case Command::AutoUpdateGames:
        refreshArrow(p, QPointF(8, 8), 6, green);
        stone(p, QPointF(6.6, 8.5), 2.4, true);
        stone(p, QPointF(9.6, 8.5), 2.4, false);
        break;
    case Command::Stats:
        p.setPen(line(outline, 0.8));
        p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
        p.setBrush(blue);
        p.drawRect(QRectF(2.5, 8, 3, 6.5));
        p.setBrush(green);
        p.drawRect(QRectF(6.5, 3, 3, 11.5));
        p.setBrush(red);
        p.drawRect(QRectF(10.5, 6, 3, 8.5));
        break;
    case Command::Trail: {
        // Footsteps along a dotted path.
        p.setPen(line(QColor(120, 120, 120), 1.0));
        p.setBrush(Qt::NoBrush);
        QPen dots = line(QColor(140, 140, 140), 1.0);
        dots.setStyle(Qt::DotLine);
        p.setPen(dots);
        QPainterPath path;
        path.moveTo(2, 14);
        path.cubicTo(2, 6, 12, 12, 13, 3);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 70, 30));
        p.drawEllipse(QPointF(4, 10), 1.4, 2);
        p.drawEllipse(QPointF(7.5, 9.5), 1.4, 2);
        p.drawEllipse(QPointF(10.5, 6.5), 1.4, 2);
        break;
    }
    case Command::Who:
        // The paler figure is drawn first so that the other one stands in front of it.
        person(p, QPointF(10.5, 4), 3, QColor(150, 170, 220));
        person(p, QPointF(5.5, 5.5), 3.2, QColor(90, 120, 200));
        break;
    case Command::User:
        person(p, QPointF(4.5, 4.5), 2.8, QColor(90, 120, 200));
        p.setPen(line(outline, 0.7));
        p.setBrush(paper);
        p.drawRect(QRectF(8.5, 2, 6.5, 12));
        textLines(p, 9.8, 14, 4.5, 4, ink);
        break;
    case Command::Games:
        board(p, QRectF(1, 1, 14, 14), 4);
        stone(p, QPointF(6.6, 6.6), 2.4, true);
        stone(p, QPointF(9.4, 9.4), 2.4, false);
        break;
    case Command::Result:
        p.setPen(line(outline, 0.7));
        p.setBrush(paper);
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        // The lines end at 9 or before, which leaves the space from 9.5 on for the tick.
        textLines(p, 4.5, 9, 4.5, 4, ink);
        p.setPen(line(green, 1.6));
        p.drawLine(QPointF(9.5, 10.5), QPointF(11, 12.5));
        p.drawLine(QPointF(11, 12.5), QPointF(14.5, 7));
        break;
    case Command::Stored:
        p.setPen(line(QColor(110, 80, 40), 0.8));
        p.setBrush(QColor(205, 160, 100));
        p.drawRect(QRectF(1.5, 6, 13, 8.5));
        p.setBrush(QColor(225, 185, 125));
        // The lid overlaps the box by half a unit below and stands out half a unit on each side,
        // so it must be drawn after it.
        p.drawRect(QRectF(1, 3, 14, 3.5));
        p.setPen(line(QColor(110, 80, 40), 1.2));
        p.drawLine(QPointF(6, 9), QPointF(10, 9));
        break;
    case Command::Shout: {
        // A megaphone.
        const QPointF cone[] = {{3, 6}, {12, 2}, {12, 14}, {3, 10}};
        p.setPen(line(shoutGreen.darker(160), 0.8));
        p.setBrush(shoutGreen);
        p.drawPolygon(cone, 4);
        p.drawRect(QRectF(1, 6, 2.5, 4));
        p.setPen(line(shoutGreen.darker(160), 1.0));
        p.drawLine(QPointF(5, 10.5), QPointF(6, 14));
        p.setPen(line(QColor(120, 120, 120), 0.9));
        p.drawLine(QPointF(13.5, 5.5), QPointF(15, 4.5));
        p.drawLine(QPointF(13.5, 8), QPointF(15.3, 8));
        p.drawLine(QPointF(13.5, 10.5), QPointF(15, 11.5));
        break;
    }
    case Command::Tell:
        bubble(p, QRectF(1, 2, 14, 9), tellRed);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (qreal x : {5.0, 8.0, 11.0})
            p.drawEllipse(QPointF(x, 6.5), 1.0, 1.0);
        break;
    case Command::Beep: {
        QPainterPath bell;
        bell.moveTo(2.5, 12);
        bell.cubicTo(4.5, 10, 3.5, 3, 8, 3);
        // Mirrors the first curve about x = 8. Both have a control point level with the top at y =
        // 3, so they meet there without a corner.
        bell.cubicTo(12.5, 3, 11.5, 10, 13.5, 12);
        bell.closeSubpath();
        p.setPen(line(QColor(150, 110, 20), 0.8));
        p.setBrush(QColor(245, 200, 60));
        p.drawPath(bell);
        p.drawEllipse(QPointF(8, 13.2), 1.5, 1.5);
        p.drawEllipse(QPointF(8, 2.2), 0.9, 0.9);
        break;
    }
    case Command::ChangeChannel: hashSign(p, QRectF(2, 2, 12, 12), yellBlue, 1.8); break;
    case Command::Yell:
        bubble(p, QRectF(1, 2, 14, 9.5), yellBlue);
        hashSign(p, QRectF(5, 3.8, 6, 6), Qt::white, 1.1);
        break;
    case Command::Say:
        bubble(p, QRectF(1, 2, 14, 9.5), paper);
        textLines(p, 3.5, 12.5, 4.8, 3, QColor(90, 90, 90));
        break;
    case Command::Kibitz:
        bubble(p, QRectF(4, 1, 11.5, 7.5), paper, false);
        textLines(p, 6, 13.5, 3.3, 2, QColor(90, 90, 90));
        stone(p, QPointF(4, 12), 2.8, true);
        stone(p, QPointF(9, 12.5), 2.8, false);
        break;
    case Command::FullScreen: {
        p.setPen(line(outline, 1.4));
        const QPointF corners[] = {{2, 2}, {14, 2}, {14, 14}, {2, 14}};
        for (const QPointF c : corners) {
            // The signs point from the corner towards the middle. For (14, 2) they are -1 and 1,
            // so the strokes end at (10, 2), (14, 6) and (10.5, 5.5).
            const qreal sx = c.x() < 8 ? 1 : -1, sy = c.y() < 8 ? 1 : -1;
            p.drawLine(c, c + QPointF(sx * 4, 0));
            p.drawLine(c, c + QPointF(0, sy * 4));
            p.drawLine(c, c + QPointF(sx * 3.5, sy * 3.5));
        }
        break;
    }
    case Command::ToBeginning:
        // The bar covers 2 to 3.6 and the first tip is at 3.8, so they do not touch. ToEnd is this
        // image mirrored about x = 8; change both together.
        bar(p, 2, 8, 5, blue);
        triangle(p, 9, 3.8, 8, 5, blue);
        triangle(p, 14.2, 9, 8, 5, blue);
        break;
    case Command::Previous: triangle(p, 11.5, 4.5, 8, 5.5, blue); break;
    case Command::AutoForward:
        triangle(p, 2.5, 8, 8, 5, green);
        triangle(p, 8, 13.5, 8, 5, green);
        break;
    case Command::Next: triangle(p, 4.5, 11.5, 8, 5.5, blue); break;
    case Command::ToEnd:
        triangle(p, 1.8, 7, 8, 5, blue);
        triangle(p, 7, 12.2, 8, 5, blue);
        bar(p, 12.4, 8, 5, blue);
        break;
    case Command::Match:
        stone(p, QPointF(5.5, 8), 4.2, true);
        // The white stone comes second and overlaps the black one: the centres are 5 apart and the
        // radii add up to 8.4.
        stone(p, QPointF(10.5, 8), 4.2, false);
        break;
    case Command::Adjourn:
        p.setPen(line(outline, 0.8));
        p.setBrush(QColor(235, 235, 235));
        p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // The two bars stand 0.7 either side of x = 8, which keeps the pause sign centred in its
        // disc.
        p.drawRect(QRectF(5.2, 4.5, 2.1, 7));
        p.drawRect(QRectF(8.7, 4.5, 2.1, 7));
        break;
    case Command::Resign: {
        p.setPen(line(QColor(110, 70, 30), 1.4));
        p.drawLine(QPointF(3, 1.5), QPointF(3, 15));
        QPainterPath flag;
        flag.moveTo(3.5, 2);
        flag.cubicTo(7, 0.5, 9, 4, 14, 2.5);
        flag.lineTo(14, 8.5);
        flag.cubicTo(9, 10, 7, 6.5, 3.5, 8);
        flag.closeSubpath();
        p.setPen(line(QColor(150, 150, 150), 0.7));
        p.setBrush(Qt::white);
        p.drawPath(flag);
        break;
    }
    case Command::Undo: curvedArrow(p, true, blue); break;
    case Command::Pass:
        p.setPen(line(outline, 1.0));
        p.drawLine(QPointF(2, 14), QPointF(14, 14));
        // curvedArrow sets its own pen, so the ground line has to be drawn before it with the
        // outline pen.
        curvedArrow(p, false, green);
        break;
    case Command::Done:
        p.setPen(line(green, 2.4));
        p.drawLine(QPointF(2.5, 8.5), QPointF(6.5, 12.5));
        p.drawLine(QPointF(6.5, 12.5), QPointF(13.5, 3.5));
        break;
    case Command::ShowMatchInfobar: {
        p.setPen(line(blue.darker(140), 0.8));
        p.setBrush(blue);
        p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 4.8), 1.1, 1.1);
        p.drawRoundedRect(QRectF(7, 6.8, 2, 5.8), 0.6, 0.6);
        break;
    }
    // A command without a drawing, Command::None among them, gives a fully transparent image, not
    // an error.
    default: break;
    }
}

void drawProgramIcon(QPainter& p)
{
    // Four lines on a width of 15 give a step of 3, so the crossings nearest the middle are at 6.5
    // and 9.5. The stones are set slightly further apart than that.
    board(p, QRectF(0.5, 0.5, 15, 15), 4);
    stone(p, QPointF(6.2, 6.2), 3.2, true);
    stone(p, QPointF(9.8, 9.8), 3.2, false);
}

void drawChevrons(QPainter& p, Qt::Orientation orientation)
{
    if (orientation == Qt::Vertical) {
        // Turning by 90 degrees alone would move the drawing to negative x; the shift by the
        // grid's width brings it back. A point (x, y) lands on (16 - y, x), so the tip (7.5, 8)
        // goes to (8, 7.5) and points down.
        p.translate(grid, 0);
        p.rotate(90);
    }
    p.setPen(line(QApplication::palette().color(QPalette::ButtonText), 1.3));
    p.setBrush(Qt::NoBrush);
    for (const qreal x : {4.5, 9.0}) {
        const QPointF chevron[] = {{x, 5}, {x + 3, 8}, {x, 11}};
        p.drawPolyline(chevron, 3);
    }
}

// The key of an image in the pixmap cache: what it shows, and for images
// drawn in the palette's colours, the palette they were drawn with.
struct ImageKey
{
    // Must differ for each drawing: two engines with the same name would be given each other's
    // cached images.
    QString name;
    bool followsPalette = false;
};

// The engine behind all the icons made here. It holds no image itself, only what is needed to draw
// one and to find it in the cache, so engines with the same key share their images and a copy
// costs little.
class GlyphEngine : public QIconEngine
{
public:
    using Painter = void (*)(QPainter&, Command);

    GlyphEngine(Command command, Painter painter, ImageKey key, QList<QSize> sizes = {})
        : m_command(command), m_painter(painter), m_key(std::move(key)), m_sizes(std::move(sizes))
    {
    }

    // Without sizes of its own an icon is asked for every size up to large
    // ones (a window icon is, when it is set); drawing those takes time.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return m_sizes; }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        // The drawing functions change pen, brush and, for the vertical chevrons, the transform.
        // Saving and restoring keeps that from the caller's painter.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The drawing is square, so it takes the shorter side and is centred along the longer: a
        // 24 x 16 rectangle gives a side of 16 and an offset of 4 from the left.
        const qreal side = qMin(rect.width(), rect.height());
        painter->translate(rect.x() + (rect.width() - side) / 2.0,
                           rect.y() + (rect.height() - side) / 2.0);
        // After this the drawing functions work in grid units; for a side of 32 the factor is 2.
        // It must follow the translation, whose offset is in the caller's units.
        painter->scale(side / grid, side / grid);
        m_painter(*painter, m_command);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // Only the normal look is cached. The disabled and selected looks are made from it by the
        // style on each call, so they follow the current style.
        const QPixmap image = drawn(size, state);
        if (mode == QIcon::Normal || mode == QIcon::Active)
            return image;
        QStyleOption option;
        // The style may take its tint from the option's palette, so it is given the application's
        // current one.
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, image, &option);
    }

    QIconEngine* clone() const override
    {
        // QIcon calls this when it needs an engine of its own, and owns the result. The key is
        // kept, so the copy finds the images already drawn.
        return new GlyphEngine(m_command, m_painter, m_key, m_sizes);
    }

private:
    // The image at `size`: drawn once, then taken from the pixmap cache, so
    // that the toolbars' repaints (and the first one, when the images were
    // drawn ahead) need not draw their shapes again.
    QPixmap drawn(const QSize& size, QIcon::State state)
    {
        // For a command numbered 5 at 24 x 24 in the off state this gives
        // "kelvara-icon/command5/24x24/1". The prefix keeps these keys apart from others in the
        // shared cache. The mode is left out because only the normal image is stored.
        QString key = QStringLiteral("kelvara-icon/%1/%2x%3/%4")
                          .arg(m_key.name)
                          .arg(size.width())
                          .arg(size.height())
                          .arg(int(state));
        // A changed palette has another cache key, so the image is drawn anew in the new colours;
        // the old one stays until the cache drops it.
        if (m_key.followsPalette)
            key += QLatin1Char('/') + QString::number(QApplication::palette().cacheKey());
        QPixmap image;
        // The cache may drop an image at any time to stay within its limit. It is then simply
        // drawn again, so nothing may depend on finding it.
        if (QPixmapCache::find(key, &image))
            return image;
        image = QPixmap(size);
        // A new pixmap's contents are undefined, so without this the space around the shapes could
        // show anything.
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is shared with the cache. Calling
            // paint() and not pixmap() matters too, as pixmap() would come back here.
            QPainter painter(&image);
            paint(&painter, QRect(QPoint(0, 0), size), QIcon::Normal, state);
        }
        QPixmapCache::insert(key, image);
        return image;
    }

    Command m_command;
    // A plain function pointer: a lambda given here must not capture anything.
    Painter m_painter;
    ImageKey m_key;
    QList<QSize> m_sizes;
};

} // namespace

QIcon commandIcon(Command command)
{
    // QIcon takes ownership of the engine. Each call makes a new one, but the command's number in
    // the name leads them all to the same cached images. The number needs to be stable only within
    // a run, since the cache is in memory.
    return QIcon(new GlyphEngine(command, drawGlyph,
                                 {QStringLiteral("command%1").arg(static_cast<int>(command))}));
}

// The drawing ignores its command, so Command::None merely fills the parameter.
QIcon programIcon()
{
    // The sizes a window icon is offered in.
    return QIcon(new GlyphEngine(Command::None, [](QPainter& p, Command) { drawProgramIcon(p); },
                                 {QStringLiteral("program")},
                                 {QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
}

QIcon extensionIcon(Qt::Orientation orientation)
{
    // The drawing function cannot capture the orientation, so each direction has its own lambda.
    // Each also needs its own name, or one would be given the other's cached image. Both follow
    // the palette because the chevrons use its button text colour.
    if (orientation == Qt::Horizontal)
        return QIcon(new GlyphEngine(Command::None,
                                     [](QPainter& p, Command) { drawChevrons(p, Qt::Horizontal); },
                                     {QStringLiteral("chevrons-across"), true}));
    return QIcon(new GlyphEngine(Command::None,
                                 [](QPainter& p, Command) { drawChevrons(p, Qt::Vertical); },
                                 {QStringLiteral("chevrons-down"), true}));
}

} // namespace kel
