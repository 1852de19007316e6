#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;

namespace kel {

// A modal dialog that shows a current value (read-only) beside an editable
// new one: the language and the info dialogs.
class ChangeValueDlg : public QDialog
{
    Q_OBJECT

public:
    ChangeValueDlg(const QString& caption, const QString& currentLabel, const QString& newLabel,
                   int maxLength, QWidget* parent = nullptr);

    void setValues(const QString& current, const QString& proposed);
    QString newValue() const;

    // The new language after OK; nothing after Cancel.
    static std::optional<QString> askLanguage(QWidget* parent, const QString& current,
                                              const QString& proposed);
    // The new info line after OK; nothing after Cancel.
    static std::optional<QString> askInfo(QWidget* parent, const QString& current,
                                          const QString& proposed);

private:
    std::optional<QString> run(const QString& current, const QString& proposed);

    QLineEdit* m_pCurrent;
    QLineEdit* m_pNew;
};

} // namespace kel
