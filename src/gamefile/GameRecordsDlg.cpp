/*
 * Fills the dialog's fields from the given settings and works on those fields until OK is pressed.
 * fromFields turns them into settings for browse, openFolder and accept, so each sees what is
 * typed at that moment. After construction m_settings changes only in accept, once makeFolder has
 * succeeded; after a cancel, settings() still returns what the dialog was opened with.
 */
#include "gamefile/GameRecordsDlg.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace kel {

GameRecordsDlg::GameRecordsDlg(const GameRecordSettings& current, QWidget* parent)
    : QDialog(parent), m_settings(current)
{
    setWindowTitle(tr("Game Records"));

    m_pKeepOwn = new QCheckBox(tr("Keep my own games, on the server and local"), this);
    m_pKeepOwn->setObjectName(QStringLiteral("keepOwnGames"));
    m_pKeepOwn->setChecked(current.keepOwnGames);
    m_pKeepObserved = new QCheckBox(tr("Keep the games I observe"), this);
    m_pKeepObserved->setObjectName(QStringLiteral("keepObservedGames"));
    m_pKeepObserved->setChecked(current.keepObservedGames);
    auto* note = new QLabel(tr("A game is written as an SGF file when it ends, one file for "
                               "each game."),
                            this);
    note->setWordWrap(true);

    // The stored text goes in, not the effective folder; otherwise OK would save the default path
    // as if it had been chosen.
    m_pFolder = new QLineEdit(current.folder, this);
    m_pFolder->setObjectName(QStringLiteral("folder"));
    m_pFolder->setPlaceholderText(QDir::toNativeSeparators(GameArchive::defaultFolder()));
    m_pFolder->setMinimumWidth(320);
    auto* browse = new QPushButton(tr("&Browse..."), this);
    browse->setObjectName(QStringLiteral("browse"));
    connect(browse, &QPushButton::clicked, this, &GameRecordsDlg::browse);
    auto* folderLabel = new QLabel(tr("&Folder:"), this);
    folderLabel->setBuddy(m_pFolder);

    auto* open = new QPushButton(tr("&Open Folder"), this);
    open->setObjectName(QStringLiteral("openFolder"));
    connect(open, &QPushButton::clicked, this, &GameRecordsDlg::openFolder);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK runs the override below, which may refuse to close the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &GameRecordsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &GameRecordsDlg::reject);

    auto* folderRow = new QGridLayout;
    folderRow->addWidget(folderLabel, 0, 0);
    folderRow->addWidget(m_pFolder, 0, 1);
    folderRow->addWidget(browse, 0, 2);
    folderRow->addWidget(open, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pKeepOwn);
    layout->addWidget(m_pKeepObserved);
    layout->addWidget(note);
    layout->addSpacing(6);
    layout->addLayout(folderRow);
    layout->addSpacing(6);
    layout->addWidget(buttons);

    // Both functions get a default here, because calling an empty std::function would throw.
    m_openFolder = [](const QString& folder) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    };
    m_message = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };
}

GameRecordSettings GameRecordsDlg::fromFields() const
{
    // Blanks around the path are cut, so a field of spaces counts as empty and means the default
    // folder. Separators return to Qt's form, the reverse of what browse puts in.
    return {m_pKeepOwn->isChecked(), m_pKeepObserved->isChecked(),
            QDir::fromNativeSeparators(m_pFolder->text().trimmed())};
}

bool GameRecordsDlg::makeFolder()
{
    const QString folder = fromFields().effectiveFolder();
    // mkpath also succeeds when the folder is already there.
    if (QDir().mkpath(folder))
        return true;
    m_message(tr("Kelvara cannot make the folder %1. Choose another one.")
                  .arg(QDir::toNativeSeparators(folder)));
    return false;
}

void GameRecordsDlg::browse()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Folder of the Game Records"),
                                                             fromFields().effectiveFolder());
    // A cancelled choice comes back empty and must not clear the field.
    if (!chosen.isEmpty())
        m_pFolder->setText(QDir::toNativeSeparators(chosen));
}

void GameRecordsDlg::openFolder()
{
    // The folder is made first so that there is something to show; it stays even if the dialog is
    // then cancelled.
    if (makeFolder())
        m_openFolder(fromFields().effectiveFolder());
}

void GameRecordsDlg::accept()
{
    if (!makeFolder())
        return;
    // Set before QDialog::accept, which emits accepted, so a handler of that signal already reads
    // the new values.
    m_settings = fromFields();
    QDialog::accept();
}

} // namespace kel
