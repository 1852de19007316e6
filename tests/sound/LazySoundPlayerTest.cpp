// The program's sound player: nothing is loaded before the first sound, the
// module is found where the build puts it, and a missing module means
// silence with one warning.
#include "sound/LazySoundPlayer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

using namespace kel;

namespace {

// The player's own warnings; the sound back end may add its own about a
// missing sound server.
QStringList g_warnings;

void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("Sounds are off:")))
        g_warnings.append(message);
}

// Collects the player's warnings given while it lives.
struct WarningCatcher
{
    WarningCatcher()
    {
        g_warnings.clear();
        m_previous = qInstallMessageHandler(keepWarnings);
    }
    ~WarningCatcher() { qInstallMessageHandler(m_previous); }
    QtMessageHandler m_previous;
};

} // namespace

TEST(LazySoundPlayer, LoadsTheModuleOnTheFirstSoundOrWhenPrepared)
{
    LazySoundPlayer player({QStringLiteral(KELVARA_SOUND_MODULE_DIR)});
    EXPECT_FALSE(player.isLoaded());
    player.play(Sound::StonePlaced);
    EXPECT_TRUE(player.isLoaded());
    player.play(Sound::Alarm);
    EXPECT_TRUE(player.isLoaded());

    LazySoundPlayer prepared({QStringLiteral(KELVARA_SOUND_MODULE_DIR)});
    prepared.prepare();
    EXPECT_TRUE(prepared.isLoaded());
    prepared.play(Sound::Bell);
}

TEST(LazySoundPlayer, WithoutTheModuleItStaysSilentAndSaysSoOnce)
{
    QTemporaryDir empty;
    const WarningCatcher catcher;
    LazySoundPlayer player({empty.path(), empty.path() + QStringLiteral("/missing")});
    for (int round = 0; round < 3; ++round)
        player.play(Sound::Bell);
    EXPECT_FALSE(player.isLoaded());
    ASSERT_EQ(g_warnings.size(), 1);
    EXPECT_TRUE(g_warnings.front().contains(LazySoundPlayer::moduleFileName()));
}

TEST(LazySoundPlayer, AFileThatIsNoModuleIsPassedOverWithItsReason)
{
    QTemporaryDir broken;
    QFile fake(broken.filePath(LazySoundPlayer::moduleFileName()));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("not a shared library");
    fake.close();
    const WarningCatcher catcher;
    // The broken copy comes first; the real module behind it still loads.
    LazySoundPlayer player({broken.path(), QStringLiteral(KELVARA_SOUND_MODULE_DIR)});
    player.play(Sound::Error);
    EXPECT_TRUE(player.isLoaded());
    EXPECT_TRUE(g_warnings.isEmpty());

    LazySoundPlayer brokenOnly({broken.path()});
    brokenOnly.play(Sound::Error);
    EXPECT_FALSE(brokenOnly.isLoaded());
    ASSERT_EQ(g_warnings.size(), 1);
    EXPECT_TRUE(g_warnings.front().contains(broken.path()));
}
