#include "app/MainFrame.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

TEST(MainFrame, OpensWithProductTitleAndClosesCleanly)
{
    CMainFrame frame;
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Kelvara"));
    EXPECT_TRUE(frame.close());
    EXPECT_FALSE(frame.isVisible());
}
