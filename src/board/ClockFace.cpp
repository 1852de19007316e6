/*
 * Draws a countdown as two hands. A timer asks the callback for the seconds left, look() turns the
 * answer into positions on a ring of 60, and a changed position schedules a repaint. paintEvent()
 * draws from the stored positions and does not ask for the time itself. Lengths scale with the
 * shorter side, so an oblong frame still holds the face.
 */
#include "board/ClockFace.h"

#include <QPainter>

#include <cmath>

namespace kel {

namespace {

constexpr int kPositions = 60;
constexpr int kLookIntervalMs = 1000;
// Lengths as fractions of the face's side.
constexpr double kMinuteHand = 0.21;
constexpr double kSecondHand = 0.36;
constexpr double kHandEnd = 0.15; // end circle radius, of the minute hand's length
constexpr double kTickOuter = 0.46;
constexpr double kTickInner = 0.42;
constexpr double kFiveTickInner = 0.38;

int wrap(int position)
{
    // The remainder keeps the sign of its operand, so 60 is added and reduced again: -1 gives 59
    // and 60 gives 0.
    return ((position % kPositions) + kPositions) % kPositions;
}

QPointF around(QPointF centre, int position, double radius)
{
    // Screen y grows downward, so the negated cosine puts position 0 at the top and position 15 to
    // the right.
    const double angle = position * 2 * M_PI / kPositions;
    return centre + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
}

} // namespace

ClockFace::Hands ClockFace::handsFor(int secondsLeft)
{
    // Taking one second off makes the minute hand round up: 90 gives t = 89, second 59 - 29 = 30
    // and minute 60 - 2 = 58, two before twelve.
    const int t = secondsLeft - 1;
    return {wrap(59 - t % kPositions), wrap(60 - (t / kPositions + 1))};
}

// The callback is called during construction, so it must be able to answer by then; m_secondsLeft
// is declared before m_hands and is therefore set first.
ClockFace::ClockFace(std::function<int()> secondsLeft, QWidget* parent)
    : QFrame(parent), m_secondsLeft(std::move(secondsLeft)), m_hands(handsFor(m_secondsLeft()))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_timer.setInterval(kLookIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &ClockFace::look);
    m_timer.start();
}

void ClockFace::look()
{
    const Hands now = handsFor(m_secondsLeft());
    if (now == m_hands)
        return;
    m_hands = now;
    update();
}

void ClockFace::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRectF face = contentsRect();
    const double side = std::min(face.width(), face.height());
    const QPointF centre = face.center();
    painter.fillRect(face, palette().button());
    painter.setRenderHint(QPainter::Antialiasing);

    // Engraved tick marks: a shadow line with a highlight beside it.
    for (int position = 0; position < kPositions; ++position) {
        const double inner = (position % 5 == 0 ? kFiveTickInner : kTickInner) * side;
        const QLineF tick(around(centre, position, inner),
                          around(centre, position, kTickOuter * side));
        painter.setPen(QPen(palette().dark(), 1.5));
        painter.drawLine(tick);
        painter.setPen(QPen(palette().light(), 1.0));
        painter.drawLine(tick.translated(1, 1));
    }

    const auto drawHand = [&](int position, double length, const QColor& colour) {
        const QPointF end = around(centre, position, length * side);
        painter.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre, end);
        // A side of 100 gives a radius of 3.15; the floor of 2 takes over below a side of about
        // 63.
        const double radius = std::max(2.0, kHandEnd * kMinuteHand * side);
        painter.setPen(QPen(colour, 1.5));
        painter.setBrush(palette().button());
        painter.drawEllipse(end, radius, radius);
    };
    drawHand(m_hands.minute, kMinuteHand, Qt::black);
    drawHand(m_hands.second, kSecondHand, QColor(210, 20, 20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, 3, 3);
}

} // namespace kel
