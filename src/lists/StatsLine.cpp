/*
 * Sorts each line of a statistics reply into a field by its prefix, with tables instead of a chain
 * of tests. applyStatsLine() trims the line, looks for a rule, and stores either the value or the
 * whole line through the rule's member pointer. A new kind of line needs a new table entry, and a
 * new field must also join operator==.
 */
#include "lists/StatsLine.h"

#include "server/InfoLineText.h"

#include <initializer_list>

namespace kel {

namespace {

// Where a line's text goes: the value after the colon, or the whole line;
// the idle time stands for the whole status, so it also clears the game line
// an earlier reply may have left.
enum class Take { Value, WholeLine, WholeStatus };

struct Rule
{
    const char16_t* prefix;
    QString StatsFields::*field; // null: the line is known and nothing is kept
    Take take;
};

constexpr Take V = Take::Value;
constexpr Take W = Take::WholeLine;
constexpr Take S = Take::WholeStatus;

// The extended layout's own lines, tried before the basic ones.
const std::initializer_list<Rule> ExtendedRules = {
    {u"Rank Info: ", &StatsFields::rankInfo, V},
    {u"Full Name: ", &StatsFields::fullName, V},
    {u"Games as B: ", &StatsFields::gamesLine, W},
};

const std::initializer_list<Rule> BasicRules = {
    {u"Player: ", &StatsFields::player, V},
    {u"Game: ", nullptr, V},
    {u"Language: ", nullptr, V},
    {u"Rating: ", &StatsFields::rating, V},
    {u"Rated Games: ", &StatsFields::ratedGames, V},
    {u"Rank: ", &StatsFields::rank, V},
    {u"Wins: ", &StatsFields::wins, V},
    {u"Losses: ", &StatsFields::losses, V},
    {u"Idle Time: ", &StatsFields::statusA, S},
    {u"Playing in game: ", &StatsFields::statusB, W},
    {u"Observing game: ", &StatsFields::statusB, W},
    {u"Last Access(GMT): ", &StatsFields::statusA, W},
    {u"Last Access(local): ", &StatsFields::statusB, W},
    {u"Address: ", &StatsFields::address, V},
    {u"IP addr: ", &StatsFields::address, V},
    {u"Reg date: ", &StatsFields::regDate, V},
    {u"Info: ", &StatsFields::info, V},
    {u"Defaults (help defs): ", nullptr, V},
};

// The first rule whose prefix fits wins, and case counts. The pointer returned leads into the
// table, which lives as long as the program, so the caller may keep using it.
const Rule* findRule(const std::initializer_list<Rule>& rules, QStringView line)
{
    for (const Rule& rule : rules) {
        if (line.startsWith(QStringView(rule.prefix)))
            return &rule;
    }
    return nullptr;
}

// Narrows the view without copying; blanks at the start stay, as the prefixes are compared from
// the first character.
QStringView trimmedRight(QStringView text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

} // namespace

bool StatsFields::operator==(const StatsFields& other) const
{
    // A field left out here would let two different players' data compare as equal.
    return player == other.player && rating == other.rating && ratedGames == other.ratedGames &&
           rank == other.rank && wins == other.wins && losses == other.losses &&
           statusA == other.statusA && statusB == other.statusB && address == other.address &&
           regDate == other.regDate && info == other.info && rankInfo == other.rankInfo &&
           gamesLine == other.gamesLine && fullName == other.fullName;
}

StatsLineUse applyStatsLine(StatsLayout layout, QStringView line, StatsFields& fields)
{
    line = trimmedRight(line);
    // In the basic layout the extended lines find no rule, so "Full Name: Ann" is Unknown there
    // and Stored in the extended one.
    const Rule* rule = layout == StatsLayout::Extended ? findRule(ExtendedRules, line) : nullptr;
    if (!rule)
        rule = findRule(BasicRules, line);
    if (!rule)
        return StatsLineUse::Unknown;
    if (!rule->field)
        return StatsLineUse::Skipped;
    // toString() makes a copy, so the fields do not depend on the line's buffer afterwards.
    fields.*rule->field =
        (rule->take == Take::Value ? infotext::valueAfterColon(line) : line).toString();
    // After "Playing in game: 12" has filled statusB, an "Idle Time: 5s" line sets statusA and
    // empties statusB. A game line that follows the idle line fills it again.
    if (rule->take == Take::WholeStatus)
        fields.statusB.clear();
    return StatsLineUse::Stored;
}

} // namespace kel
