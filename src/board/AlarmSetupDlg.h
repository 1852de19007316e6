#pragma once

#include "common/AlarmSettings.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;

namespace kel {

// The alarm clock setup: whether the alarm shows and how many seconds
// before the user runs out of byo-yomi time, and the same for the warning
// sounds. Numbers out of range are refused and the dialog stays open.
class AlarmSetupDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxAlarmTime = 3600;
    static constexpr int kMaxSoundTime = 60;

    // What the form holds when OK is pressed.
    struct Form
    {
        bool showAlarm = false;
        int alarmTime = 0;
        bool playSound = false;
        int soundTime = 0;
    };
    // The settings after OK: a zero time switches its part off and keeps
    // the old time; without the alarm there is no sound.
    static AlarmSettings settingsAfter(const Form& form, const AlarmSettings& current);

    explicit AlarmSetupDlg(const AlarmSettings& current, QWidget* parent = nullptr);

    AlarmSettings settings() const { return m_settings; }
    // Shows the refusal of a number out of range (a message box by default).
    void setRangeMessage(std::function<void(const QString&)> show)
    {
        m_rangeMessage = std::move(show);
    }

    void accept() override;

private:
    // The number in the edit, or nothing after telling the user what is wrong.
    std::optional<int> numberIn(QLineEdit* edit, int maximum);

    AlarmSettings m_settings;
    QCheckBox* m_pShowAlarm = nullptr;
    QLineEdit* m_pAlarmTime = nullptr;
    QCheckBox* m_pPlaySound = nullptr;
    QLineEdit* m_pSoundTime = nullptr;
    std::function<void(const QString&)> m_rangeMessage;
};

} // namespace kel
