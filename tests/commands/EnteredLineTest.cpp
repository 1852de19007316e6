#include "commands/EnteredLine.h"

#include <gtest/gtest.h>

namespace {

TEST(EnteredLine, CaretRuleDecidesTheLineBreakAndTheCommandIsTrimmed)
{
    const QString long120 = QString(60, u'a') + QString(60, u'b');
    const struct
    {
        QString line;
        int caret;
        int length;
        QString command;
        bool insertBreak;
    } rows[] = {
        // The last line, caret after it or on its last character.
        {QStringLiteral("who"), 3, 3, QStringLiteral("who"), true},
        {QStringLiteral("who"), 2, 3, QStringLiteral("who"), true},
        // Further inside the last line, or on an earlier line: sent again, pane unchanged.
        {QStringLiteral("who"), 1, 3, QStringLiteral("who"), false},
        {QStringLiteral("who"), 3, 12, QStringLiteral("who"), false},
        // Blank lines send nothing and get no break.
        {QString(), 4, 4, QString(), false},
        {QStringLiteral("   \t"), 8, 8, QString(), false},
        {QStringLiteral("  tell bob hi  "), 15, 15, QStringLiteral("tell bob hi"), true},
        // Only the first 97 characters count.
        {long120, 120, 120, long120.left(97), true},
        {QString(95, u'x') + QStringLiteral("   yz"), 100, 100, QString(95, u'x'), true},
    };
    for (const auto& row : rows) {
        const kel::EnteredLine entered = kel::takeEnteredLine(row.line, row.caret, row.length);
        EXPECT_EQ(entered.command, row.command) << row.line.toStdString();
        EXPECT_EQ(entered.insertBreak, row.insertBreak) << row.line.toStdString();
    }
}

} // namespace
