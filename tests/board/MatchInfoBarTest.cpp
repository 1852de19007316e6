// The match information bar: its four fields, its width from the profile
// and dragged at its right edge.
#include "board/MatchInfoBar.h"

#include "ViewFixture.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace kel;

namespace {
namespace d = kel::settings::defaults;

// Finds the inner widget by its object name; findChild gives null when no child has that name. The
// mouse events in these tests go to this widget, so their positions are in its coordinates.
QWidget* fieldsOf(CMatchInfoBar& bar)
{
    return bar.findChild<QWidget*>(QStringLiteral("matchInfoFields"));
}
} // namespace

TEST(MatchInfoBar, FourFieldsStartingAsAnEmptyBoard)
{
    test::MemoryProfile profile;
    CMatchInfoBar bar(profile);
    EXPECT_EQ(bar.barWidth(), 350);
    EXPECT_EQ(fieldsOf(bar)->height(), CMatchInfoBar::kHeight);
    EXPECT_EQ(bar.field(MatchInfoField::Handicap), QStringLiteral("0"));
    EXPECT_EQ(bar.field(MatchInfoField::Komi), QStringLiteral("0.5"));
    EXPECT_EQ(bar.field(MatchInfoField::WhiteDead), QStringLiteral("0"));
    EXPECT_EQ(bar.field(MatchInfoField::BlackDead), QStringLiteral("0"));

    bar.setField(MatchInfoField::Komi, QStringLiteral("6.5"));
    bar.setField(MatchInfoField::BlackDead, QStringLiteral("12"));
    EXPECT_EQ(bar.findChild<QLineEdit*>(QStringLiteral("komi"))->text(), QStringLiteral("6.5"));
    EXPECT_TRUE(bar.findChild<QLineEdit*>(QStringLiteral("blackDead"))->isReadOnly());

    // The fields sit where the bar's layout puts them.
    const MatchInfoLayout layout = layoutMatchInfoBar({350, CMatchInfoBar::kHeight}, GripperStyle::None);
    EXPECT_EQ(bar.findChild<QLineEdit*>(QStringLiteral("whiteDead"))->geometry(), layout.fields[2]);
    bar.setGripperStyle(GripperStyle::DoubleBar);
    // A new gripper style has to lay out the fields at once: no event loop runs between the call
    // and this check.
    EXPECT_EQ(bar.findChild<QLineEdit*>(QStringLiteral("handicap"))->geometry().x(), 25 + 26 + 5);

    bar.clearFields();
    EXPECT_EQ(bar.field(MatchInfoField::Komi), QStringLiteral("0.5"));
}

TEST(MatchInfoBar, WidthFromTheProfileDraggedAndSaved)
{
    test::MemoryProfile profile;
    // The bar takes its width from the profile while it is built, so the value must be written
    // before the constructor runs.
    profile.write(d::MatchInfobarWidth, 400);
    CMatchInfoBar bar(profile);
    EXPECT_EQ(bar.barWidth(), 400);
    bar.setBarWidth(30);
    EXPECT_EQ(bar.barWidth(), 400) << "30 pixels or less are ignored";

    QWidget* fields = fieldsOf(bar);
    bar.show();
    // Created after the calls above, so the spy counts just the signals of the drag.
    QSignalSpy widths(&bar, &CMatchInfoBar::widthChanged);
    // The press is 3 pixels inside the right edge of a 400 pixel bar, and that offset is kept: 400
    // + (447 - 397) gives 450, not 447. The move in between must not add a signal of its own.
    QTest::mousePress(fields, Qt::LeftButton, Qt::NoModifier, QPoint(397, 17));
    QTest::mouseMove(fields, QPoint(420, 17));
    QTest::mouseRelease(fields, Qt::LeftButton, Qt::NoModifier, QPoint(447, 17));
    ASSERT_EQ(widths.size(), 1);
    EXPECT_EQ(widths[0][0].toInt(), 450);
    EXPECT_EQ(bar.barWidth(), 450);

    // Too narrow: the drag is ignored.
    QTest::mousePress(fields, Qt::LeftButton, Qt::NoModifier, QPoint(447, 17));
    // The width would become 450 + (10 - 447) = 13, below the limit of 30, so the old width stays.
    QTest::mouseRelease(fields, Qt::LeftButton, Qt::NoModifier, QPoint(10, 17));
    EXPECT_EQ(bar.barWidth(), 450);
    // A press away from the edge starts no drag.
    QTest::mousePress(fields, Qt::LeftButton, Qt::NoModifier, QPoint(200, 17));
    // Taken as a drag, this would add 60 pixels and give 510.
    QTest::mouseRelease(fields, Qt::LeftButton, Qt::NoModifier, QPoint(260, 17));
    EXPECT_EQ(bar.barWidth(), 450);

    bar.saveWidth();
    EXPECT_EQ(profile.value(d::MatchInfobarWidth).toInt(), 450);
}
