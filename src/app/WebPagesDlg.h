#pragma once

#include "common/ProfileKeys.h"

#include <QDialog>
#include <QList>

class QLineEdit;

namespace kel {
class Profile;
}

// "Kelvara Web Pages" ("&Customize..."): the addresses of the release note,
// the Go tutorial and the maker's home page beside their fixed names, and a
// label and an address for each of the five Go resources. The thirteen
// values come from the profile with their defaults; OK writes them all back,
// Cancel writes nothing.
class CWebPagesDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CWebPagesDlg(kel::Profile& profile, QWidget* parent = nullptr);

    void accept() override;

private:
    QLineEdit* addField(const kel::settings::TextSetting& setting, const QString& name);

    struct Field
    {
        const kel::settings::TextSetting* setting;
        QLineEdit* edit;
    };
    kel::Profile& m_profile;
    QList<Field> m_fields;
};
