#include "server/RankRange.h"

namespace kel {

namespace {

// The first character as a digit, -1 when it is none.
int leadingDigit(const QString& word)
{
    const QChar c = word.front();
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1;
}

} // namespace

QString rankRange(const QString& rating)
{
    if (rating.isEmpty() || rating == u"NR")
        return rating;
    if (rating == u"1d")
        return QStringLiteral("2d-1k");
    if (rating == u"1k")
        return QStringLiteral("1d-2k");

    const int n = leadingDigit(rating);
    if (rating.endsWith(u'd')) {
        if (n >= 4)
            return QStringLiteral("9d-3d");
        // A range must not reach below 1d: "0d" or "1xd" are no ranks.
        if (n == 2 || n == 3)
            return QStringLiteral("%1d-%2d").arg(n + 1).arg(n - 1);
        return rating;
    }
    if (rating.endsWith(u'k')) {
        if (rating == u"10k")
            return QStringLiteral("9k-11k");
        if (rating == u"11k")
            return QStringLiteral("10k-12k");
        if (rating.size() == 2 && n >= 2)
            return QStringLiteral("%1k-%2k").arg(n - 1).arg(n + 1);
        if ((rating.size() == 3 && n == 1) || rating == u"20k")
            return QStringLiteral("11k-20k");
        if (rating.size() == 3 && (n == 2 || n == 3))
            return QStringLiteral("21k-30k");
    }
    return rating;
}

} // namespace kel
