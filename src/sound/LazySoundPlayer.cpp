/*
 * Forwards sounds to a player created by a plugin, which is looked for in the module folders on
 * the first play() or prepare(). Both go through player(), which makes a single attempt, keeps its
 * result and returns the same pointer from then on. A null pointer means silence, so play() checks
 * it before forwarding.
 */
#include "sound/LazySoundPlayer.h"

#include "sound/SoundModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QtDebug>

namespace kel {

QString LazySoundPlayer::moduleFileName()
{
    return QStringLiteral(KELVARA_SOUND_MODULE_FILE);
}

QStringList LazySoundPlayer::defaultModuleFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder,
            QDir(programFolder).filePath(QStringLiteral("../" KELVARA_SOUND_MODULE_INSTALL_DIR))};
}

LazySoundPlayer::LazySoundPlayer(QStringList moduleFolders)
    : m_moduleFolders(std::move(moduleFolders))
{
}

// The module stays loaded: the player's code must outlive the player.
LazySoundPlayer::~LazySoundPlayer() = default;

void LazySoundPlayer::play(Sound sound)
{
    if (SoundPlayer* loaded = player())
        loaded->play(sound);
}

void LazySoundPlayer::prepare()
{
    player();
}

bool LazySoundPlayer::isLoaded() const
{
    return m_pPlayer != nullptr;
}

SoundPlayer* LazySoundPlayer::player()
{
    if (!m_bLoadTried) {
        // A null player cannot tell "failed" from "not tried", hence the flag; without it each
        // sound would search and warn again.
        m_bLoadTried = true;
        m_pPlayer = loadPlayer();
    }
    return m_pPlayer.get();
}

std::unique_ptr<SoundPlayer> LazySoundPlayer::loadPlayer() const
{
    QStringList problems;
    for (const QString& folder : m_moduleFolders) {
        const QFileInfo file(QDir(folder).filePath(moduleFileName()));
        if (!file.isFile())
            continue;
        // The destructor of QPluginLoader does not unload the library, so a local loader is
        // enough.
        QPluginLoader loader(file.absoluteFilePath());
        if (auto* module = qobject_cast<SoundModule*>(loader.instance()))
            return module->createPlayer();
        // Also reached when the file loads but its root object is no SoundModule; the next folder
        // is then tried.
        problems.append(loader.errorString());
    }
    if (problems.isEmpty())
        problems.append(QStringLiteral("%1 is in none of %2")
                            .arg(moduleFileName(), m_moduleFolders.join(QStringLiteral(", "))));
    qWarning().noquote() << "Sounds are off:" << problems.join(QStringLiteral("; "));
    return nullptr;
}

} // namespace kel
