// Fuzz target: the SGF reader. The input is the bytes of a game file
// (EUC-KR is the legacy code page of a file without CA that is not UTF-8).
// A game read is replayed through the board's rules, made into the web
// page, and written back with the writer; what the writer wrote must read
// again, with as many record entries.

#include "FuzzApplication.h"

#include "board/MoveRecord.h"
#include "gamefile/HtmlPage.h"
#include "gamefile/SgfReader.h"
#include "gamefile/SgfWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace kel::fuzz {
namespace {

void fail(const char* what)
{
    std::fprintf(stderr, "sgf_reader: %s\n", what);
    std::abort();
}

void run(const QByteArray& bytes)
{
    const SgfReadResult read = readSgf(bytes, "EUC-KR");
    if (read.isRefused())
        return;
    const FileGame& game = read.game;
    MoveRecord record;
    replayFileGame(game, record);
    (void)htmlPage(game);

    const SgfGameInfo info{game.white, game.whiteRank, game.black, game.blackRank, game.result};
    const SgfReadResult again = readSgf(writeSgf(record, info, game.kibitzLines.join(QString())), "EUC-KR");
    if (again.isRefused())
        fail("the reader refuses what the writer wrote");
    if (again.game.entries.size() != record.moveCount())
        fail("what the writer wrote reads back with another number of entries");
}

} // namespace
} // namespace kel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kel::fuzz::ensureApplication();
    kel::fuzz::run(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
