#pragma once

#include <QObject>

class CBordView;

namespace kel {

class BoardRegistry;

// Marks the tabs of the boards that carry server games while the link is
// down: "#  12 (off line)", with a tool tip saying why the board stands
// still. The marks go when the link is back or the games are released.
class OfflineBoardMarks : public QObject
{
    Q_OBJECT

public:
    OfflineBoardMarks(CBordView& view, BoardRegistry& boards, QObject* parent = nullptr);

    void setOffline(bool offline);

private:
    void showMarks();

    CBordView& m_view;
    BoardRegistry& m_boards;
    bool m_bOffline = false;
};

} // namespace kel
