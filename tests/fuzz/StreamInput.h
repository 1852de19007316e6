#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>

namespace kel::fuzz {

// "Other" is no kind of the family: a server the client does not know.
inline constexpr std::array<const char*, 7> ServerKinds = {"IGS", "NNGS", "WING", "LGS", "CWS", "HGS", "Other"};
inline constexpr std::array<const char*, 8> CodePages = {"EUC-KR",       "Shift_JIS",  "GB18030", "Big5",
                                                         "windows-1252", "ISO-8859-1", "UTF-8",   "none such"};
// The names of the test data's accounts.
inline constexpr std::array<const char*, 8> UserIds = {"ashwood", "alice",   "bobby", "carol",
                                                       "watcher", "visitor", "guest", "kestrel"};
inline constexpr std::array<qsizetype, 8> ReadLengths = {1, 2, 3, 8, 64, 512, 4096, 65536};

// The input of the server-stream target: three bytes that set the session
// up, then the bytes the server sends. The target reads it; the seed maker
// writes it around the test data's transcripts.
//
//   byte 0  bits 0-1  log-in state to start in (0 to 3)
//           bits 2-4  server kind (ServerKinds, taken modulo their number)
//           bit  5    a password was given
//           bit  6    the password prompt is "1 1" (client mode) rather than "Password: "
//           bit  7    the user answers Yes (OK) to every question
//   byte 1  bits 0-2  legacy code page (CodePages)
//           bit  3    the user has opened a slave board of the first board
//           bits 4-6  user id (UserIds)
//   byte 2  bits 0-2  longest read (ReadLengths)
//           bits 3-7  seed of the read lengths
struct StreamSetup
{
    static constexpr qsizetype Size = 3;

    int loginState = 0;
    int kind = 0;
    bool password = false;
    bool clientModePrompt = false;
    bool answerYes = false;
    int codePage = 0;
    bool slaveBoard = false;
    int userId = 0;
    int longestRead = 0;
    int readSeed = 0;

    static StreamSetup from(QByteArrayView header)
    {
        const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(header[i]); };
        StreamSetup s;
        s.loginState = byte(0) & 3;
        s.kind = ((byte(0) >> 2) & 7) % int(ServerKinds.size());
        s.password = byte(0) & 0x20;
        s.clientModePrompt = byte(0) & 0x40;
        s.answerYes = byte(0) & 0x80;
        s.codePage = byte(1) & 7;
        s.slaveBoard = byte(1) & 8;
        s.userId = (byte(1) >> 4) & 7;
        s.longestRead = byte(2) & 7;
        s.readSeed = byte(2) >> 3;
        return s;
    }

    QByteArray header() const
    {
        const char first = char(loginState | kind << 2 | (password ? 0x20 : 0) | (clientModePrompt ? 0x40 : 0) |
                                (answerYes ? 0x80 : 0));
        const char second = char(codePage | (slaveBoard ? 8 : 0) | userId << 4);
        const char third = char(longestRead | readSeed << 3);
        const char bytes[Size] = {first, second, third};
        return QByteArray(bytes, Size);
    }
};

} // namespace kel::fuzz
