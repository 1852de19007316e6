#pragma once

#include "app/TipFile.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace kel {
class Profile;
}

// "Kelvara Tip of the Day": a picture with "Did you know...", the tip on a
// white background, "&Show Tips on StartUp", "&Next Tip" and "&Close".
// Close keeps the check box's answer in the profile; the tips file's
// position is kept when the dialog goes.
class CTipDlg : public QDialog
{
    Q_OBJECT

public:
    CTipDlg(kel::Profile& profile, const QString& tipsPath, QWidget* parent = nullptr);

    // Whether the profile asks for the tip at start-up.
    static bool showsAtStartUp(const kel::Profile& profile);

    QString tipText() const;

    // Closing by the window's frame or Escape keeps the check box's answer too.
    void reject() override;

private:
    void showNextTip();
    void OnClose();
    void saveStartUp();

    kel::Profile& m_profile;
    kel::TipFile m_tips;
    QLabel* m_pTip = nullptr;
    QCheckBox* m_pStartUp = nullptr;
    QPushButton* m_pNext = nullptr;
};
