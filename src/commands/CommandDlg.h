#pragma once

#include <QDialog>
#include <QString>

class QGroupBox;
class QLineEdit;

// The argument dialog of the menu and board commands: a group box whose
// title is the command word (or another caption) around one argument field;
// both hold at most 40 characters.
class CCommandDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxLength = 40;

    explicit CCommandDlg(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const;
    void setArgument(const QString& argument);
    QString argument() const;

private:
    QGroupBox* m_pCaption;
    QLineEdit* m_pArgument;
};
