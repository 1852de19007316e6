#pragma once

// The document with the information-line interpreter, fed a server's bytes
// as a connection receives them. The interpreter's link has the document's
// record and shows in the document's views; its commands are only logged,
// as the document is not connected. Each test installs the line consumers
// it needs.

#include "server/InfoLineInterpreter.h"
#include "server/KelDoc.h"
#include "server/LineAssembler.h"
#include "server/TelnetFilter.h"

#include "InfoLineFakes.h"

namespace kel::test {

struct InfoLineSession
{
    InfoLineSession() { link.views().addView(doc.views()); }

    // The server's bytes, line by line into the dispatcher.
    void play(const QByteArray& bytes)
    {
        TelnetFilter filter;
        LineAssembler assembler;
        assembler.append(filter.filter(bytes));
        while (const auto line = assembler.takeLine())
            doc.HandleServerLine(line->text);
    }

    EventLog log;
    FakePrompter prompter;
    LoggingSound sound{log};
    ManualTimers timers;
    MemoryProfile profile;
    CKelDoc doc{CKelDoc::Services{prompter, sound, timers, profile}};
    RecordingViews views{log, doc.views()};
    RecordingWindows windows{log, doc.views()};
    FakeServerLink link{doc.record()};
    InfoLineInterpreter interpreter{link, prompter, sound};
};

} // namespace kel::test
