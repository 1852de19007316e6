/*
 * Cuts server lines into pieces by index and length without copying, so a result points into the
 * caller's text and must not outlive it.
 */
#include "server/InfoLineText.h"

namespace kel::infotext {

QStringView skipSpaces(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return text.sliced(i);
}

QStringView from(QStringView text, qsizetype position)
{
    // The test keeps sliced() within its bounds; a negative position is not caught, so callers
    // must pass zero or more.
    return position < text.size() ? text.sliced(position) : QStringView();
}

QStringView upTo(QStringView text, QStringView end)
{
    const qsizetype at = text.indexOf(end);
    return at < 0 ? text : text.first(at);
}

QStringView firstWord(QStringView text)
{
    text = skipSpaces(text);
    qsizetype end = 0;
    while (end < text.size() && !text[end].isSpace())
        ++end;
    return text.first(end);
}

QStringView after(QStringView text, QStringView marker)
{
    const qsizetype at = text.indexOf(marker);
    return at < 0 ? QStringView() : text.sliced(at + marker.size());
}

QStringView valueAfterColon(QStringView text)
{
    // Only the first colon splits, so "Time: 10:30" gives "10:30".
    return skipSpaces(after(text, u":"));
}

int leadingNumber(QStringView text)
{
    constexpr int MaxDigits = 9; // stays inside an int
    int value = 0;
    for (qsizetype i = 0; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // A tenth digit makes the whole number 0 rather than a cut value: "1234567890" gives 0,
        // not 123456789.
        if (i == MaxDigits)
            return 0;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

int gameNumberOf(QStringView text)
{
    // Cutting at the colon first keeps blanks in the later text out of the search. "{Game 12: x"
    // leaves "{Game 12", whose blank at 5 leads to 12; a second blank there would give 0.
    const QStringView head = upTo(skipSpaces(text), u":");
    const qsizetype blank = head.indexOf(u' ');
    return blank < 0 ? 0 : leadingNumber(head.sliced(blank + 1));
}

bool isFinalScore(QStringView body)
{
    return body.contains(u"W ") && body.contains(u"B ") && body.contains(u"vs");
}

bool announcesGameEnd(QStringView body)
{
    // 기권하였습니다 (resigned) and 시간 제한 초과로 졌습니다 (lost by
    // exceeding the time limit), as a Korean IGS writes them in EUC-KR.
    static constexpr QStringView Phrases[] = {
        u"Resign",
        u"resigns",
        u"White lost by",
        u"Black lost by",
        u"lost by Time",
        u"forfeits on time",
        u"\uAE30\uAD8C\uD558\uC600\uC2B5\uB2C8\uB2E4",
        u"\uC2DC\uAC04 \uC81C\uD55C \uCD08\uACFC\uB85C \uC84C\uC2B5\uB2C8\uB2E4",
    };
    // The match is case-sensitive, so "Resign" does not cover "resigns".
    for (QStringView phrase : Phrases)
        if (body.contains(phrase))
            return true;
    return isFinalScore(body);
}

} // namespace kel::infotext
