/*
 * Draws a sunken panel with its name centred in the disabled text colour; it takes focus by Tab or
 * click, as a pane must.
 */
#include "app/PanePlaceholder.h"

#include <QPainter>

namespace kel {

PanePlaceholder::PanePlaceholder(const QString& name, QWidget* parent)
    : QFrame(parent), m_strName(name)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(name);
}

void PanePlaceholder::paintEvent(QPaintEvent* event)
{
    // The frame is drawn first, and its painter is finished before a second one opens.
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(contentsRect(), Qt::AlignCenter, m_strName);
}

} // namespace kel
