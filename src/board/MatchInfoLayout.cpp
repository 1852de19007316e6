/*
 * Computes where the bar's labels and fields go from its size and gripper style alone, touching no
 * widgets.
 */
#include "board/MatchInfoLayout.h"

#include <algorithm>

namespace kel {

MatchInfoLayout layoutMatchInfoBar(QSize client, GripperStyle gripper)
{
    const int margin = gripper == GripperStyle::SingleBar   ? 20
                       : gripper == GripperStyle::DoubleBar ? 25
                                                            : 15;
    // The 60 is four times the 15 pixels of spacing per pair. A width of 315 without gripper gives
    // units of 60, labels of 24, fields of 36 and pairs starting at 15, 90, 165 and 240. A bar too
    // narrow gets zero widths, not negative ones.
    const int unit = std::max(0, (client.width() - margin - 60) / 4);
    const int label = static_cast<int>(0.4 * unit);
    // Taking the remainder keeps the pair exactly one unit wide after the label was rounded down.
    const int field = unit - label;
    const int height = std::max(0, client.height() - 20);

    MatchInfoLayout layout;
    for (int i = 0; i < 4; ++i) {
        const int x = margin + i * (unit + 15);
        layout.labels[static_cast<size_t>(i)] = QRect(x, 10, label, height);
        layout.fields[static_cast<size_t>(i)] = QRect(x + label + 5, 10, field, height);
    }
    return layout;
}

} // namespace kel
