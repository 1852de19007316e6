#include "match/MatchTerms.h"

#include <QList>

namespace kel {

namespace {

// Plenty for any field; keeps a run of digits from overflowing.
constexpr int NumberCap = 1000000;

// The leading digits of a field as a number; 0 when it starts otherwise.
int leadingDigits(QStringView field)
{
    int value = 0;
    for (const QChar c : field) {
        if (!c.isDigit())
            break;
        value = qMin(value * 10 + c.digitValue(), NumberCap);
    }
    return value;
}

void takeText(QString& into, const QList<QStringView>& fields, int index, int limit)
{
    if (index < fields.size() && fields[index] != u"?")
        into = fields[index].first(qMin(fields[index].size(), qsizetype(limit))).toString();
}

void takeNumber(int& into, const QList<QStringView>& fields, int index)
{
    if (index < fields.size() && fields[index] != u"?")
        into = leadingDigits(fields[index]);
}

} // namespace

MatchTerms withTermsText(const MatchTerms& current, QStringView text)
{
    enum Field { Opponent, Colour, Size, Time, ByoyomiTime, ByoyomiStones };
    const QList<QStringView> fields = text.trimmed().split(u' ', Qt::SkipEmptyParts);
    MatchTerms terms = current;
    takeText(terms.opponent, fields, Opponent, MatchTerms::OpponentLimit);
    takeText(terms.colour, fields, Colour, MatchTerms::ColourLimit);
    takeNumber(terms.size, fields, Size);
    takeNumber(terms.time, fields, Time);
    takeNumber(terms.byoyomiTime, fields, ByoyomiTime);
    // The proposal lines name no stones: they are those of the match command.
    if (fields.size() > ByoyomiStones)
        takeNumber(terms.byoyomiStones, fields, ByoyomiStones);
    else
        terms.byoyomiStones = MatchTerms::StandardStones;
    return terms;
}

} // namespace kel
