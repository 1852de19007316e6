#include "gamefile/SgfReader.h"

#include "board/MoveRecord.h"
#include "gamefile/SgfCharset.h"
#include "gamefile/SgfTokenizer.h"
#include "gamefile/SgfWriter.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

#include <optional>

namespace kel {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("kel", text);
}

// Properties a board keeps all of: writing the board gives them back.
bool isKept(QStringView identifier)
{
    static constexpr QStringView kept[] = {u"B",  u"W",  u"C",  u"AB", u"AW", u"AE", u"E",
                                           u"AP", u"GM", u"FF", u"CA", u"PW", u"PB", u"WR",
                                           u"BR", u"SZ", u"KM", u"HA", u"RE"};
    return std::find(std::begin(kept), std::end(kept), identifier) != std::end(kept);
}

// 'a' is 0 and 's' is 18, the last line of a 19-line board. Capitals and other characters give -1,
// which pointOf() rejects.
int coordinate(QChar letter)
{
    return (letter >= u'a' && letter <= u'z') ? letter.unicode() - u'a' : -1;
}

// Builds the game from the main line's nodes, node by node.
class GameBuilder
{
    Q_DECLARE_TR_FUNCTIONS(kel::GameBuilder)

public:
    // What the main line gave, once it has been read node by node.
    SgfReadResult finish(const SgfMainLine& line)
    {
        if (!line.foundGameTree) {
            m_result.refusal = tr("The file holds no SGF game.");
            return m_result;
        }
        if (m_result.isRefused())
            return m_result;
        FileGame& game = m_result.game;
        // Joined with the flag's earlier value, since the nodes may have set it already.
        game.hasUnkeptParts =
            game.hasUnkeptParts || line.skippedVariations || line.skippedStrayText;
        if (line.skippedStrayText)
            m_result.notices.prepend(tr("Text that is not SGF was skipped."));
        // The result is moved out, so finish() is for one call at the end.
        return std::move(m_result);
    }

    void applyNode(const SgfNode& node)
    {
        if (m_result.isRefused())
            return;
        // Comments follow the node's move, which they are about.
        const SgfProperty* comment = nullptr;
        for (const SgfProperty& property : node) {
            if (!isKept(property.identifier))
                m_result.game.hasUnkeptParts = true;
            if (property.identifier == u"C")
                comment = &property;
            else
                apply(property);
            if (m_result.isRefused())
                return;
        }
        if (comment != nullptr)
            applyComment(comment->values.first());
    }

private:
    void apply(const SgfProperty& property)
    {
        FileGame& game = m_result.game;
        const QStringView id = property.identifier;
        const QStringView value = property.values.first().trimmed();
        if (id == u"GM") {
            if (value != u"1")
                m_result.refusal = tr("The file holds a game other than Go (GM[%1]).").arg(value);
        } else if (id == u"SZ") {
            applySize(value);
        } else if (id == u"PW") {
            game.white = value.toString();
        } else if (id == u"PB") {
            game.black = value.toString();
        } else if (id == u"WR") {
            game.whiteRank = value.toString();
        } else if (id == u"BR") {
            game.blackRank = value.toString();
        } else if (id == u"KM") {
            game.komi = value.toDouble();
        } else if (id == u"HA") {
            applyHandicap(value);
        } else if (id == u"RE") {
            game.result = value.toString();
        } else if (id == u"GN") {
            game.gameName = value.toString();
        } else if (id == u"EV") {
            addInformation(kInformationLabels[0], value);
        } else if (id == u"PC") {
            addInformation(kInformationLabels[1], value);
        } else if (id == u"DT") {
            addInformation(kInformationLabels[2], value);
        } else if (id == u"CP") {
            addInformation(kInformationLabels[3], value);
        } else if (id == u"B" || id == u"W") {
            applyMove(id == u"B" ? kBlack : kWhite, value);
        } else if (id == u"AB" || id == u"AW" || id == u"AE") {
            const int colour = id == u"AB" ? kBlack : id == u"AW" ? kWhite : kRemoval;
            // The board writes set-up stones back as moves; after the first
            // move, read back as moves they may capture what they only stood by.
            if (colour != kRemoval && m_bMovesBegun)
                m_result.game.hasUnkeptParts = true;
            for (const QStringView points : property.values)
                applySetup(colour, points.trimmed());
        }
    }

    void applySize(QStringView value)
    {
        // A valid SZ fixes the size too, so a second SZ also ends here.
        if (m_bSizeFixed) {
            m_result.game.hasUnkeptParts = true;
            return;
        }
        // "19" has no colon: left(-1) is the whole view, and rows stays equal to columns. "19:19"
        // passes, while "13:9" is refused with both numbers named.
        const qsizetype colon = value.indexOf(u':');
        bool ok = false;
        const int columns = value.left(colon).trimmed().toInt(&ok);
        int rows = columns;
        if (ok && colon >= 0)
            rows = value.mid(colon + 1).trimmed().toInt(&ok);
        if (!ok || columns != rows || columns < 2 || columns > kMaxBoardSize) {
            // The message with two numbers needs both to be readable and different; "25:25" or
            // "abc" is quoted as it stands in the other one.
            m_result.refusal = colon >= 0 && ok && columns != rows
                                   ? tr("The game is played on a board of %1 by %2 lines; boards "
                                        "are square, of 2 to 19 lines.")
                                         .arg(columns)
                                         .arg(rows)
                                   : tr("The game is played on a board of %1 lines; boards "
                                        "have 2 to 19 lines.")
                                         .arg(value);
            return;
        }
        m_result.game.boardSize = columns;
        m_bSizeFixed = true;
    }

    void applyHandicap(QStringView value)
    {
        FileGame& game = m_result.game;
        if (!game.entries.isEmpty()) {
            game.hasUnkeptParts = true; // a handicap after the first stones counts for nothing
            return;
        }
        // Text that is not a number reads as 0, which adds no entry. Otherwise the declaration
        // becomes the first entry, ahead of the stones; applyComment() subtracts it again.
        game.handicap = std::clamp(value.toInt(), 0, kMaxHandicap);
        if (game.handicap > 0)
            append({kNoMove, -1, -1, FileGame::Placing::Declaration});
    }

    void applyMove(int colour, QStringView value)
    {
        const int size = m_result.game.boardSize;
        // Both flags are set before the point is read, so a pass or a skipped point counts as a
        // move here too.
        m_bSizeFixed = true;
        m_bMovesBegun = true;
        // 't' is 19, one past the last line of a 19-line board. Without this test "tt" would be
        // skipped as a point off the board.
        if (value.isEmpty() || (value == u"tt" && size <= kMaxBoardSize)) {
            // The entry holds kPass in place of the colour; writeSgf() works the colour out from
            // the entry's index and the handicap.
            append({kPass, -1, -1, FileGame::Placing::Move});
            return;
        }
        // Just the first two characters count: "dp" is x 3, y 15.
        if (const std::optional<BoardPoint> point = pointOf(value.left(2)))
            append({colour, point->x, point->y, FileGame::Placing::Move});
    }

    // A stone of the colour, or a removal, on one point or on a rectangle
    // of points "aa:cc".
    void applySetup(int colour, QStringView value)
    {
        m_bSizeFixed = true;
        const std::optional<BoardPoint> from = pointOf(value.left(2));
        std::optional<BoardPoint> to = from;
        if (value.size() == 5 && value[2] == u':')
            to = pointOf(value.mid(3, 2));
        // One bad corner drops the whole rectangle; pointOf() has already marked the loss.
        if (!from || !to)
            return;
        // The corners may come in either order: "aa:cc" and "cc:aa" both give the nine points from
        // (0, 0) to (2, 2). A single point has equal corners and runs once.
        for (int x = std::min(from->x, to->x); x <= std::max(from->x, to->x); ++x)
            for (int y = std::min(from->y, to->y); y <= std::max(from->y, to->y); ++y)
                append({colour, x, y, FileGame::Placing::Setup});
    }

    std::optional<BoardPoint> pointOf(QStringView letters)
    {
        // Points are checked against the size known so far, which is why the first stone fixes it.
        // On 9 lines "ii" (8, 8) is the last point and "jj" (9, 9) is skipped.
        const int size = m_result.game.boardSize;
        const int x = letters.size() == 2 ? coordinate(letters[0]) : -1;
        const int y = letters.size() == 2 ? coordinate(letters[1]) : -1;
        if (x >= 0 && y >= 0 && x < size && y < size)
            return BoardPoint{x, y};
        // One notice stands for all such points of the file.
        if (!m_bOffBoardNoticed) {
            m_bOffBoardNoticed = true;
            m_result.notices.append(tr("Points outside the board were skipped."));
        }
        m_result.game.hasUnkeptParts = true;
        return std::nullopt;
    }

    void append(const FileGame::Entry& entry)
    {
        FileGame& game = m_result.game;
        // The handicap declaration and the setup stones use up room as well, since every entry
        // comes through here.
        if (game.entries.size() >= MoveRecord::kMaxEntries) {
            if (!m_bFullNoticed) {
                m_bFullNoticed = true;
                game.hasUnkeptParts = true;
                m_result.notices.append(
                    tr("The game is longer than a board holds; it was read up to move %1.")
                        .arg(MoveRecord::kMaxEntries));
            }
            return;
        }
        game.entries.append(entry);
    }

    // A comment keeps the leading blanks of its lines (they are part of
    // what was said); the blank lines before it and the blanks after each
    // of its lines go.
    void applyComment(QStringView value)
    {
        QString text = value.toString();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        if (text.isEmpty())
            return;
        qsizetype firstSaid = 0;
        while (text[firstSaid].isSpace())
            ++firstSaid;
        text.remove(0, text.lastIndexOf(u'\n', firstSaid) + 1);
        FileGame& game = m_result.game;
        // Comments before the first move (on the game or its setup) carry no
        // number: they are shown as they stand, and writing the board gives
        // back none but the writer's own.
        if (!m_bMovesBegun) {
            if (text != QLatin1String(kWriterComment))
                game.hasUnkeptParts = true;
            text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
            game.kibitzLines.append(text + QStringLiteral("\r\n"));
            return;
        }
        // Writing the board gives back the kibitz lines that carry a move
        // number, each as a comment of its own and no longer than the
        // writer reads: every line said gets the number, and a comment of
        // several lines, or of a longer one, comes back as several.
        const int last = static_cast<int>(game.entries.size());
        const int h = game.handicap;
        const QString number =
            QString::asprintf("#%3d: ", h == 0 ? last : std::max(0, last - h - 1));
        const qsizetype linesBefore = game.kibitzLines.size();
        for (QStringView line : QStringView(text).split(u'\n')) {
            while (!line.isEmpty() && line.back().isSpace())
                line.chop(1);
            while (!line.isEmpty()) {
                const qsizetype length = pieceLength(line, kMaxKibitzLine - number.size());
                game.kibitzLines.append(number + line.left(length).toString() +
                                        QStringLiteral("\r\n"));
                line = line.mid(length);
                if (!line.isEmpty() && line.front() == u' ')
                    line = line.mid(1);
            }
        }
        if (game.kibitzLines.size() - linesBefore > 1)
            game.hasUnkeptParts = true;
    }

    // How much of the line goes on one kibitz line of at most limit
    // characters: up to the last blank that fits, or all that fits when
    // there is none (a pair of surrogates is not parted).
    static qsizetype pieceLength(QStringView line, qsizetype limit)
    {
        if (line.size() <= limit)
            return line.size();
        const qsizetype blank = line.left(limit + 1).lastIndexOf(u' ');
        if (blank > 0)
            return blank;
        return line[limit - 1].isHighSurrogate() ? limit - 1 : limit;
    }

    void addInformation(const char* label, QStringView value)
    {
        if (!value.isEmpty())
            m_result.game.kibitzLines.append(QLatin1String(label) + value.toString() +
                                             QStringLiteral(" \r\n"));
    }

    SgfReadResult m_result;
    // The size counts from the first stone on; a later SZ is not followed.
    bool m_bSizeFixed = false;
    bool m_bMovesBegun = false;
    bool m_bOffBoardNoticed = false;
    bool m_bFullNoticed = false;
};

} // namespace

SgfReadResult readSgf(const QByteArray& bytes, const QByteArray& legacyCodePage)
{
    if (bytes.trimmed().isEmpty()) {
        SgfReadResult empty;
        empty.refusal = tr("The file is empty.");
        return empty;
    }
    // Must outlive the parse, because the nodes hold views into this text.
    const QString text = decodeSgfBytes(bytes, legacyCodePage);
    GameBuilder builder;
    // The callback runs during this call, so the builder has seen every node before finish().
    const SgfMainLine line =
        parseSgfMainLine(text, [&builder](const SgfNode& node) { builder.applyNode(node); });
    return builder.finish(line);
}

SgfReadResult readSgfFile(const QString& path, const QByteArray& legacyCodePage)
{
    SgfReadResult refused;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The two-argument arg() fills both places in one pass, so a "%2" inside the path is left
        // alone.
        refused.refusal = tr("Cannot open %1: %2").arg(path, file.errorString());
        return refused;
    }
    // Turns an oversized file away before any of it is loaded.
    if (file.size() > kMaxSgfFileBytes) {
        refused.refusal = tr("%1 is larger than 8 MB; it is not read as a game file.").arg(path);
        return refused;
    }
    // Read up to one byte past the limit: a file that grows while it is read
    // is refused as well.
    const QByteArray bytes = file.read(kMaxSgfFileBytes + 1);
    if (bytes.size() > kMaxSgfFileBytes) {
        refused.refusal = tr("%1 is larger than 8 MB; it is not read as a game file.").arg(path);
        return refused;
    }
    return readSgf(bytes, legacyCodePage);
}

} // namespace kel
