/*
 * Maps node numbers to groups, texts, query ranges and the stored expanded state. One table gives
 * each group's run of rank nodes, so membership follows from comparing numbers. The stored state
 * is positional, so renumbering nodes would change what a saved value means.
 */
#include "lists/WhoTree.h"

#include "lists/RankCompare.h"

#include <QCoreApplication>
#include <QStringList>

namespace kel::who {

namespace {

struct GroupRow
{
    const char* text;
    int firstRank;
    int rankCount;
    const char* range;
};

// Rows stand in the order of the Group enum and by rising firstRank; groupOf relies on both.
constexpr GroupRow Groups[GroupCount] = {
    {QT_TRANSLATE_NOOP("kel::WhoTree", "High Dan"), danNode(9), 5, "5d-9d"},
    {QT_TRANSLATE_NOOP("kel::WhoTree", "Low Dan"), danNode(4), 4, "1d-4d"},
    {QT_TRANSLATE_NOOP("kel::WhoTree", "High Kyu"), kyuNode(1), 5, "1k-5k"},
    {QT_TRANSLATE_NOOP("kel::WhoTree", "Middle Kyu"), kyuNode(6), 5, "6k-10k"},
    {QT_TRANSLATE_NOOP("kel::WhoTree", "Low Kyu"), kyuNode(11), 10, "11k-20k"},
    {QT_TRANSLATE_NOOP("kel::WhoTree", "Beginner"), kyuNode(21), 10, "21k-30k"},
    {QT_TRANSLATE_NOOP("kel::WhoTree", "Not Rated"), NotRatedNode, 2, ""},
};

} // namespace

int firstRankOf(int group)
{
    return Groups[group].firstRank;
}

int rankCountOf(int group)
{
    return Groups[group].rankCount;
}

int groupOf(int rankNode)
{
    // Node 20 (" 5k") is below 21, where Middle Kyu starts, but not below 16, so it belongs to
    // High Kyu. Nodes below 12 fall through to group 0.
    for (int g = GroupCount - 1; g > 0; --g)
        if (rankNode >= Groups[g].firstRank)
            return g;
    return 0;
}

QString nodeText(int node)
{
    if (isGroup(node))
        return QCoreApplication::translate("kel::WhoTree", Groups[node].text);
    if (node == NotRatedNode)
        return QStringLiteral(" NR");
    if (node == GuestNode)
        return QStringLiteral("GST");
    // FirstKyu is 16, so node 7 gives 16 - 7, " 9d", and node 25 gives 25 - 16 + 1, "10k".
    if (node < FirstKyu)
        return QString::asprintf("%2dd", FirstKyu - node);
    return QString::asprintf("%2dk", node - FirstKyu + 1);
}

QString queryRange(int node)
{
    if (isGroup(node))
        return QLatin1String(Groups[node].range);
    if (node >= FirstDan && node < FirstKyu)
        return QString::asprintf("%1dd", FirstKyu - node);
    if (node >= FirstKyu && node < NotRatedNode)
        return QString::asprintf("%2dk", node - FirstKyu + 1);
    return {};
}

ExpandedNodes expandedFromProfile(QStringView value)
{
    ExpandedNodes expanded{};
    for (int node = 0; node < NodeCount; ++node) {
        const qsizetype at = qsizetype{2} * node;
        if (at >= value.size())
            break;
        // The last flag has no blank after it, so the pair at offset 94 can be a single character;
        // qMin keeps first() within the text.
        expanded[node] =
            leadingNumber(value.sliced(at).first(qMin<qsizetype>(2, value.size() - at))) > 0;
    }
    return expanded;
}

QString expandedToProfile(const ExpandedNodes& expanded)
{
    QStringList values;
    for (bool open : expanded)
        values.append(open ? QStringLiteral("1") : QStringLiteral("0"));
    return values.join(QLatin1Char(' '));
}

} // namespace kel::who
