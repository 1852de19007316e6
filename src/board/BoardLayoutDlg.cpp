/*
 * Builds the dialog that edits one board's layout and hands the outcome back as a form. The
 * constructor fills the controls from the current layout and also keeps that layout in m_form, so
 * form() gives the old values until an accept succeeds. OK runs accept(), which checks the height,
 * rewrites m_form and closes; Cancel runs reject() and leaves m_form as it was.
 */
#include "board/BoardLayoutDlg.h"

#include "board/IntegerField.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

namespace kel {

BoardLayoutDlg::BoardLayoutDlg(const BoardLayoutForm& current, QWidget* parent)
    : QDialog(parent), m_form(current)
{
    setWindowTitle(tr("Kelvara Board Layout Dialog"));

    auto* board = new QGroupBox(tr("Go Board"), this);
    m_pCoordinates = new QCheckBox(tr("Show Coordinate"), board);
    m_pCoordinates->setObjectName(QStringLiteral("coordinates"));
    m_pCoordinates->setChecked(current.showCoordinates);
    (new QVBoxLayout(board))->addWidget(m_pCoordinates);

    auto* chat = new QGroupBox(tr("Chat Area"), this);
    m_pChatHeight = new QLineEdit(QString::number(current.chatHeight), chat);
    m_pChatHeight->setObjectName(QStringLiteral("chatHeight"));
    m_pChatHeight->setMaximumWidth(60);
    auto* height = new QHBoxLayout(chat);
    height->addWidget(new QLabel(tr("Minimun Height:"), chat));
    height->addWidget(m_pChatHeight);
    height->addStretch(1);

    m_pDefault = new QCheckBox(tr("Set this layout as default of Kelvara"), this);
    m_pDefault->setObjectName(QStringLiteral("asDefault"));
    m_pDefault->setChecked(current.asDefault);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &BoardLayoutDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &BoardLayoutDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(board);
    layout->addWidget(chat);
    layout->addWidget(m_pDefault);
    layout->addWidget(buttons);

    // The default report of a bad height is a warning box titled like the dialog.
    // setRangeMessage() can replace it, so accept() has to report through m_rangeMessage.
    m_rangeMessage = [this](const QString& text) {
        QMessageBox::warning(this, windowTitle(), text);
    };
}

void BoardLayoutDlg::accept()
{
    const std::optional<int> height =
        integerIn(m_pChatHeight, kMinChatHeight, kMaxChatHeight, m_rangeMessage);
    if (!height)
        return;
    // The three values are stored together, after the height has passed and before the base
    // accept() closes the dialog, so form() does not mix old and new values.
    m_form = {m_pCoordinates->isChecked(), *height, m_pDefault->isChecked()};
    QDialog::accept();
}

} // namespace kel
