#pragma once

#include <QByteArrayView>

#include <array>

namespace kel::fuzz {

inline constexpr std::array<const char*, 4> CommandLineKinds = {"IGS", "NNGS", "WING", "Other"};

// The input of the command-line target: one byte that sets the connection
// up, then the typed lines (UTF-8), one command a line. The target reads it;
// the seed maker writes it around the test data's transcripts.
//
//   byte 0  bits 0-1  server kind (CommandLineKinds)
//           bit  2    the user closes every dialog with OK
//           bit  3    the user plays a game against "kestrel"
struct CommandLineSetup
{
    static constexpr qsizetype Size = 1;

    int kind = 0;
    bool acceptDialogs = false;
    bool playing = false;

    static CommandLineSetup from(QByteArrayView header)
    {
        const auto byte = static_cast<unsigned char>(header[0]);
        return {byte & 3, (byte & 4) != 0, (byte & 8) != 0};
    }

    char header() const { return char(kind | (acceptDialogs ? 4 : 0) | (playing ? 8 : 0)); }
};

} // namespace kel::fuzz
