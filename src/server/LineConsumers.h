#pragma once

#include <QStringView>

namespace kel {

// Where the dispatcher hands the lines that the chat, information-line and
// automatch code interprets. Each gets the text after the code (the whole
// line inside a "File" block). Until those interpreters exist, CKelDoc shows
// such texts in the terminal (see TerminalLineConsumers).
class LineConsumers
{
public:
    virtual ~LineConsumers() = default;

    // Code 9 on an IGS server / on every other kind.
    virtual void HandleInfoLineIgs(QStringView text) = 0;
    virtual void HandleInfoLineOther(QStringView text) = 0;

    virtual void HandleKibitz(QStringView text) = 0; // 11
    virtual void HandleLook(QStringView text) = 0;   // 13
    virtual void HandleSay(QStringView text) = 0;    // 19
    virtual void HandleScore(QStringView text) = 0;  // 20: shown, recorded in the match record
    virtual void HandleShout(QStringView text) = 0;  // 21: shouts and game announcements
    virtual void HandleTell(QStringView text) = 0;   // 24
    virtual void HandleUndo(QStringView text) = 0;   // 28
    virtual void HandleYell(QStringView text) = 0;   // 32
    virtual void HandleAutomatchRequest(QStringView text) = 0; // 36
};

} // namespace kel
