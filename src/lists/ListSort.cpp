/*
 * Compares cell texts as words, numbers, ranks or idle times, giving -1, 0 or 1, where -1 means
 * that a comes before b. The number, rank and idle rules all read their digits through
 * leadingNumber, so a text without digits counts as 0 there. No state is kept between calls.
 */
#include "lists/ListSort.h"

namespace kel::listsort {

namespace {

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

// "  12k" gives 12, "5.5" gives 5, and a text that starts with neither blank nor digit gives 0.
// The result is never negative.
int leadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    int value = 0;
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 0x80; ++i) {
        // At most 100000000 is multiplied by ten, so the largest result is 1000000009, which fits
        // an int.
        if (value > 100000000) // a server number never gets near; no overflow
            break;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

int compareText(QStringView a, QStringView b)
{
    return sign(a.compare(b, Qt::CaseInsensitive));
}

int compareNumber(QStringView a, QStringView b)
{
    // Both values are zero or more, so the difference cannot overflow.
    return sign(leadingNumber(a) - leadingNumber(b));
}

namespace {

// What the rank rules look at in a rank text, found in one pass.
struct RankMarks
{
    bool kyu = false, dan = false, pro = false, unknown = false, star = false, unranked = false;
    // The number before the first k, d or p (whichever the rules compare).
    int kyuNumber = 0, danNumber = 0, proNumber = 0;
};

RankMarks rankMarks(QStringView rank)
{
    RankMarks marks;
    for (qsizetype i = 0; i < rank.size(); ++i) {
        switch (rank[i].unicode()) {
        case u'k':
            // Only the first k counts: in "12k*" it is at 2, and the text before it gives 12. The
            // d and p cases work alike.
            if (!marks.kyu)
                marks.kyuNumber = leadingNumber(rank.first(i));
            marks.kyu = true;
            break;
        case u'd':
            if (!marks.dan)
                marks.danNumber = leadingNumber(rank.first(i));
            marks.dan = true;
            break;
        case u'p':
            if (!marks.pro)
                marks.proNumber = leadingNumber(rank.first(i));
            marks.pro = true;
            break;
        case u'?': marks.unknown = true; break;
        case u'*': marks.star = true; break;
        case u'N':
            if (i + 1 < rank.size() && rank[i + 1] == u'R')
                marks.unranked = true;
            break;
        default: break;
        }
    }
    return marks;
}

} // namespace

// A weaker rank comes first. Marks of different kinds are settled before numbers are looked at, so
// "1k" is below "1d" and "?" below both. "5k" against "3k" gives sign(3 - 5), which is -1.
int compareRank(QStringView a, QStringView b)
{
    const RankMarks x = rankMarks(a), y = rankMarks(b);
    const bool xRanked = x.kyu || x.dan || x.pro, yRanked = y.kyu || y.dan || y.pro;

    if ((x.kyu && y.dan) || (x.kyu && y.pro) || (x.dan && y.pro) || (x.unknown && yRanked))
        return -1;
    if ((xRanked && y.unknown) || (x.dan && y.kyu) || (x.pro && y.kyu) || (x.pro && y.dan))
        return 1;

    int order = 0;
    if (x.kyu && y.kyu)
        order = sign(y.kyuNumber - x.kyuNumber); // more kyu is weaker
    else if (x.dan && y.dan)
        order = sign(x.danNumber - y.danNumber);
    else if (x.pro && y.pro)
        return sign(x.proNumber - y.proNumber);
    else
        return x.unranked == y.unranked ? 0 : (x.unranked ? -1 : 1);
    if (order != 0)
        return order;
    // The same kyu or dan number: the established rank ("*") is the stronger.
    return x.star == y.star ? 0 : (x.star ? 1 : -1);
}

// The letter outweighs the number: "90s" comes before "1m". Numbers count only between texts with
// the same letter, "5m" before "12m", and a pair in which one text has neither letter is equal.
int compareIdle(QStringView a, QStringView b)
{
    const bool as = a.contains(u's'), am = a.contains(u'm');
    const bool bs = b.contains(u's'), bm = b.contains(u'm');
    if (as && bm)
        return -1;
    if (am && bs)
        return 1;
    if (as && bs)
        return sign(leadingNumber(a.first(a.indexOf(u's'))) -
                    leadingNumber(b.first(b.indexOf(u's'))));
    if (am && bm)
        return sign(leadingNumber(a.first(a.indexOf(u'm'))) -
                    leadingNumber(b.first(b.indexOf(u'm'))));
    return 0;
}

} // namespace kel::listsort
