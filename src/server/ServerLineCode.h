#pragma once

namespace kel {

// The leading numbers of client-mode lines. Codes without a name here take
// the default handling.
enum class LineCode : int {
    None = 0,
    Prompt = 1,
    Beep = 2,
    Warning = 4,
    Error = 5,
    GamesList = 7,
    Text = 8, // often in "File" blocks (help texts)
    Info = 9,
    Kibitz = 11,
    Look = 13,
    Message = 14,
    Move = 15,
    StoredFound = 18,
    Say = 19,
    Score = 20,
    Shout = 21,
    Status = 22,
    Stored = 23,
    Tell = 24,
    Results = 25,
    Time = 26,
    Who = 27,
    Undo = 28,
    ShownText = 30,
    Yell = 32,
    Automatch = 35,
    AutomatchRequest = 36,
    Version = 39,
    DotTarget = 40,
    UserList = 42,
    SgfFiles = 43,
    ShownTextAlt = 45,
    FirstIgnored = 48, // 48 to 51 are not shown
    LastIgnored = 51,
};

} // namespace kel
