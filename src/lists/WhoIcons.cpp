/*
 * Draws the who tree's pictures as vector shapes through a custom icon engine. whoIcon wraps an
 * engine in a QIcon, and both direct painting and pixmap requests end in paint, which maps a
 * 16-unit square onto the target and hands over to folder or player. Those two work purely in grid
 * units and know nothing of pixels. The engine stores just the kind of picture, so the selected
 * and disabled looks come from the mode passed with a call.
 */
#include "lists/WhoIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kel {

namespace {

constexpr qreal Grid = 16.0;

QPen outline(const QColor& colour, qreal width = 0.8)
{
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void folder(QPainter& p, bool open)
{
    const QColor edge(150, 110, 30);
    p.setPen(outline(edge));
    p.setBrush(QColor(232, 186, 80));
    QPainterPath back;
    back.moveTo(1.5, 3.5);
    back.lineTo(6, 3.5);
    back.lineTo(7.5, 5);
    back.lineTo(14.5, 5);
    back.lineTo(14.5, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(250, 214, 120));
    // The back is already painted, so either front covers its lower part. The open front is a
    // slanted flap reaching 15.5, past the back's right edge at 14.5; the closed one is upright,
    // from 6.5 down to 13.5.
    if (open) {
        QPainterPath front;
        front.moveTo(1.5, 13.5);
        front.lineTo(4, 7.5);
        front.lineTo(15.5, 7.5);
        front.lineTo(13.5, 13.5);
        front.closeSubpath();
        p.drawPath(front);
    } else {
        p.drawRect(QRectF(1.5, 6.5, 13, 7));
    }
}

void player(QPainter& p, bool looking, bool selected)
{
    const QColor body = looking ? QColor(40, 150, 70) : QColor(50, 95, 190);
    const QColor lit = selected ? body.lighter(135) : body;
    // The outline comes from the unlit body colour, so selecting a player brightens the fill but
    // leaves the edge as it was.
    p.setPen(outline(body.darker(150)));
    p.setBrush(lit);
    QPainterPath shoulders;
    shoulders.moveTo(2.5, 15);
    shoulders.cubicTo(2.5, 9.5, 13.5, 9.5, 13.5, 15);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.setBrush(QColor(245, 205, 170));
    p.drawEllipse(QPointF(8, 5.5), 3.2, 3.2);
    if (looking) {
        // A small flag: wants a game.
        p.setPen(outline(QColor(120, 30, 30), 0.9));
        p.drawLine(QPointF(13, 1), QPointF(13, 8));
        p.setBrush(QColor(220, 50, 50));
        p.drawPolygon(QPolygonF{QPointF(13, 1), QPointF(16, 2.4), QPointF(13, 3.8)});
    }
    if (selected) {
        p.setPen(outline(QColor(255, 200, 0), 1.2));
        // Without this the ring, radius 4.4 around a head of 3.2, would be filled with the last
        // brush and hide the face.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(8, 5.5), 4.4, 4.4);
    }
}

class WhoIconEngine final : public QIconEngine
{
public:
    explicit WhoIconEngine(WhoIcon kind) : m_kind(kind) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // The painter may be the caller's own, so the hint, transform and composition mode set
        // below must be undone by the restore at the end.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const qreal side = qMin(rect.width(), rect.height());
        // Centres the largest square that fits: a 40 x 16 rectangle gives a side of 16 and a shift
        // of 12 to the right.
        painter->translate(rect.x() + (rect.width() - side) / 2.0,
                           rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side / Grid, side / Grid);
        const bool selected = mode == QIcon::Selected;
        if (m_kind == WhoIcon::Folder)
            folder(*painter, selected);
        else
            player(*painter, m_kind == WhoIcon::LookingPlayer, selected);
        if (mode == QIcon::Disabled) {
            // Tints only where something is already painted, so on a transparent pixmap the grey
            // follows the picture's shape instead of filling the square.
            painter->setCompositionMode(QPainter::CompositionMode_SourceAtop);
            painter->fillRect(QRectF(0, 0, Grid, Grid), QColor(160, 160, 160, 170));
        }
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // Drawn at the device's pixels, so the pictures stay sharp at any scale.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        QPixmap image(size * scale);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // Painting covers the real pixels, for example 24 x 24 for size 16 at scale 1.5. The ratio
        // is set afterwards; set earlier, it would make the painter scale the picture a second
        // time.
        paint(&painter, QRect(QPoint(), image.size()), mode, state);
        painter.end();
        image.setDevicePixelRatio(scale);
        return image;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(32, 32)};
    }

    QIconEngine* clone() const override { return new WhoIconEngine(m_kind); }

private:
    WhoIcon m_kind;
};

} // namespace

QIcon whoIcon(WhoIcon kind)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new WhoIconEngine(kind));
}

} // namespace kel
