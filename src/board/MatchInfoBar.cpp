/*
 * Shows four read-only values in a strip of fixed height and lets the user drag its right edge to
 * change the width. The fields sit on a plain inner widget; the event filter installed on it does
 * the gripper painting, the cursor changes and the dragging. A drag moves a rubber band, and the
 * new width is applied through setBarWidth() when the button is released. The profile is written
 * by saveWidth(), not by the drag.
 */
#include "board/MatchInfoBar.h"

#include "common/Profile.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

using kel::GripperStyle;
using kel::MatchInfoField;

namespace {

constexpr int kEdgeWidth = 8;
constexpr int kDragBarWidth = 4;

// The enumerator's position is the index into m_labels and m_fields, so the arrays in the
// constructor must keep the order of MatchInfoField.
size_t indexOf(MatchInfoField field)
{
    return static_cast<size_t>(field);
}

} // namespace

CMatchInfoBar::CMatchInfoBar(kel::Profile& profile, QWidget* parent)
    : QToolBar(tr("Match Information Bar"), parent), m_profile(profile)
{
    setObjectName(QStringLiteral("MatchInfoBar"));
    // The fields lie side by side: the bar docks above or below the panes.
    setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    m_pFields = new QWidget(this);
    m_pFields->setObjectName(QStringLiteral("matchInfoFields"));
    // Without tracking, moves arrive only while a button is down, and the cursor could not change
    // over the edge.
    m_pFields->setMouseTracking(true);
    m_pFields->setMinimumSize(kMinimumSize, kMinimumSize);
    m_pFields->installEventFilter(this);

    // The platform's own face, small enough for the bar's fixed height.
    QFont font = this->font();
    font.setPixelSize(11);
    const char* labels[] = {QT_TR_NOOP("H:"), QT_TR_NOOP("K:"), QT_TR_NOOP("WD:"),
                            QT_TR_NOOP("BD:")};
    const char* names[] = {"handicap", "komi", "whiteDead", "blackDead"};
    for (size_t i = 0; i < 4; ++i) {
        m_labels[i] = new QLabel(tr(labels[i]), m_pFields);
        m_labels[i]->setFont(font);
        m_labels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* edit = new QLineEdit(m_pFields);
        edit->setObjectName(QLatin1String(names[i]));
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setFont(font);
        edit->setTextMargins(1, 0, 1, 0);
        m_fields[i] = edit;
    }
    addWidget(m_pFields);
    clearFields();
    // Comes after the loop, since laying out touches the labels and edits made there.
    setBarWidth(profile.read(kel::settings::defaults::MatchInfobarWidth));
}

QString CMatchInfoBar::field(MatchInfoField field) const
{
    return m_fields[indexOf(field)]->text();
}

void CMatchInfoBar::setField(MatchInfoField field, const QString& text)
{
    QLineEdit* edit = m_fields[indexOf(field)];
    // Setting equal text would still reset the edit's cursor and selection.
    if (edit->text() != text)
        edit->setText(text);
}

void CMatchInfoBar::clearFields()
{
    setField(MatchInfoField::Handicap, QStringLiteral("0"));
    setField(MatchInfoField::Komi, QStringLiteral("0.5"));
    setField(MatchInfoField::WhiteDead, QStringLiteral("0"));
    setField(MatchInfoField::BlackDead, QStringLiteral("0"));
}

int CMatchInfoBar::barWidth() const
{
    return m_pFields->width();
}

void CMatchInfoBar::setBarWidth(int width)
{
    if (width <= kMinimumSize)
        return;
    m_pFields->setFixedSize(width, kHeight);
    // Called directly, since a hidden widget gets its resize event only when it is shown.
    layOutFields();
}

void CMatchInfoBar::saveWidth()
{
    m_profile.write(kel::settings::defaults::MatchInfobarWidth, barWidth());
}

void CMatchInfoBar::setGripperStyle(GripperStyle style)
{
    m_gripper = style;
    layOutFields();
    m_pFields->update();
}

void CMatchInfoBar::layOutFields()
{
    const kel::MatchInfoLayout layout = kel::layoutMatchInfoBar(m_pFields->size(), m_gripper);
    for (size_t i = 0; i < 4; ++i) {
        m_labels[i]->setGeometry(layout.labels[i]);
        m_fields[i]->setGeometry(layout.fields[i]);
    }
}

// Has to run inside the paint event of m_pFields, as a widget may be painted only then. A bar is a
// light line with a dark one to its right: at a height of 34 they run from y 3 to y 30, at x 3 and
// 4, and for the double bar at 7 and 8 too.
void CMatchInfoBar::paintGripper()
{
    if (m_gripper == GripperStyle::None)
        return;
    QPainter painter(m_pFields);
    const QPalette& colours = m_pFields->palette();
    const int top = 3;
    const int bottom = m_pFields->height() - 4;
    const auto bar = [&](int x) {
        painter.setPen(colours.color(QPalette::Light));
        painter.drawLine(x, top, x, bottom);
        painter.setPen(colours.color(QPalette::Dark));
        painter.drawLine(x + 1, top, x + 1, bottom);
    };
    bar(3);
    if (m_gripper == GripperStyle::DoubleBar)
        bar(7);
}

bool CMatchInfoBar::nearRightEdge(QPoint at) const
{
    // At a width of 300 the grip starts at x 292.
    return at.x() >= m_pFields->width() - kEdgeWidth;
}

bool CMatchInfoBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pFields)
        return QToolBar::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize: layOutFields(); break;
    // Ends here: a plain QWidget paints nothing in its own handler, and the child fields get paint
    // events of their own.
    case QEvent::Paint: paintGripper(); return true;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !nearRightEdge(mouse->position().toPoint()))
            break;
        // A bar over the frame follows the mouse until it is let go.
        m_bDragging = true;
        m_nDragStartX = mouse->globalPosition().toPoint().x();
        if (m_pDragBar == nullptr)
            m_pDragBar = new QRubberBand(QRubberBand::Line, window());
        // The rubber band is a child of the window, so both points are turned into the window's
        // coordinates.
        const QPoint at = window()->mapFromGlobal(mouse->globalPosition().toPoint());
        const QPoint top = window()->mapFromGlobal(m_pFields->mapToGlobal(QPoint(0, 0)));
        m_pDragBar->setGeometry(at.x() - kDragBarWidth / 2, top.y(), kDragBarWidth,
                                m_pFields->height());
        m_pDragBar->show();
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_bDragging) {
            const QPoint at = window()->mapFromGlobal(mouse->globalPosition().toPoint());
            m_pDragBar->move(at.x() - kDragBarWidth / 2, m_pDragBar->y());
            return true;
        }
        if (nearRightEdge(mouse->position().toPoint()))
            m_pFields->setCursor(Qt::SizeHorCursor);
        else
            m_pFields->unsetCursor();
        break;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_bDragging)
            break;
        auto* mouse = static_cast<QMouseEvent*>(event);
        m_bDragging = false;
        m_pDragBar->hide();
        // A press at screen x 800 and a release at 850 turn a width of 300 into 350.
        const int width = barWidth() + mouse->globalPosition().toPoint().x() - m_nDragStartX;
        // A drag down to 30 or less changes nothing and sends no signal.
        if (width > kMinimumSize && width != barWidth()) {
            setBarWidth(width);
            emit widthChanged(width);
        }
        return true;
    }
    default: break;
    }
    return QToolBar::eventFilter(watched, event);
}
