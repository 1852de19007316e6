#include "board/ResultDetection.h"

#include <QRegularExpression>

namespace kel {

namespace {

// Leading decimal number of a text ("45.5 to ..." reads 45.5); 0 when there is none.
double leadingNumber(QStringView text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?\\d*\\.?\\d+"));
    const QRegularExpressionMatch match = number.match(text.toString());
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

// "... W 6.5 B 3.0": white's score after " W " up to " B ", black's after " B ".
QString scoreLine(const QString& text)
{
    const qsizetype w = text.indexOf(QLatin1String(" W "));
    const qsizetype b = text.indexOf(QLatin1String(" B "), w < 0 ? 0 : w + 3);
    if (w < 0 || b < 0)
        return {};
    const double white = leadingNumber(QStringView(text).mid(w + 3, b - w - 3));
    const double black = leadingNumber(QStringView(text).mid(b + 3));
    return pointsResult(white - black);
}

// "alice (W:O): 45.5 to bob (B:#): 30.0", the text after the kibitz prefix.
QString scoreLineWithMarks(const QString& rest)
{
    const qsizetype to = rest.indexOf(QLatin1String(" to "));
    if (to < 0)
        return {};
    auto score = [](QStringView half) {
        const qsizetype blank = half.indexOf(QLatin1Char(' '));
        return blank < 0 ? 0.0 : leadingNumber(half.mid(blank + 8));
    };
    const QStringView first = QStringView(rest).left(to);
    const QStringView second = QStringView(rest).mid(to + 4);
    const bool whiteFirst = !first.contains(QLatin1String("B:#"));
    const double white = whiteFirst ? score(first) : score(second);
    const double black = whiteFirst ? score(second) : score(first);
    return pointsResult(white - black);
}

QString afterPhrase(const QString& text, QLatin1String phrase)
{
    // The margin follows "White lost by " / "Black lost by "; a game-end
    // notice closes with its brace, which is not part of the margin.
    QString margin = text.mid(text.indexOf(phrase) + 14).trimmed();
    const qsizetype brace = margin.indexOf(QLatin1Char('}'));
    if (brace >= 0)
        margin.truncate(brace);
    return margin.trimmed();
}

} // namespace

QString detectResult(const QString& rawText, const QString& white, const QString& black)
{
    const QString text = QString(rawText).remove(QRegularExpression(QStringLiteral("^\\s+")));
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    const QString after = colon < 0 ? text : text.mid(colon + 1);
    if (!after.startsWith(QLatin1String("  ")))
        return {};
    const QString subject = after.trimmed().section(QLatin1Char(' '), 0, 0);

    auto has = [&](const char* phrase) { return text.contains(QLatin1String(phrase)); };
    auto bySubject = [&](const char* whiteLoses, const char* blackLoses) -> QString {
        if (subject == white)
            return QLatin1String(whiteLoses);
        if (subject == black)
            return QLatin1String(blackLoses);
        return {};
    };

    // A counted game on some servers ends with "Black resigns. W 6.5 B 3.0":
    // the score it carries is the result, not a resignation.
    static const QRegularExpression resignWithScore(
        QStringLiteral("(White|Black) resigns\\.\\s+W [-+]?[\\d.]+ B [-+]?[\\d.]+"));
    if (text.contains(resignWithScore))
        return scoreLine(text);

    if (has("has resigned"))
        return bySubject("B+Resign", "W+Resign");
    if (has("White resigns"))
        return QStringLiteral("B+Resign");
    if (has("Black resigns"))
        return QStringLiteral("W+Resign");
    if (has("White lost by time") || has("White forfeits on time"))
        return QStringLiteral("B+Time");
    if (has("Black lost by time") || has("Black forfeits on time"))
        return QStringLiteral("W+Time");
    if (has("White lost by"))
        return QStringLiteral("B+") + afterPhrase(text, QLatin1String("White lost by"));
    if (has("Black lost by"))
        return QStringLiteral("W+") + afterPhrase(text, QLatin1String("Black lost by"));
    if (has("has run out of time"))
        return bySubject("B+Time", "W+Time");
    if (has("W ") && has("B ") && has("vs"))
        return scoreLine(text);
    if (has("W:O") && has("B:#") && has("to "))
        return scoreLineWithMarks(after.trimmed());
    return {};
}

bool isPointsResult(const QString& result)
{
    return result.size() > 2 && result.at(2).isDigit();
}

QString pointsResult(double whiteMinusBlack)
{
    return whiteMinusBlack > 0 ? QStringLiteral("W+") + QString::number(whiteMinusBlack, 'f', 1)
                               : QStringLiteral("B+") + QString::number(-whiteMinusBlack, 'f', 1);
}

} // namespace kel
