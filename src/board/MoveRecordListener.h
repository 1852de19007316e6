#pragma once

#include "board/BoardPoint.h"

#include <QList>

namespace kel {

// What a move record tells the window that shows it.
class MoveRecordListener
{
public:
    virtual ~MoveRecordListener() = default;

    // These points look different now and need repainting.
    virtual void pointsChanged(const QList<BoardPoint>& points) = 0;
    // The prisoner counts changed (the information bar shows them).
    virtual void prisonersChanged() {}
    // A stone was placed locally (a synchronised slave board follows).
    virtual void stonePlaced() {}
};

} // namespace kel
