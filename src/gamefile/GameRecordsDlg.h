#pragma once

#include "gamefile/GameArchive.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;

namespace kel {

// Option → "Game Records...": whether the user's own games and the
// observed ones are kept as files when they end, and the folder they go to
// (left empty: the default folder, which the field shows greyed). "Open
// Folder" shows that folder with the desktop's file manager. A folder that
// cannot be made is refused with a message and the dialog stays open.
class GameRecordsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit GameRecordsDlg(const GameRecordSettings& current, QWidget* parent = nullptr);

    GameRecordSettings settings() const { return m_settings; }

    // How a folder is shown (default: the desktop's handler for it) and how
    // a refusal is told (default: a warning box).
    void setFolderOpener(std::function<void(const QString& folder)> open)
    {
        m_openFolder = std::move(open);
    }
    void setMessage(std::function<void(const QString&)> show) { m_message = std::move(show); }

    void accept() override;

private:
    GameRecordSettings fromFields() const;
    // Makes the folder of the fields when it is missing; false (told) when it cannot be.
    bool makeFolder();
    void browse();
    void openFolder();

    GameRecordSettings m_settings;
    QCheckBox* m_pKeepOwn = nullptr;
    QCheckBox* m_pKeepObserved = nullptr;
    QLineEdit* m_pFolder = nullptr;
    std::function<void(const QString&)> m_openFolder;
    std::function<void(const QString&)> m_message;
};

} // namespace kel
