#pragma once

#include <QKeyEvent>

namespace kel {

// Ctrl+Right steps a board forward through its record (+1), Ctrl+Left back
// (-1); any other key gives 0.
inline int recordStepOf(const QKeyEvent& event)
{
    if (event.modifiers() != Qt::ControlModifier &&
        event.modifiers() != (Qt::ControlModifier | Qt::KeypadModifier))
        return 0;
    if (event.key() == Qt::Key_Right)
        return 1;
    if (event.key() == Qt::Key_Left)
        return -1;
    return 0;
}

} // namespace kel
