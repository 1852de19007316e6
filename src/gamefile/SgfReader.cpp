#include "gamefile/SgfReader.h"

#include "board/MoveRecord.h"
#include "gamefile/SgfCharset.h"
#include "gamefile/SgfTokenizer.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>

#include <optional>

namespace kel {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("kel::SgfReader", text);
}

// Properties a board keeps all of: writing the board gives them back.
bool isKept(const QString& identifier)
{
    static const QSet<QString> kept{
        QStringLiteral("AP"), QStringLiteral("GM"), QStringLiteral("FF"), QStringLiteral("CA"),
        QStringLiteral("PW"), QStringLiteral("PB"), QStringLiteral("WR"), QStringLiteral("BR"),
        QStringLiteral("SZ"), QStringLiteral("KM"), QStringLiteral("HA"), QStringLiteral("RE"),
        QStringLiteral("C"),  QStringLiteral("B"),  QStringLiteral("W"),  QStringLiteral("AB"),
        QStringLiteral("AW"), QStringLiteral("E")};
    return kept.contains(identifier);
}

int coordinate(QChar letter)
{
    return (letter >= u'a' && letter <= u'z') ? letter.unicode() - u'a' : -1;
}

// Builds the game from the main line's nodes, node by node.
class GameBuilder
{
public:
    SgfReadResult build(const SgfMainLine& line)
    {
        if (!line.foundGameTree) {
            m_result.refusal = tr("The file holds no SGF game.");
            return m_result;
        }
        FileGame& game = m_result.game;
        game.hasUnkeptParts = line.skippedVariations || line.skippedStrayText;
        if (line.skippedStrayText)
            m_result.notices.append(tr("Text that is not SGF was skipped."));
        for (const SgfNode& node : line.nodes) {
            applyNode(node);
            if (m_result.isRefused())
                return m_result;
        }
        return m_result;
    }

private:
    void applyNode(const SgfNode& node)
    {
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
            applyComment(comment->values.first().trimmed());
    }

    void apply(const SgfProperty& property)
    {
        FileGame& game = m_result.game;
        const QString& id = property.identifier;
        const QString value = property.values.first().trimmed();
        if (id == u"GM") {
            if (value != u"1")
                m_result.refusal = tr("The file holds a game other than Go (GM[%1]).").arg(value);
        } else if (id == u"SZ") {
            applySize(value);
        } else if (id == u"PW") {
            game.white = value;
        } else if (id == u"PB") {
            game.black = value;
        } else if (id == u"WR") {
            game.whiteRank = value;
        } else if (id == u"BR") {
            game.blackRank = value;
        } else if (id == u"KM") {
            game.komi = value.toDouble();
        } else if (id == u"HA") {
            applyHandicap(value);
        } else if (id == u"RE") {
            game.result = value;
        } else if (id == u"GN") {
            game.gameName = value;
        } else if (id == u"EV") {
            addInformation(QStringLiteral("EVENT:  "), value);
        } else if (id == u"PC") {
            addInformation(QStringLiteral("PLACE:  "), value);
        } else if (id == u"DT") {
            addInformation(QStringLiteral("DATE:  "), value);
        } else if (id == u"CP") {
            addInformation(QStringLiteral("COPYRIGHT:  "), value);
        } else if (id == u"B" || id == u"W") {
            applyMove(id == u"B" ? kBlack : kWhite, value);
        } else if (id == u"AB" || id == u"AW") {
            for (const QString& points : property.values)
                applySetup(id == u"AB" ? kBlack : kWhite, points.trimmed());
        }
    }

    void applySize(const QString& value)
    {
        if (m_bSizeFixed) {
            m_result.game.hasUnkeptParts = true;
            return;
        }
        const qsizetype colon = value.indexOf(u':');
        bool ok = false;
        const int columns = value.left(colon).trimmed().toInt(&ok);
        int rows = columns;
        if (ok && colon >= 0)
            rows = value.mid(colon + 1).trimmed().toInt(&ok);
        if (!ok || columns != rows || columns < 2 || columns > kMaxBoardSize) {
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

    void applyHandicap(const QString& value)
    {
        FileGame& game = m_result.game;
        if (!game.entries.isEmpty()) {
            game.hasUnkeptParts = true; // a handicap after the first stones counts for nothing
            return;
        }
        game.handicap = std::clamp(value.toInt(), 0, kMaxHandicap);
        if (game.handicap > 0)
            append({kNoMove, -1, -1, FileGame::Placing::Declaration});
    }

    void applyMove(int colour, const QString& value)
    {
        const int size = m_result.game.boardSize;
        m_bSizeFixed = true;
        m_bMovesBegun = true;
        if (value.isEmpty() || (value == u"tt" && size <= kMaxBoardSize)) {
            append({kPass, -1, -1, FileGame::Placing::Move});
            return;
        }
        if (const std::optional<BoardPoint> point = pointOf(value.left(2)))
            append({colour, point->x, point->y, FileGame::Placing::Move});
    }

    // One point, or a rectangle of points "aa:cc".
    void applySetup(int colour, const QString& value)
    {
        m_bSizeFixed = true;
        const std::optional<BoardPoint> from = pointOf(value.left(2));
        std::optional<BoardPoint> to = from;
        if (value.size() == 5 && value[2] == u':')
            to = pointOf(value.mid(3, 2));
        if (!from || !to)
            return;
        for (int x = std::min(from->x, to->x); x <= std::max(from->x, to->x); ++x)
            for (int y = std::min(from->y, to->y); y <= std::max(from->y, to->y); ++y)
                append({colour, x, y, FileGame::Placing::Setup});
    }

    std::optional<BoardPoint> pointOf(const QString& letters)
    {
        const int size = m_result.game.boardSize;
        const int x = letters.size() == 2 ? coordinate(letters[0]) : -1;
        const int y = letters.size() == 2 ? coordinate(letters[1]) : -1;
        if (x >= 0 && y >= 0 && x < size && y < size)
            return BoardPoint{x, y};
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

    void applyComment(QString text)
    {
        if (text.isEmpty())
            return;
        FileGame& game = m_result.game;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        // Comments before the first move (on the game or its setup) carry no number.
        const int last = static_cast<int>(game.entries.size());
        if (m_bMovesBegun) {
            const int h = game.handicap;
            const int move = h == 0 ? last : std::max(0, last - h - 1);
            text.prepend(QString::asprintf("#%3d: ", move));
        }
        game.kibitzLines.append(text + QStringLiteral("\r\n"));
    }

    void addInformation(const QString& label, const QString& value)
    {
        if (!value.isEmpty())
            m_result.game.kibitzLines.append(label + value + QStringLiteral(" \r\n"));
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
    const QString text = decodeSgfBytes(bytes, legacyCodePage);
    return GameBuilder().build(parseSgfMainLine(text));
}

SgfReadResult readSgfFile(const QString& path, const QByteArray& legacyCodePage)
{
    SgfReadResult refused;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refused.refusal = tr("Cannot open %1: %2").arg(path, file.errorString());
        return refused;
    }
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
