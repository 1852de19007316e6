#pragma once

#include <QFrame>
#include <QTimer>

#include <functional>

namespace kel {

// A clock face that shows the seconds left: the red second hand and the
// black minute hand stand as far before twelve as there are seconds and
// minutes left, so both reach twelve as the time runs out. It looks at the
// time once a second and redraws only when a hand moves.
class ClockFace : public QFrame
{
    Q_OBJECT

public:
    // Positions 0 to 59 of the 60 around the face, 0 at twelve, clockwise.
    struct Hands
    {
        int second = 0;
        int minute = 0;
        friend bool operator==(Hands a, Hands b)
        {
            return a.second == b.second && a.minute == b.minute;
        }
    };
    static Hands handsFor(int secondsLeft);

    explicit ClockFace(std::function<int()> secondsLeft, QWidget* parent = nullptr);

    Hands hands() const { return m_hands; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void look();

    std::function<int()> m_secondsLeft;
    Hands m_hands;
    QTimer m_timer;
};

} // namespace kel
