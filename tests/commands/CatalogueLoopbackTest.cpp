/*
 * Runs the command catalogue over a real document connected to a scripted server, so that a
 * command is checked both as the server receives it and as the terminal shows it.
 */
#include "CatalogueFakes.h"

#include "server/DocHarness.h"
#include "support/ScriptedPeer.h"

#include <gtest/gtest.h>

using namespace kel;

namespace {

// What the menu commands send reaches an IGS server byte for byte: silent
// lists, echoed toggles and defaults, in order.
TEST(CatalogueLoopback, CommandsReachTheServerInOrderWithTheirEchoes)
{
    test::DocHarness h(QStringLiteral("IGS"));
    test::ScriptedPeer peer;
    peer.send("Login: ").expect("ann").send("Password: ").expect("annpw").send("1 5\r\n");
    ASSERT_TRUE(h.connectTo(peer, QStringLiteral("ann"), QStringLiteral("annpw")));
    ASSERT_TRUE(h.waitFor([&] { return h.doc->record().m_bConnected; }));

    test::EventLog log;
    test::FakeCatalogueDialogs dialogs{log};
    test::FakePrompter prompter;
    CommandCatalogue catalogue(*h.doc, prompter, dialogs);
    // Who and the toggle need no form; of these five values just size and time come out as
    // commands below, because colour is never sent and the byo-yomi values match the record.
    dialogs.defaults = MatchDefaults{"B", 13, 10, 0, 25};
    catalogue.run(Command::Who);
    catalogue.run(Command::Defaults);
    catalogue.run(Command::ToggleOpen);

    const QList<QByteArray> wanted{"who all o", "defs size 13", "defs time 10", "toggle open"};
    const auto arrived = [&] {
        // Lines arrive over time, so this is polled, and the comparison takes the last four
        // because the login has already sent lines of its own.
        const QList<QByteArray> lines = peer.receivedLines();
        return lines.size() >= wanted.size() && lines.mid(lines.size() - wanted.size()) == wanted;
    };
    ASSERT_TRUE(h.waitFor(arrived)) << QByteArrayList(peer.receivedLines()).join('|').toStdString();
    const QString terminal = h.terminal();
    EXPECT_FALSE(terminal.contains(QStringLiteral(">> who all o")));
    EXPECT_TRUE(terminal.contains(QStringLiteral(">> defs size 13\r\n>> defs time 10\r\n>> toggle open\r\n")));
    EXPECT_TRUE(h.log.contains(QStringLiteral("tab:0")));
}

} // namespace
