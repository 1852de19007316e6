#pragma once

#include <QString>

#include <array>

namespace kel {

// One opponent of the match record: the name and the six counts, as text.
struct MatchRecordRow
{
    enum Field { Opponent, Win, Loss, WinByResignation, LossByResignation, WinOnTime, LossOnTime };
    static constexpr int FieldCount = 7;

    std::array<QString, FieldCount> fields;

    // A record against that opponent with every count "0".
    static MatchRecordRow fresh(const QString& opponent)
    {
        MatchRecordRow row;
        row.fields.fill(QStringLiteral("0"));
        row.fields[Opponent] = opponent;
        return row;
    }
    const QString& opponent() const { return fields[Opponent]; }
    bool operator==(const MatchRecordRow& other) const { return fields == other.fields; }
};

} // namespace kel
