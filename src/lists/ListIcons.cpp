/*
 * Paints the row icons in code, each on the first call of its function, and keeps it in a static
 * for later calls. QPixmap needs the GUI application, so neither function may be called before
 * that exists.
 */
#include "lists/ListIcons.h"

#include <QPainter>
#include <QPixmap>

namespace kel::listicons {

namespace {

constexpr int Size = 16;

void stone(QPainter& painter, QPointF centre, qreal radius, bool black)
{
    painter.setPen(QPen(QColor(40, 40, 40), 1.0));
    painter.setBrush(black ? QColor(20, 20, 20) : QColor(245, 245, 240));
    painter.drawEllipse(centre, radius, radius);
}

QIcon drawn(void (*draw)(QPainter&))
{
    QPixmap pixmap(Size, Size);
    // A new pixmap has undefined content, and the shapes leave parts of it uncovered.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return QIcon(pixmap);
}

} // namespace

QIcon game()
{
    static const QIcon icon = drawn([](QPainter& painter) {
        stone(painter, {5.5, 9.5}, 4.5, true);
        // The centres are about 5.8 apart and the radii 4.5, so the stones overlap and the white
        // one, painted last, lies in front.
        stone(painter, {10.5, 6.5}, 4.5, false);
    });
    return icon;
}

QIcon record()
{
    static const QIcon icon = drawn([](QPainter& painter) {
        painter.setPen(QPen(QColor(110, 90, 50), 1.0));
        painter.setBrush(QColor(222, 184, 110));
        // Half coordinates put the 1-pixel outline on whole pixels: the left edge at 2.5 covers 2
        // to 3.
        painter.drawRect(QRectF(2.5, 1.5, 11, 13));
        painter.setPen(QPen(QColor(90, 70, 40), 0.8));
        for (qreal line : {5.5, 8.0, 10.5})
            painter.drawLine(QPointF(2.5, line), QPointF(13.5, line));
        stone(painter, {9.0, 8.0}, 2.8, true);
    });
    return icon;
}

} // namespace kel::listicons
