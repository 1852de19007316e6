/*
 * Shows the alarm settings in a form and turns it into new settings on OK. accept reads both
 * numbers through numberIn and passes the form to settingsAfter, which holds the rules and touches
 * no widget. The result waits in m_settings until the caller fetches it with settings().
 */
#include "board/AlarmSetupDlg.h"

#include "board/IntegerField.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

namespace kel {

// Works on a copy of current, so a value that no branch sets survives. With a stored alarm time of
// 30, a ticked alarm and an entered 0 give alarm and sound off, but the time is still 30.
AlarmSettings AlarmSetupDlg::settingsAfter(const Form& form, const AlarmSettings& current)
{
    AlarmSettings settings = current;
    settings.autoAlert = form.showAlarm;
    // Returns before either time is taken over, so numbers entered with the alarm off are dropped.
    if (!form.showAlarm) {
        settings.alertSound = false;
        return settings;
    }
    if (form.alarmTime == 0) {
        settings.autoAlert = false;
        settings.alertSound = false;
        return settings;
    }
    settings.autoAlertTime = form.alarmTime;
    settings.alertSound = form.playSound;
    if (form.playSound) {
        // A zero here silences only the sound; the alarm stays on with its new time.
        if (form.soundTime != 0)
            settings.alertSoundTime = form.soundTime;
        else
            settings.alertSound = false;
    }
    return settings;
}

AlarmSetupDlg::AlarmSetupDlg(const AlarmSettings& current, QWidget* parent)
    : QDialog(parent), m_settings(current)
{
    setWindowTitle(tr("Kelvara Alarm Clock Setup"));
    m_pShowAlarm = new QCheckBox(tr("Show Alarm Clock"), this);
    m_pAlarmTime = new QLineEdit(QString::number(current.autoAlertTime), this);
    m_pPlaySound = new QCheckBox(tr("Play Alarm Sound"), this);
    m_pSoundTime = new QLineEdit(QString::number(current.alertSoundTime), this);
    m_pShowAlarm->setChecked(current.autoAlert);
    m_pPlaySound->setChecked(current.alertSound);
    m_pShowAlarm->setObjectName(QStringLiteral("showAlarm"));
    m_pAlarmTime->setObjectName(QStringLiteral("alarmTime"));
    m_pPlaySound->setObjectName(QStringLiteral("playSound"));
    m_pSoundTime->setObjectName(QStringLiteral("soundTime"));
    for (QLineEdit* edit : {m_pAlarmTime, m_pSoundTime})
        edit->setMaximumWidth(70);

    // No sound without the alarm.
    connect(m_pShowAlarm, &QCheckBox::toggled, this, [this](bool on) {
        // Ticking the alarm again does not bring the sound back.
        if (!on)
            m_pPlaySound->setChecked(false);
    });

    auto* grid = new QGridLayout;
    const QString unit = tr("Seconds Before I Run Out of Time.");
    grid->addWidget(m_pShowAlarm, 0, 0, 1, 2);
    grid->addWidget(m_pAlarmTime, 1, 0);
    grid->addWidget(new QLabel(unit, this), 1, 1);
    grid->addWidget(m_pPlaySound, 2, 0, 1, 2);
    grid->addWidget(m_pSoundTime, 3, 0);
    grid->addWidget(new QLabel(unit, this), 3, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &AlarmSetupDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &AlarmSetupDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    // The default report, used until setRangeMessage replaces it.
    m_rangeMessage = [this](const QString& text) {
        QMessageBox::warning(this, windowTitle(), text);
    };
}

// The lower bound is 0 because settingsAfter takes zero as a way to switch off.
std::optional<int> AlarmSetupDlg::numberIn(QLineEdit* edit, int maximum)
{
    return integerIn(edit, 0, maximum, m_rangeMessage);
}

void AlarmSetupDlg::accept()
{
    const std::optional<int> alarmTime = numberIn(m_pAlarmTime, kMaxAlarmTime);
    if (!alarmTime)
        return;
    // Checked even when the sound is unticked: a sound time of 61 keeps the dialog open, with
    // m_settings still unchanged.
    const std::optional<int> soundTime = numberIn(m_pSoundTime, kMaxSoundTime);
    if (!soundTime)
        return;
    m_settings = settingsAfter(
        {m_pShowAlarm->isChecked(), *alarmTime, m_pPlaySound->isChecked(), *soundTime}, m_settings);
    QDialog::accept();
}

} // namespace kel
