// Fuzz target: the typed command line. Each line of the input is a command
// as Enter takes it from the command pane; the rewrite rules turn it into an
// outcome (and the dialog they ask for is answered), which is carried out on
// a fake link whose views include a real board registry, so that the record
// each command changes is the one the next command reads.
// CommandLineInput.h describes the input.

#include "CommandLineInput.h"
#include "FuzzApplication.h"

#include "board/BoardRegistry.h"
#include "commands/CommandRewriter.h"
#include "commands/EnteredLine.h"
#include "server/ServerFakes.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace kel::fuzz {
namespace {

// What the command line's owner does when the rules ask a dialog first: the
// user closes it with OK, keeping what was proposed, or cancels it.
std::optional<CommandOutcome> answerDialog(const CommandRewriter& rewriter, const CommandOutcome& outcome, bool accept)
{
    if (outcome.dialog != CommandDialog::None && !accept)
        return std::nullopt;
    switch (outcome.dialog) {
    case CommandDialog::None: return outcome;
    case CommandDialog::Language: return rewriter.languageChosen(outcome.dialogProposed);
    case CommandDialog::Info: return rewriter.infoChosen(outcome.dialogProposed);
    case CommandDialog::Alias: return rewriter.aliasConfirmed();
    }
    return std::nullopt;
}

void run(QByteArrayView input)
{
    if (input.size() < CommandLineSetup::Size)
        return;
    const CommandLineSetup setup = CommandLineSetup::from(input);
    test::FakeServerLink link;
    test::FakePrompter prompter;
    BoardRegistry boards(link, prompter);
    ConnectionRecord& record = link.record();
    record.m_strServerKind = QLatin1String(CommandLineKinds[size_t(setup.kind)]);
    record.m_strUserId = QStringLiteral("ashwood");
    record.m_bConnected = true;
    if (setup.playing)
        record.m_strOpponent = QStringLiteral("kestrel");

    const QString typed = QString::fromUtf8(input.sliced(CommandLineSetup::Size));
    for (QStringView line : QStringView(typed).split(u'\n')) {
        const EnteredLine entered = takeEnteredLine(line, int(line.size()), int(line.size()));
        const CommandRewriter rewriter(record);
        if (const auto outcome = answerDialog(rewriter, rewriter.rewrite(entered.command), setup.acceptDialogs))
            applyCommandOutcome(*outcome, link);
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
