// Fuzz target: the server stream. The input's bytes are what a server sends,
// cut into reads; they go through the document's receive path (telnet
// filter, log-in dialogue, line assembly, decoding, dispatch) into the board
// registry, the information-line interpreter and the chat handler, wired as
// the program wires them. StreamInput.h describes the input.

#include "FuzzApplication.h"
#include "StreamInput.h"

#include "board/BoardRegistry.h"
#include "server/ChatLineHandler.h"
#include "server/InfoLineInterpreter.h"
#include "server/KelDoc.h"
#include "server/LineConsumerSet.h"
#include "server/ServerFakes.h"

#include <cstddef>
#include <cstdint>

namespace kel::fuzz {
namespace {

constexpr auto Host = "fuzz.test";

// The bytes that bring a log-in from state 0 to each later state, one read
// each: the log-in prompt, the password prompt, the first text after it.
QList<QByteArray> logInReads(const StreamSetup& setup)
{
    const QList<QByteArray> reads = {"Login: ", setup.clientModePrompt ? "1 1\r\n" : "Password: ", "\r\n"};
    return reads.first(setup.loginState);
}

// The read lengths: pseudo-random from the seed, each at most the longest.
class ReadCutter
{
public:
    explicit ReadCutter(const StreamSetup& setup)
        : m_nLongest(ReadLengths[size_t(setup.longestRead)]), m_nState(uint32_t(setup.readSeed))
    {
    }

    qsizetype next()
    {
        m_nState = m_nState * 1664525u + 1013904223u;
        return 1 + qsizetype(m_nState >> 8) % m_nLongest;
    }

private:
    qsizetype m_nLongest;
    uint32_t m_nState;
};

// The program's document and line interpreters, with fakes where it has
// windows, sound, timers and its settings file.
struct Session
{
    explicit Session(const StreamSetup& setup, test::MemoryProfile& profile)
        : doc(CKelDoc::Services{prompter, sound, timers, profile})
    {
        prompter.otherwise = setup.answerYes;
        doc.setKnownServers({{QLatin1String(ServerKinds[size_t(setup.kind)]), QLatin1String(Host), QString(), 6969}});
        doc.setLineConsumers(&consumers);
        if (setup.slaveBoard) {
            boards.addBoard();
            boards.makeSlave(0);
        }
    }

    ~Session()
    {
        doc.CloseConnection();
        doc.setLineConsumers(nullptr);
    }

    test::FakePrompter prompter;
    test::FakeSound sound;
    test::ManualTimers timers;
    CKelDoc doc;
    BoardRegistry boards{doc, prompter};
    ChatLineHandler chat{doc, sound};
    InfoLineInterpreter info{doc, prompter, sound};
    LineConsumerSet consumers{info, chat};
};

void run(QByteArrayView input)
{
    if (input.size() < StreamSetup::Size)
        return;
    const StreamSetup setup = StreamSetup::from(input);
    static test::MemoryProfile profile; // its file is opened once, never written
    profile.values.clear();
    profile.accesses.clear();
    profile.values[QStringLiteral("Kelvara Defaults/Server Code Page")] =
        QLatin1String(CodePages[size_t(setup.codePage)]);

    Session session(setup, profile);
    const QString user = QLatin1String(UserIds[size_t(setup.userId)]);
    const QString password = setup.password ? QStringLiteral("secret1") : QString();
    if (!session.doc.StartWithoutSocket({QLatin1String(Host), 6969, user, password, QString(), password.isEmpty()}))
        return;
    for (const QByteArray& read : logInReads(setup))
        session.doc.ReceiveBytes(read);

    QByteArrayView stream = input.sliced(StreamSetup::Size);
    ReadCutter cutter(setup);
    while (!stream.isEmpty()) {
        const qsizetype length = qMin(cutter.next(), stream.size());
        session.doc.ReceiveBytes(stream.first(length));
        stream = stream.sliced(length);
    }
}

} // namespace
} // namespace kel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kel::fuzz::ensureApplication();
    kel::fuzz::run(QByteArrayView(data, qsizetype(size)));
    return 0;
}
