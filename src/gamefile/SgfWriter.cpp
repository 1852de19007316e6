#include "gamefile/SgfWriter.h"

#include "board/BoardModel.h"
#include "board/MoveRecord.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

namespace kel {

namespace {

// The first node up to the place of CA[UTF-8], written when a value is not ASCII.
constexpr char kFirstNode[] = "( \n;AP[Kelvara:1.0] GM[1] FF[4] ";
constexpr char kCharsetItem[] = "CA[UTF-8] ";

class SgfText
{
public:
    explicit SgfText(int moveCount) { m_out.reserve(256 + moveCount * 8); }

    void raw(const char* text) { m_out.append(text); }
    void raw(char c) { m_out.append(c); }

    // A property value, escaped: "]" and "\" take a "\" before them.
    void value(QStringView text)
    {
        const QByteArray utf8 = text.toUtf8();
        for (const char c : utf8) {
            if (c == ']' || c == '\\')
                m_out.append('\\');
            else if (static_cast<unsigned char>(c) >= 0x80)
                m_bNonAscii = true;
            m_out.append(c);
        }
    }

    // "%.1f" as the C library writes it (ties to even, "-0.0"), whatever
    // the locale.
    void komi(double komi)
    {
        char text[400];
        const auto written =
            std::to_chars(text, text + sizeof text, komi, std::chars_format::fixed, 1);
        m_out.append(text, static_cast<int>(written.ptr - text));
    }

    void point(int x, int y)
    {
        m_out.append(static_cast<char>('a' + x));
        m_out.append(static_cast<char>('a' + y));
    }

    // The file, with CA[UTF-8] in its first node when a value was not ASCII.
    QByteArray finish()
    {
        if (m_bNonAscii)
            m_out.insert(static_cast<int>(sizeof(kFirstNode) - 1), kCharsetItem);
        return std::move(m_out);
    }

private:
    QByteArray m_out;
    bool m_bNonAscii = false;
};

struct Comment
{
    int number;
    QString text;
};

// The kibitz lines that carry a move number ("#%3d: text", brackets made
// "<" and ">"), sorted by number and, for one number, in the area's order.
std::vector<Comment> commentsOf(QStringView kibitzText)
{
    std::vector<Comment> comments;
    for (QStringView line : kibitzText.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.size() > kMaxKibitzLine) {
            line.truncate(kMaxKibitzLine);
            if (line.back().isHighSurrogate())
                line.chop(1);
        }
        if (line.size() < 5 || line[0] != u'#' || line[4] != u':')
            continue;
        QStringView digits = line.mid(1, 3);
        while (!digits.isEmpty() && digits.front() == u' ')
            digits = digits.mid(1);
        int number = 0;
        int digitCount = 0;
        while (digitCount < digits.size() && digits[digitCount] >= u'0' &&
               digits[digitCount] <= u'9') {
            number = number * 10 + (digits[digitCount].unicode() - u'0');
            ++digitCount;
        }
        if (digitCount == 0)
            continue;
        QString text = line.mid(6).toString();
        text.replace(u'[', u'<');
        text.replace(u']', u'>');
        comments.push_back({number, std::move(text)});
    }
    std::stable_sort(comments.begin(), comments.end(),
                     [](const Comment& a, const Comment& b) { return a.number < b.number; });
    return comments;
}

// For every capturing entry, the entries it captured, in index order:
// captures[first[i]] to captures[first[i + 1]] - 1 were taken by entry i.
// A stone a file took off is no capture: its removal or the stone set on
// its point says so again when read.
struct CaptureIndex
{
    std::vector<int> first;
    std::vector<int> captured;

    explicit CaptureIndex(const MoveRecord& record)
    {
        const int count = record.moveCount();
        first.assign(static_cast<size_t>(count) + 1, 0);
        for (int j = 0; j < count; ++j)
            if (const int by = record.prisonerTakenBy(j); by >= 0)
                ++first[static_cast<size_t>(by) + 1];
        for (int i = 0; i < count; ++i)
            first[static_cast<size_t>(i) + 1] += first[static_cast<size_t>(i)];
        captured.resize(static_cast<size_t>(first[static_cast<size_t>(count)]));
        std::vector<int> next(first.begin(), first.end() - 1);
        for (int j = 0; j < count; ++j)
            if (const int by = record.prisonerTakenBy(j); by >= 0)
                captured[static_cast<size_t>(next[static_cast<size_t>(by)]++)] = j;
    }
};

void writeHeader(SgfText& out, const MoveRecord& record, const SgfGameInfo& info)
{
    out.raw(kFirstNode);
    out.raw("\n;C[");
    out.raw(kWriterComment);
    out.raw("] \n");
    out.raw("PW[");
    out.value(info.white);
    out.raw("] WR[");
    out.value(info.whiteRank);
    out.raw("] \nPB[");
    out.value(info.black);
    out.raw("] BR[");
    out.value(info.blackRank);
    out.raw("] \nSZ[");
    out.raw(QByteArray::number(record.boardSize()).constData());
    out.raw("] KM[");
    out.komi(record.komi());
    out.raw("] HA[");
    out.raw(QByteArray::number(record.handicap()).constData());
    out.raw("] \nRE[");
    out.value(info.result);
    out.raw("] \n");
}

// A stone's node, then the node of the stones it captured. A point off the
// board has no letters: its stone is written as a pass of its colour.
void writeStone(SgfText& out, const MoveRecord& record, int i, const CaptureIndex& captures)
{
    const MoveEntry& e = *record.entry(i);
    const int size = record.boardSize();
    out.raw(e.colour == kBlack ? ";B[" : ";W[");
    if (BoardPoint{e.x, e.y}.isOn(size))
        out.point(e.x, e.y);
    out.raw(']');

    bool first = true;
    for (int k = captures.first[static_cast<size_t>(i)];
         k < captures.first[static_cast<size_t>(i) + 1]; ++k) {
        const MoveEntry& taken = *record.entry(captures.captured[static_cast<size_t>(k)]);
        if (!BoardPoint{taken.x, taken.y}.isOn(size))
            continue;
        out.raw(first ? ";E[" : "[");
        out.point(taken.x, taken.y);
        out.raw(']');
        first = false;
    }
}

} // namespace

QByteArray writeSgf(const MoveRecord& record, const SgfGameInfo& info, QStringView kibitzText)
{
    const int count = record.moveCount();
    SgfText out(count);
    writeHeader(out, record, info);
    if (count < 1) {
        out.raw(") \n");
        return out.finish();
    }

    const int h = record.handicap();
    const CaptureIndex captures(record);
    const std::vector<Comment> comments = commentsOf(kibitzText);
    auto nextComment = comments.begin();
    // A pass is the player's to move: the other one than who played or
    // passed before (Black first). Counting turns from the first entry
    // instead would name the wrong player after consecutive stones of one
    // colour, such as stones a file set up.
    int toMove = kBlack;
    for (int i = 0; i < count; ++i) {
        const MoveEntry& e = *record.entry(i);
        if (e.isStone()) {
            writeStone(out, record, i, captures);
            toMove = -e.colour;
        } else if (e.colour == kRemoval && BoardPoint{e.x, e.y}.isOn(record.boardSize())) {
            out.raw(";AE[");
            out.point(e.x, e.y);
            out.raw(']');
        } else if (e.colour == kPass) {
            out.raw(toMove == kWhite ? ";W[]" : ";B[]");
            toMove = -toMove;
        }
        if (i % 8 == 7 || i == count - 1)
            out.raw('\n');

        // The comments said after this entry: those numbered with its move
        // number. In a handicap game the declaration and the stones all
        // carry number 0; its comments follow the last of them, once.
        if (h > 0 && i < h)
            continue;
        const int number = h > 0 ? i - h : i + 1;
        while (nextComment != comments.end() && nextComment->number < number)
            ++nextComment;
        for (; nextComment != comments.end() && nextComment->number == number; ++nextComment) {
            out.raw(";C[");
            out.value(nextComment->text);
            out.raw("] \n");
        }
    }
    out.raw(") \n");
    return out.finish();
}

QByteArray writeSgf(const BoardModel& board, QStringView kibitzText)
{
    const SgfGameInfo info{board.whiteName(), board.whiteRank(), board.blackName(),
                           board.blackRank(), board.result()};
    return writeSgf(board.record(), info, kibitzText);
}

} // namespace kel
