/*
 * Lays out the tip window and shows tips one after another from a TipFile, the first already in
 * the constructor. A reading that yields no tip puts a message in its place and ends the asking.
 * Both ways of closing store the check box, and the TipFile member stores its offset when the
 * dialog is destroyed.
 */
#include "app/TipDlg.h"

#include "app/ToolIcons.h"
#include "common/Profile.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using kel::TipReading;

CTipDlg::CTipDlg(kel::Profile& profile, const QString& tipsPath, QWidget* parent)
    : QDialog(parent), m_profile(profile), m_tips(profile, tipsPath)
{
    setWindowTitle(tr("Kelvara Tip of the Day"));

    auto* picture = new QLabel(this);
    picture->setPixmap(kel::programIcon().pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* heading = new QLabel(tr("Did you know..."), this);
    QFont big = heading->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    heading->setFont(big);

    m_pTip = new QLabel(this);
    m_pTip->setObjectName(QStringLiteral("tip"));
    m_pTip->setWordWrap(true);
    m_pTip->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_pTip->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Keeps QLabel from reading markup in a tip as rich text.
    m_pTip->setTextFormat(Qt::PlainText);
    m_pTip->setMinimumSize(360, 120);

    // The tip on white, framed like a page.
    auto* page = new QFrame(this);
    page->setFrameShape(QFrame::StyledPanel);
    // Without this the page would not paint its Window colour. The labels inside inherit the
    // palette, so the text stays black on white under a dark desktop theme too.
    page->setAutoFillBackground(true);
    QPalette white = page->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    page->setPalette(white);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(heading);
    pageLayout->addWidget(m_pTip, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(page, 1);

    m_pStartUp = new QCheckBox(tr("&Show Tips on StartUp"), this);
    m_pStartUp->setChecked(showsAtStartUp(profile));
    m_pNext = new QPushButton(tr("&Next Tip"), this);
    auto* close = new QPushButton(tr("&Close"), this);
    close->setDefault(true);
    connect(m_pNext, &QPushButton::clicked, this, &CTipDlg::showNextTip);
    connect(close, &QPushButton::clicked, this, &CTipDlg::OnClose);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_pStartUp);
    bottom->addStretch(1);
    bottom->addWidget(m_pNext);
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    // Comes last because a failed reading disables m_pNext, which must exist by now.
    showNextTip();
}

bool CTipDlg::showsAtStartUp(const kel::Profile& profile)
{
    // Stored the other way round: 0 means show, and saveStartUp writes 1 for a cleared box.
    return profile.read(kel::settings::tip::StartUp) == 0;
}

QString CTipDlg::tipText() const
{
    return m_pTip->text();
}

void CTipDlg::showNextTip()
{
    const TipReading reading = m_tips.next();
    switch (reading.kind) {
    // Only a tip returns here; the other kinds break out to the disabling below, and nothing
    // enables the button again.
    case TipReading::Tip: m_pTip->setText(reading.text); return;
    case TipReading::NoFile:
        m_pTip->setText(tr("Tips file does not exist in the prescribed directory"));
        break;
    case TipReading::NoTips: m_pTip->setText(tr("The tips file holds no tips.")); break;
    case TipReading::ReadError: m_pTip->setText(tr("Trouble reading the tips file")); break;
    }
    m_pNext->setEnabled(false);
}

void CTipDlg::saveStartUp()
{
    m_profile.write(kel::settings::tip::StartUp, m_pStartUp->isChecked() ? 0 : 1);
}

void CTipDlg::OnClose()
{
    saveStartUp();
    accept();
}

void CTipDlg::reject()
{
    // QDialog sends Escape and the frame's close button here, while OnClose goes through accept(),
    // so each path has to save for itself.
    saveStartUp();
    QDialog::reject();
}
