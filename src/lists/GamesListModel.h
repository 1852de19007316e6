#pragma once

#include "lists/GameRow.h"
#include "lists/RowTableModel.h"

namespace kel {

// The games of the "games" reply.
class GamesListModel : public RowTableModel<GameRow>
{
public:
    enum Column {
        Number,
        White,
        WhiteRank,
        Black,
        BlackRank,
        Move,
        Observers,
        Size,
        Handicap,
        Komi,
        Byoyomi,
        Flags
    };

    explicit GamesListModel(QObject* parent = nullptr);

    // One line of the reply; true when it was the header, which empties the list.
    bool addLine(QStringView line);
};

} // namespace kel
