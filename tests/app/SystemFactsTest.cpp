/*
 * Checks the wording and rounding of the memory and disk lines on fixed numbers, then that the
 * real machine gives plausible answers.
 */
#include "app/SystemFacts.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(SystemFacts, AboutBoxLinesInMebibytes)
{
    // The 5 spare bytes are dropped: whole mebibytes count, 16 * 1024 = 16384.
    EXPECT_EQ(kel::physicalMemoryLine(quint64(16) * 1024 * 1024 * 1024 + 5),
              QStringLiteral("Physical Memory: 16384 MB"));
    // One byte short of 1536 MB reads 1535, so the division rounds down.
    EXPECT_EQ(kel::localDriveLine(kel::FreeSpace{quint64(1536) * 1024 * 1024 - 1, QStringLiteral("/work")}),
              QStringLiteral("Local Drive: 1535 MB Free on /work"));
    EXPECT_EQ(kel::localDriveLine(std::nullopt), QStringLiteral("Local Drive: Unavailable"));
}

TEST(SystemFacts, ThisMachineAnswersAndAMissingFolderDoesNot)
{
    ASSERT_TRUE(kel::physicalMemory().has_value());
    EXPECT_GT(*kel::physicalMemory(), quint64(64) * 1024 * 1024);
    const auto here = kel::freeSpaceOf(QDir::currentPath());
    ASSERT_TRUE(here.has_value());
    EXPECT_FALSE(here->mountPoint.isEmpty());
    EXPECT_FALSE(kel::freeSpaceOf(QStringLiteral("/no/such/folder/anywhere")).has_value());
}
