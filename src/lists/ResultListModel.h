#pragma once

#include "lists/ResultRow.h"
#include "lists/RowTableModel.h"

namespace kel {

// The finished games of a "result" reply; emptied by each new reply's file block.
class ResultListModel : public RowTableModel<ResultRow>
{
public:
    enum Column { File, Winner, WinnerRank, Loser, LoserRank, Result, Handicap, Komi, Size, Flags };

    explicit ResultListModel(QObject* parent = nullptr);

    void addLine(QStringView line, bool igs);
};

} // namespace kel
