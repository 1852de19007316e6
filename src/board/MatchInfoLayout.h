#pragma once

#include <QRect>
#include <QSize>

#include <array>

namespace kel {

// The four fields of the match information bar, written by the board in front.
enum class MatchInfoField { Handicap, Komi, WhiteDead, BlackDead };

// How the match information bar draws its gripper on the left.
enum class GripperStyle { None, SingleBar, DoubleBar };

// The four label and field pairs of the match information bar (handicap,
// komi, dead White stones, dead Black stones), side by side in equal units
// after the gripper's margin; each label takes two fifths of its unit.
struct MatchInfoLayout
{
    std::array<QRect, 4> labels;
    std::array<QRect, 4> fields;
};

MatchInfoLayout layoutMatchInfoBar(QSize client, GripperStyle gripper);

} // namespace kel
