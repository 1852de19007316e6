// The alarm of the user's own game: the clock face, the alarm dialog coming
// and going with the byo-yomi time, its sounds, and the setup dialog.
#include "board/AlarmDlg.h"
#include "board/AlarmSetupDlg.h"
#include "board/ClockFace.h"
#include "common/BoardKind.h"

#include "BoardWindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace kel;
using test::BoardWindow;

TEST(ClockFace, HandsStandAsFarBeforeTwelveAsTimeIsLeft)
{
    using Hands = ClockFace::Hands;
    // The second hand comes first in the pair. With 61 seconds left the face reads 11:58:59, hence
    // {59, 58}; with 300 it reads 11:55:00. At 0 the minute hand stays on 59 instead of moving up
    // to twelve.
    EXPECT_EQ(ClockFace::handsFor(30), (Hands{30, 59}));
    EXPECT_EQ(ClockFace::handsFor(1), (Hands{59, 59}));
    EXPECT_EQ(ClockFace::handsFor(0), (Hands{0, 59}));
    EXPECT_EQ(ClockFace::handsFor(61), (Hands{59, 58}));
    EXPECT_EQ(ClockFace::handsFor(300), (Hands{0, 55}));
    EXPECT_EQ(ClockFace::handsFor(3600), (Hands{0, 0}));
    // Past the end the hands go round again.
    EXPECT_EQ(ClockFace::handsFor(-30), (Hands{30, 59}));
}

TEST(ClockFace, FollowsTheTimeOnceASecond)
{
    int left = 30;
    // The face keeps the function and asks it for the time, so changing the local variable is
    // enough. With 25 seconds left the second hand belongs at 60 - 25 = 35; the wait below runs
    // the event loop until the face has caught up.
    ClockFace face([&left] { return left; });
    EXPECT_EQ(face.hands().second, 30);
    left = 25;
    EXPECT_TRUE(QTest::qWaitFor([&face] { return face.hands().second == 35; }, 5000));
}

namespace {

// The user (alice) plays White in byo-yomi with the alarm at 30 seconds and
// the sound at 10.
void byoYomi(BoardWindow& t, int seconds)
{
    // The alarm settings are in place before the header line arrives, so the first tick is already
    // judged by them.
    t.host.setAlarm(AlarmSettings{true, 30, true, 10});
    t.model.takeGame(7);
    t.model.applyGameLine(QStringLiteral("I: alice (0 %1 5) vs bob (0 600 -1)").arg(seconds));
    // A failed ASSERT in a helper leaves the helper and not the test that called it; the failure
    // is still recorded.
    ASSERT_EQ(t.model.myColour(), kWhite);
}

// Looks the dialog up afresh on each call, so a deleted alarm gives null and not a stale pointer.
AlarmDlg* alarmOf(BoardWindow& t)
{
    return t.window.findChild<AlarmDlg*>();
}

} // namespace

TEST(Alarm, ShowsInByoYomiAndPlaysItsSounds)
{
    BoardWindow t;
    t.window.activateWindow();
    // The alarm becomes visible only while the board's window is active, so the test cannot go on
    // before the window system has granted that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.window));
    byoYomi(t, 32);
    // Drops whatever the set-up played, so that the lists compared below hold the sounds of the
    // countdown alone.
    t.sound.played.clear();

    // From 32 to 31 seconds, still above the limit of 30: no dialog is even created.
    t.model.tickClock(kWhite);
    EXPECT_EQ(alarmOf(t), nullptr);
    t.model.tickClock(kWhite); // 30 seconds
    ASSERT_NE(alarmOf(t), nullptr);
    EXPECT_TRUE(alarmOf(t)->isVisible());
    EXPECT_EQ(alarmOf(t)->windowTitle(), QStringLiteral("Kelvara Alarm Clock"));
    EXPECT_EQ(alarmOf(t)->face()->hands(), ClockFace::handsFor(30));
    EXPECT_TRUE(t.sound.played.isEmpty());

    // Runs from 30 down to 2 seconds. The sounds start with the sound limit of 10, not with the
    // dialog, and the closing Alarm comes before the time is up.
    while (t.model.whiteTime() > 2)
        t.model.tickClock(kWhite);
    EXPECT_EQ(t.sound.played, (QList<Sound>{Sound::Bell, Sound::Bell, Sound::Bell, Sound::Bell, Sound::Bell,
                                            Sound::Bell, Sound::Alarm}));

    // A header with the time of a new period takes the alarm away.
    t.lines({"I: alice (0 60 4) vs bob (0 600 -1)"});
    // The dialog is removed by a deferred delete, which a plain function call does not carry out;
    // without this line the lookup would still find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(alarmOf(t), nullptr);
}

TEST(Alarm, WaitsWhileTheProgramIsNotInFront)
{
    BoardWindow t;
    QWidget other;
    other.show();
    // A second window takes the activation, so the board's window is open but not in front.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    byoYomi(t, 31);
    // Reaches 30 seconds: the dialog is created at the limit but held back hidden.
    t.model.tickClock(kWhite);
    ASSERT_NE(alarmOf(t), nullptr);
    EXPECT_FALSE(alarmOf(t)->isVisible());

    t.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t.window));
    // It takes a tick after the activation for the waiting dialog to be shown.
    t.model.tickClock(kWhite);
    EXPECT_TRUE(alarmOf(t)->isVisible());
}

TEST(Alarm, NeverOnAnObservedGame)
{
    BoardWindow t;
    t.host.setAlarm(AlarmSettings{true, 30, true, 10});
    // The user is neither of the two players, which makes the game an observed one.
    t.host.record().m_strUserId = QStringLiteral("carol");
    t.model.takeGame(7);
    t.lines({"I: alice (0 20 5) vs bob (0 20 5)"});
    // Both clocks start at 20, under the alarm limit, and run to 0, so they pass the sound limit
    // of 10 as well. Neither side may raise the alarm.
    for (int i = 0; i < 20; ++i) {
        t.model.tickClock(kWhite);
        t.model.tickClock(kBlack);
    }
    EXPECT_EQ(alarmOf(t), nullptr);
    EXPECT_FALSE(t.sound.played.contains(Sound::Bell));
}

namespace {

// One filling-in of the form. The times are text as typed, so that a case can hold something that
// is no number; the name becomes the end of the test's name.
struct SetupCase
{
    const char* name;
    bool showAlarm;
    const char* alarmTime;
    bool playSound;
    const char* soundTime;
    bool accepted;
    AlarmSettings result; // after OK, from {false, 20, false, 7}
    const char* refusal;
};

class AlarmSetup : public testing::TestWithParam<SetupCase>
{};

// Argument-dependent lookup from inside gtest does not reach this anonymous namespace, so the
// tests write == themselves and pass the outcome to EXPECT_TRUE.
bool operator==(const AlarmSettings& a, const AlarmSettings& b)
{
    return a.autoAlert == b.autoAlert && a.autoAlertTime == b.autoAlertTime && a.alertSound == b.alertSound &&
           a.alertSoundTime == b.alertSoundTime;
}

} // namespace

TEST_P(AlarmSetup, OkTakesTheValuesWithinTheirRanges)
{
    const SetupCase& c = GetParam();
    const AlarmSettings before{false, 20, false, 7};
    AlarmSetupDlg dialog(before);
    QStringList refusals;
    // Collects the refusals instead of showing a message, so no modal box can stop the test.
    dialog.setRangeMessage([&refusals](const QString& text) { refusals.append(text); });
    dialog.show();
    // The alarm box is set before the sound box because clearing the alarm also clears the sound.
    // In the noAlarm case the sound is thus ticked again afterwards, and OK must still switch it
    // off.
    dialog.findChild<QCheckBox*>(QStringLiteral("showAlarm"))->setChecked(c.showAlarm);
    dialog.findChild<QLineEdit*>(QStringLiteral("alarmTime"))->setText(QLatin1String(c.alarmTime));
    dialog.findChild<QCheckBox*>(QStringLiteral("playSound"))->setChecked(c.playSound);
    dialog.findChild<QLineEdit*>(QStringLiteral("soundTime"))->setText(QLatin1String(c.soundTime));

    dialog.accept();
    EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
    // A refused form stays open for correction.
    EXPECT_EQ(dialog.isVisible(), !c.accepted);
    if (c.accepted) {
        EXPECT_TRUE(refusals.isEmpty());
        EXPECT_TRUE(dialog.settings() == c.result);
    } else {
        EXPECT_EQ(refusals, QStringList{QLatin1String(c.refusal)});
        // One bad field holds back the whole form: nothing of the valid one is taken over.
        EXPECT_TRUE(dialog.settings() == before);
    }
}

// Both upper limits are allowed values, and one more is refused. An unticked part keeps its old
// number whatever its field says: alarmOnly has "10" typed for the sound but stays at 7. Switching
// the alarm off, by its box or by a zero, takes the sound with it and leaves 20 and 7 as they
// were.
INSTANTIATE_TEST_SUITE_P(
    Forms, AlarmSetup,
    testing::Values(
        SetupCase{"both", true, "30", true, "10", true, {true, 30, true, 10}, ""},
        SetupCase{"limits", true, "3600", true, "60", true, {true, 3600, true, 60}, ""},
        SetupCase{"alarmOnly", true, "45", false, "10", true, {true, 45, false, 7}, ""},
        // A zero time switches its part off and keeps the old number.
        SetupCase{"zeroAlarm", true, "0", true, "10", true, {false, 20, false, 7}, ""},
        SetupCase{"zeroSound", true, "30", true, "0", true, {true, 30, false, 7}, ""},
        SetupCase{"noAlarm", false, "30", true, "10", true, {false, 20, false, 7}, ""},
        SetupCase{"alarmTooLong", true, "3601", true, "10", false, {}, "Please enter an integer between 0 and 3600."},
        SetupCase{"soundTooLong", true, "30", true, "61", false, {}, "Please enter an integer between 0 and 60."},
        SetupCase{"negative", true, "-1", true, "10", false, {}, "Please enter an integer between 0 and 3600."},
        SetupCase{"notANumber", true, "soon", true, "10", false, {}, "Please enter an integer."}),
    [](const testing::TestParamInfo<SetupCase>& param) { return std::string(param.param.name); });

TEST(AlarmSetupDlg, ClearingTheAlarmClearsTheSound)
{
    AlarmSetupDlg dialog(AlarmSettings{true, 30, true, 10});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kelvara Alarm Clock Setup"));
    auto* sound = dialog.findChild<QCheckBox*>(QStringLiteral("playSound"));
    ASSERT_TRUE(sound->isChecked());
    dialog.findChild<QCheckBox*>(QStringLiteral("showAlarm"))->setChecked(false);
    EXPECT_FALSE(sound->isChecked());
}

TEST(AlarmSetupDlg, CancelChangesNothing)
{
    const AlarmSettings before{true, 30, true, 10};
    AlarmSetupDlg dialog(before);
    dialog.findChild<QLineEdit*>(QStringLiteral("alarmTime"))->setText(QStringLiteral("99"));
    // The edited 99 is still in the field when the dialog closes, but the settings are taken over
    // on OK alone.
    dialog.reject();
    EXPECT_TRUE(dialog.settings() == before);
}
