/*
 * Orders cell texts for the lists without copying them. CompareRanks and compareIdle first settle
 * pairs of different kinds by the letters they contain, and compare numbers only within one kind.
 * Those numbers come from numberBefore, which cuts the text at its letter and leaves the
 * conversion to leadingNumber.
 */
#include "lists/RankCompare.h"

#include <limits>

namespace kel {

namespace {

int sign(int a, int b)
{
    return a < b ? -1 : (a > b ? 1 : 0);
}

// The number before the first occurrence of the letter.
int numberBefore(QStringView text, QChar letter)
{
    // A missing letter gives index -1, raised to 0 because first() accepts no negative length; the
    // empty text then counts as 0. "12k*" is cut to "12".
    return leadingNumber(text.first(qMax<qsizetype>(0, text.indexOf(letter))));
}

} // namespace

int leadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    long long value = 0;
    // Clamping at every digit keeps the value within int, so the next multiplication by 10 cannot
    // overflow long long.
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = qMin<long long>(value * 10 + (text[i].unicode() - u'0'),
                                std::numeric_limits<int>::max());
    return int(value);
}

int CompareRanks(QStringView a, QStringView b)
{
    const bool ak = a.contains(u'k'), ad = a.contains(u'd'), ap = a.contains(u'p');
    const bool bk = b.contains(u'k'), bd = b.contains(u'd'), bp = b.contains(u'p');
    const bool aq = a.contains(u'?'), bq = b.contains(u'?');

    if ((ak && bd) || (ak && bp) || (ad && bp) || (aq && (bk || bd || bp)))
        return -1;
    if (((ak || ad || ap) && bq) || (ad && bk) || (ap && bk) || (ap && bd))
        return 1;

    // Equal kyu or dan numbers: the established rank is the stronger.
    const auto tie = [&] {
        const bool as = a.contains(u'*'), bs = b.contains(u'*');
        return as == bs ? 0 : (as ? 1 : -1);
    };
    if (ak && bk) {
        // The arguments are swapped because a smaller kyu number is stronger: "5k" against "3k"
        // gives sign(3, 5) = -1.
        const int order = sign(numberBefore(b, u'k'), numberBefore(a, u'k'));
        return order != 0 ? order : tie();
    }
    if (ad && bd) {
        const int order = sign(numberBefore(a, u'd'), numberBefore(b, u'd'));
        return order != 0 ? order : tie();
    }
    if (ap && bp)
        return sign(numberBefore(a, u'p'), numberBefore(b, u'p'));

    // Pairs that no rule above settles arrive here, such as "NR" against "5k" (-1) or "?" against
    // "?" (0).
    const bool anr = a.contains(u"NR"), bnr = b.contains(u"NR");
    return anr == bnr ? 0 : (anr ? -1 : 1);
}

int compareNumbers(QStringView a, QStringView b)
{
    return sign(leadingNumber(a), leadingNumber(b));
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
        return sign(numberBefore(a, u's'), numberBefore(b, u's'));
    if (am && bm)
        return sign(numberBefore(a, u'm'), numberBefore(b, u'm'));
    return 0;
}

int compareText(QStringView a, QStringView b)
{
    const int order = a.compare(b, Qt::CaseInsensitive);
    // QStringView::compare promises only the sign of its result, so it is folded to one step: 7
    // gives 1 - 0 = 1.
    return (order > 0) - (order < 0);
}

} // namespace kel
