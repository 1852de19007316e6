// The commands the client answers information lines with, on the wire: the
// document connected over loopback to a scripted IGS peer, the interpreter
// sending through the document's SendCommand.

#include "server/InfoLineInterpreter.h"

#include "InfoLineFakes.h"
#include "server/DocHarness.h"
#include "server/QtPrinters.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

// Plays a scripted log-in and game session over a real connection and compares the replies that
// reach the peer. The document passes information lines to this consumer, which forwards both
// kinds to the interpreter, while the recording base class keeps its own handling of everything
// else. The interpreter answers through that same document, so a reply goes back out on the
// connection the question came in on. The consumer has to be installed before connecting, or early
// lines would never reach the interpreter.
class InterpreterConsumers : public test::RecordingConsumers
{
public:
    InterpreterConsumers(test::EventLog& log, InfoLineInterpreter& interpreter)
        : RecordingConsumers(log), m_interpreter(interpreter)
    {
    }

    void HandleInfoLineIgs(QStringView text) override { m_interpreter.HandleInfoLineIgs(text); }
    void HandleInfoLineOther(QStringView text) override { m_interpreter.HandleInfoLineOther(text); }

private:
    InfoLineInterpreter& m_interpreter;
};

TEST(InfoLineLoopback, AnswersLeaveInOrderAfterTheQuestions)
{
    test::DocHarness h(QStringLiteral("IGS"));
    CKelDoc& doc = *h.doc;
    InfoLineInterpreter interpreter(doc, h.prompter, h.sound);
    InterpreterConsumers consumers(h.log, interpreter);
    doc.setLineConsumers(&consumers);
    h.prompter.otherwise = true; // the user agrees to everything

    test::ScriptedPeer peer;
    // The komi question carries two spaces before 6.5, but the expected command has one, so the
    // number must be taken out of the text rather than the tail copied.
    peer.send("Login: ")
        .expect("ashwood")
        .send("Password: ")
        .expect("secret1")
        .send("9 Set client to be True.\r\n1 5\r\n")
        .send("9 yes\r\n1 5\r\n")
        .send("9 You have a message. To read your messages, type:  message\r\n1 5\r\n")
        .expect("message")
        .send("9 kestrel wants the komi to be  6.5\r\n1 6\r\n")
        .expect("komi 6.5")
        .send("9 Use <adjourn> to adjourn, or <decline adjourn> to decline.\r\n1 6\r\n")
        .expect("adjourn");
    ASSERT_TRUE(h.connectTo(peer, QStringLiteral("ashwood"), QStringLiteral("secret1")));
    // The received lines are complete only once the script has run through, so a failure here ends
    // the test before partial results are compared.
    ASSERT_TRUE(peer.waitUntilDone()) << peer.error().toStdString();

    EXPECT_EQ(peer.receivedLines(), QList<QByteArray>({"ashwood", "secret1", "message", "komi 6.5", "adjourn"}));
    EXPECT_EQ(h.prompter.asked,
              QStringList({QStringLiteral("Login succeeded"), QStringLiteral("kestrel wants the komi to be  6.5"),
                           QStringLiteral("Adjourn this game?")}));
    EXPECT_TRUE(h.terminal().contains(QLatin1String("You have a message. To read your messages, type:  message\r\n")));
    // The bare "9 yes" line from the script must be swallowed, unlike the message notice checked
    // above, which is shown unchanged.
    EXPECT_FALSE(h.terminal().contains(QLatin1String("yes\r\n")));
    EXPECT_FALSE(h.terminal().contains(QLatin1String(">> "))); // sent without echo
    EXPECT_TRUE(h.log.contains(QStringLiteral("clearMessages")));
}

} // namespace
} // namespace kel
