/*
 * Checks the three stages between a server's byte stream and readable text: TelnetFilter takes out
 * negotiation and NULs, LineAssembler cuts the rest into lines and open prompts, and ServerCodec
 * converts between bytes and text. The filter and the assembler keep state between reads, so their
 * checks feed the same bytes with the read boundary moved and demand the same result. The helpers
 * drain the assembler after every append, so a line given out too early at a boundary shows up as
 * a different list. Recorded sessions supply long input, short literals the edge cases.
 */
#include "server/LineAssembler.h"
#include "server/ServerCodec.h"
#include "server/TelnetFilter.h"

#include "QtPrinters.h"
#include "support/TestData.h"
#include "support/Transcript.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

namespace kel {
namespace {

// An empty line is a value with empty text and does not end the loop; only a takeLine() without a
// value does. The cut flag is lost here, so a test that needs it calls takeLine() itself.
QStringList drain(LineAssembler& assembler)
{
    QStringList lines;
    while (const auto line = assembler.takeLine())
        lines << line->text;
    return lines;
}

// `cuts` holds ascending offsets from the start of `bytes`, not lengths: {2, 5} on 8 bytes appends
// bytes 0-1, 2-4 and 5-7. An empty list appends everything at once, which gives the reference
// result.
QStringList assembleInChunks(const QByteArray& bytes, const QList<qsizetype>& cuts)
{
    LineAssembler assembler;
    QStringList lines;
    qsizetype from = 0;
    for (qsizetype cut : cuts) {
        assembler.append(QByteArrayView(bytes).sliced(from, cut - from));
        lines += drain(assembler);
        from = cut;
    }
    assembler.append(QByteArrayView(bytes).sliced(from));
    return lines + drain(assembler);
}

struct Sample
{
    const char* name;
    QByteArray bytes;
};

// Real server output, filtered as the connection filters it.
QList<Sample> samples()
{
    // One filter serves the rows in turn and carries its state along; a braced list is evaluated
    // left to right, so the order of the rows is the order of the stream.
    TelnetFilter filter;
    return {
        {"nngs commands", filter.filter(test::serverBytes(test::parseCaptureLog(
                              test::readData(QStringLiteral("server/nngs/06-commands.A-alice.log")))))},
        {"nngs client saved", filter.filter(test::serverBytes(test::parseCaptureLog(test::readData(
                                  QStringLiteral("server/nngs/02-login-registered-client-saved.log")))))},
        {"igs guest motd and prompt, then reply",
         filter.filter(test::readData(QStringLiteral("server/igs/captured/02-guest-motd-and-prompt.raw")) +
                       test::readData(QStringLiteral("server/igs/captured/03-toggle-client-reply.raw")))},
        {"igs observed game", test::readData(QStringLiteral("server/igs/captured/07-observe-game104.raw")) +
                                  test::readData(QStringLiteral("server/igs/captured/10-game68-end.raw"))},
    };
}

TEST(LineAssembler, SameLinesWhereverTheReadsEnd)
{
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.name);
        const QStringList whole = assembleInChunks(sample.bytes, {});
        // Without this floor a sample that yields no lines would agree with itself at every cut
        // and prove nothing.
        ASSERT_GT(whole.size(), 5);
        // One read boundary at every place of the first part (log-in and
        // prompts), then a boundary after every byte of the whole sample.
        const QByteArray head = sample.bytes.first(std::min<qsizetype>(sample.bytes.size(), 2500));
        // The head may stop inside a line, so it needs a reference of its own instead of the first
        // lines of `whole`. Each cut assembles the head afresh, at most 2499 times for 2500 bytes.
        const QStringList headLines = assembleInChunks(head, {});
        for (qsizetype cut = 1; cut < head.size(); ++cut)
            ASSERT_EQ(assembleInChunks(head, {cut}), headLines) << "cut at " << cut;
        QList<qsizetype> everyByte;
        for (qsizetype cut = 1; cut < sample.bytes.size(); ++cut)
            everyByte << cut;
        EXPECT_EQ(assembleInChunks(sample.bytes, everyByte), whole);
    }
}

TEST(LineAssembler, CutsAtLineFeedsAndStripsTrailingWhiteSpace)
{
    LineAssembler assembler;
    // The second line loses its trailing blank and tab but keeps the double blank inside, and the
    // bare line end gives an empty line. The final "1 8" is held back, unlike the open prompt "1
    // 1" in the next test.
    assembler.append("15 Game 104 I: SNOB (0 589 21) vs Neu (0 591 18)\r\n15  83(W): R10 \t\r\n\r\n1 8");
    EXPECT_EQ(drain(assembler), QStringList({QStringLiteral("15 Game 104 I: SNOB (0 589 21) vs Neu (0 591 18)"),
                                             QStringLiteral("15  83(W): R10"), QString()}));
    // The partial line comes out only with its line feed.
    assembler.append("\r\n");
    EXPECT_EQ(drain(assembler), QStringList({QStringLiteral("1 8")}));
}

// A server that prompts sends nothing more until it is answered, so waiting for a line feed would
// stall the log-in. With "#> 9 Set client" not even the "#>" comes out before the line is
// complete.
TEST(LineAssembler, OpenPromptAtTheEndIsALineAtOnce)
{
    const struct
    {
        QByteArray bytes;
        QStringList lines;
    } rows[] = {
        {"No Name Go Server (NNGS) version 1.1.22\r\n#> ",
         {QStringLiteral("No Name Go Server (NNGS) version 1.1.22"), QStringLiteral("#>")}},
        {"\r\n1 1", {QString(), QStringLiteral("1 1")}},
        {"Try again.\r\nLogin: ", {QStringLiteral("Try again."), QStringLiteral("Login:")}},
        // Not a prompt: waits for its line end.
        {"9 Set client to be", {}},
        {"#> 9 Set client", {}},
    };
    for (const auto& row : rows) {
        LineAssembler assembler;
        assembler.append(row.bytes);
        EXPECT_EQ(drain(assembler), row.lines) << row.bytes.constData();
    }
}

// Only one blank goes with the prompt: "#>  Info  Name" has two after the "#>", so the reply keeps
// one and its columns stay aligned.
TEST(LineAssembler, GluedPromptIsSplitOffTheReply)
{
    LineAssembler assembler;
    assembler.append("#> 9 Set client to be True.\r\n#>  Info  Name\r\n");
    EXPECT_EQ(drain(assembler), QStringList({QStringLiteral("#>"), QStringLiteral("9 Set client to be True."),
                                             QStringLiteral("#>"), QStringLiteral(" Info  Name")}));
}

TEST(LineAssembler, EndlessLineIsBoundedAndCutOnce)
{
    LineAssembler assembler;
    const QByteArray chunk(4096, 'x');
    int cutLines = 0;
    for (int i = 0; i < 100; ++i) { // 400 KiB without a line end
        assembler.append(chunk);
        while (const auto line = assembler.takeLine()) {
            ++cutLines;
            EXPECT_TRUE(line->cut);
            EXPECT_EQ(line->text.size(), LineAssembler::MaxLineBytes);
        }
        EXPECT_LE(assembler.pendingBytes(), LineAssembler::MaxLineBytes);
    }
    // The first MaxLineBytes bytes came out as one line; what followed was discarded instead of
    // being handed out as further pieces.
    EXPECT_EQ(cutLines, 1);
    assembler.append(QByteArrayView()); // nothing, inside the dropped tail
    // "xxx tail" still belongs to the discarded line. Its line feed ends the discarding and yields
    // no line, so "9 next" is the first to come out.
    assembler.append("xxx tail\r\n9 next\r\n");
    const auto next = assembler.takeLine();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->text, QStringLiteral("9 next"));
    EXPECT_FALSE(next->cut);
    EXPECT_FALSE(assembler.takeLine());

    // An overlong line that ends in the same read is cut as well.
    assembler.append(QByteArray(LineAssembler::MaxLineBytes + 10, 'y') + "\r\n");
    const auto whole = assembler.takeLine();
    ASSERT_TRUE(whole);
    EXPECT_TRUE(whole->cut);
    EXPECT_EQ(whole->text.size(), LineAssembler::MaxLineBytes);
}

TEST(TelnetFilter, DropsNulAndNegotiationWhereverTheReadsEnd)
{
    // The length is explicit because the data holds a NUL, where a plain C string would end. 27 is
    // the 26 bytes written plus the literal's closing NUL, which must be dropped too. The literal
    // is split after hex escapes because "\x01b" would read as a single escape.
    const QByteArray input("a\xff\xfb\x01"
                           "b\xff\xff"
                           "c\0d\xff\xfa\x18\x01\xff\xf0"
                           "e\xff\xf1"
                           "f\xff\xfc\x01"
                           "1 5",
                           27);
    const QByteArray expected("ab\xff"
                              "cdef1 5");
    // Both ends are included, so an empty first read and an empty second read are tried as well.
    for (qsizetype cut = 0; cut <= input.size(); ++cut) {
        TelnetFilter filter;
        QByteArray out = filter.filter(input.first(cut));
        out += filter.filter(input.sliced(cut));
        EXPECT_EQ(out, expected) << "cut at " << cut;
    }
}

// A subnegotiation that does not end within its bound gives the stream back
// to plain data, wherever the reads end.
TEST(TelnetFilter, UnendedSubnegotiationEndsAtItsBound)
{
    // The bound counts the raw bytes after IAC SB, the closing IAC SE included: bound - 2 fillers
    // plus those two just fit. An escaped IAC IAC counts as two, so the third row reaches the
    // bound with bound - 2 fillers.
    constexpr qsizetype bound = TelnetFilter::MaxSubnegotiationBytes;
    const QByteArray text = "9 still here\r\n";
    const struct
    {
        const char* name;
        QByteArray input;
        QByteArray expected;
        int abandoned;
    } rows[] = {
        {"ended on the last byte of the bound", "a\xff\xfa" + QByteArray(bound - 2, 'x') + "\xff\xf0" + text,
         "a" + text, 0},
        {"never ended", "a\xff\xfa" + QByteArray(bound, 'x') + text, "a" + text, 1},
        {"IAC IAC inside, never ended", "\xff\xfa\xff\xff" + QByteArray(bound - 2, 'x') + text, text, 1},
        {"two, one after the other", "\xff\xfa" + QByteArray(bound, 'x') + "\xff\xfa" + QByteArray(bound, 'y') + text,
         text, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (qsizetype cut = 0; cut <= row.input.size(); ++cut) {
            TelnetFilter filter;
            QByteArray out = filter.filter(row.input.first(cut));
            out += filter.filter(row.input.sliced(cut));
            ASSERT_EQ(out, row.expected) << "cut at " << cut;
            ASSERT_EQ(filter.abandonedSubnegotiations(), row.abandoned) << "cut at " << cut;
        }
    }
    TelnetFilter filter;
    filter.filter("\xff\xfa" + QByteArray(bound, 'x'));
    filter.reset();
    EXPECT_EQ(filter.abandonedSubnegotiations(), 0);
}

TEST(ServerCodec, DecodesUtf8WhenValidElseTheLegacyCodePage)
{
    ServerCodec codec;
    const QString kibitz = QStringLiteral(u"훈수");
    // C8 opens a two-byte UTF-8 sequence and needs a byte from 80 to BF next; C6 is not one, so
    // the text is not UTF-8 and the legacy code page decides.
    EXPECT_EQ(codec.decode("\xC8\xC6\xBC\xF6"), kibitz); // EUC-KR
    EXPECT_EQ(codec.decode(kibitz.toUtf8()), kibitz);    // UTF-8
    EXPECT_EQ(codec.decode("27  Q  --"), QStringLiteral("27  Q  --"));
    // An unknown name leaves the code page in force as it was, for decoding and for encoding.
    codec.setLegacyCodePage("no such code page");
    EXPECT_EQ(codec.decode("\xC8\xC6\xBC\xF6"), kibitz);
    EXPECT_EQ(codec.encode(QStringLiteral(u"tell kim 훈수")), QByteArray("tell kim \xC8\xC6\xBC\xF6"));
    // EUC-KR has no snowman, so the whole line goes out as UTF-8, not just the one character.
    EXPECT_EQ(codec.encode(QStringLiteral(u"say ☃")), QStringLiteral(u"say ☃").toUtf8());
}

} // namespace
} // namespace kel
