#pragma once

#include "board/FileGame.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kel {

// What reading a game file gave: the game, or the reason the file is
// refused; and what could not be read of an accepted file.
struct SgfReadResult
{
    FileGame game;
    // Empty when the file was read.
    QString refusal;
    // One line for each kind of thing that was skipped.
    QStringList notices;

    bool isRefused() const { return !refusal.isEmpty(); }
};

// The labels of the kibitz lines the reader adds for EV, PC, DT and CP, in
// that order.
inline constexpr const char* kInformationLabels[] = {
    "EVENT:  ", "PLACE:  ", "DATE:  ", "COPYRIGHT:  "};

// The largest file read; a commented game of 300 moves is some 30 KB.
constexpr qint64 kMaxSgfFileBytes = qint64{8} * 1024 * 1024;

// Reads the main line of the first game of an SGF file's bytes. The
// legacy code page decodes a file without CA that is not valid UTF-8.
SgfReadResult readSgf(const QByteArray& bytes, const QByteArray& legacyCodePage);

// Reads the file at path; a file that cannot be opened, or is larger than
// kMaxSgfFileBytes, is refused.
SgfReadResult readSgfFile(const QString& path, const QByteArray& legacyCodePage);

} // namespace kel
