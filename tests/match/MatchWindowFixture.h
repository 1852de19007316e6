#pragma once

// The match request window on a fake link, with the document's line path in
// front of it: server lines through the dispatcher into the information-line
// interpreter and the chat line handler, which hand their requests to it.

#include "match/MatchDlg.h"
#include "server/ChatLineHandler.h"
#include "server/InfoLineInterpreter.h"
#include "server/LineConsumerSet.h"
#include "server/ServerDispatcher.h"

#include "server/ServerFakes.h"
#include "support/TestData.h"
#include "support/Transcript.h"

#include <QIcon>
#include <QLineEdit>
#include <QPushButton>

namespace kel::test {

struct MatchWindow
{
    explicit MatchWindow(const QString& kind = QStringLiteral("NNGS"))
    {
        record().m_strServerKind = kind;
        record().m_bClientMode = true;
        record().m_bConnected = true;
        record().m_strUserId = QStringLiteral("bobby");
        logTraffic(link, log, Sending::AsTheDocument);
        prompter.whileOpen = [this](const QString& text) { log << QStringLiteral("box:") + text; };
    }

    ConnectionRecord& record() { return link.record(); }

    void feed(const QStringList& lines)
    {
        for (const QString& line : lines)
            dispatcher.HandleServerLine(line);
    }

    QLineEdit* field(const char* name) const { return window.findChild<QLineEdit*>(QLatin1String(name)); }
    void click(const char* button) const { window.findChild<QPushButton*>(QLatin1String(button))->click(); }
    // The six fields as the window shows them: opponent|colour|size|time|byo-yomi|stones.
    QString shown() const
    {
        QStringList texts;
        for (const char* name : {"opponent", "colour", "size", "time", "byoyomiTime", "byoyomiStones"})
            texts << field(name)->text();
        return texts.join(u'|');
    }

    EventLog log;
    FakeServerLink link;
    RecordingViews views{log, link.views()};
    FakePrompter prompter;
    FakeSound sound;
    InfoLineInterpreter info{link, prompter, sound};
    ChatLineHandler chat{link, sound};
    LineConsumerSet consumers{info, chat};
    ServerDispatcher dispatcher{link, sound, consumers};
    CMatchDlg window{link, prompter, QIcon()};
};

// The lines of a transcript the server sent that contain `text`, without
// their line ends.
inline QStringList serverLinesWith(const QString& transcript, const QString& needle)
{
    const QByteArray data = readData(transcript);
    const QByteArray bytes =
        serverBytes(transcript.endsWith(QLatin1String(".log")) ? parseCaptureLog(data) : parseSession(data));
    QStringList lines;
    for (const QByteArray& line : bytes.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.contains(needle))
            lines << text;
    }
    return lines;
}

} // namespace kel::test
