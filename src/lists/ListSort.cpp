#include "lists/ListSort.h"

namespace kel::listsort {

namespace {

int sign(int value)
{
    return (value > 0) - (value < 0);
}

// The number before the first occurrence of a rank's letter.
int rankNumber(QStringView rank, QChar letter)
{
    return leadingNumber(rank.first(rank.indexOf(letter)));
}

} // namespace

int leadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    int value = 0;
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 0x80; ++i) {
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
    return sign(leadingNumber(a) - leadingNumber(b));
}

int compareRank(QStringView a, QStringView b)
{
    const bool ak = a.contains(u'k'), ad = a.contains(u'd'), ap = a.contains(u'p');
    const bool bk = b.contains(u'k'), bd = b.contains(u'd'), bp = b.contains(u'p');
    const bool aq = a.contains(u'?'), bq = b.contains(u'?');
    const bool aRanked = ak || ad || ap, bRanked = bk || bd || bp;

    if ((ak && bd) || (ak && bp) || (ad && bp) || (aq && bRanked))
        return -1;
    if ((aRanked && bq) || (ad && bk) || (ap && bk) || (ap && bd))
        return 1;

    int order = 0;
    if (ak && bk) {
        order = sign(rankNumber(b, u'k') - rankNumber(a, u'k')); // more kyu is weaker
    } else if (ad && bd) {
        order = sign(rankNumber(a, u'd') - rankNumber(b, u'd'));
    } else if (ap && bp) {
        return sign(rankNumber(a, u'p') - rankNumber(b, u'p'));
    } else {
        const bool aNr = a.contains(u"NR"), bNr = b.contains(u"NR");
        return aNr == bNr ? 0 : (aNr ? -1 : 1);
    }
    if (order != 0)
        return order;
    // The same kyu or dan number: the established rank ("*") is the stronger.
    const bool aStar = a.contains(u'*'), bStar = b.contains(u'*');
    return aStar == bStar ? 0 : (aStar ? 1 : -1);
}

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
