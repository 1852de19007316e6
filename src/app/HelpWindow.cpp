#include "app/HelpWindow.h"

#include "app/HelpTargets.h"

#include <QAction>
#include <QDir>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>

namespace {

// The windows and panes that have a section of their own in the user's
// guide, by class name.
constexpr struct
{
    const char* className;
    const char* page;
} windowPages[] = {
    {"CKelView", "guide.html#terminal"},
    {"CCmdView", "guide.html#command-line"},
    {"CBoardDlg", "guide.html#boards"},
    {"CBordView", "guide.html#boards"},
    {"CFullScreenDlg", "guide.html#full-screen"},
    {"CMatchInfoBar", "guide.html#boards"},
    {"CWhoDlg", "guide.html#who"},
    {"CUserDlg", "guide.html#user"},
    {"CGamesDlg", "guide.html#games"},
    {"CResultDlg", "guide.html#results"},
    {"CStoredDlg", "guide.html#stored"},
    {"CDspView", "guide.html#lists"},
    {"CChatDlg", "guide.html#chat"},
    {"CChannelDlg", "guide.html#chat"},
    {"CMessagesDlg", "guide.html#messages"},
    {"CStatsDlg", "guide.html#stats"},
    {"CNotifyDlg", "guide.html#notify"},
    {"CMatchDlg", "guide.html#match"},
    {"CMatchRecordDlg", "guide.html#match-record"},
    {"CLoginDlg", "guide.html#login"},
    {"CLocalPlayDlg", "guide.html#local-play"},
    {"kel::GameRecordsDlg", "guide.html#game-records"},
    {"kel::ReconnectBar", "guide.html#reconnecting"},
    {"CTipDlg", "guide.html#tips"},
    {"CWebPagesDlg", "guide.html#web-pages"},
    {"CMainFrame", "guide.html#main-window"},
};

} // namespace

CHelpWindow::CHelpWindow(const QString& folder, QWidget* parent)
    : QMainWindow(parent), m_folder(folder), m_pBrowser(new QTextBrowser(this))
{
    setWindowTitle(tr("Kelvara Help"));
    setAttribute(Qt::WA_QuitOnClose, false);
    m_pBrowser->setSearchPaths({folder});
    m_pBrowser->setOpenExternalLinks(true);
    m_pBrowser->document()->setDocumentMargin(12);
    setCentralWidget(m_pBrowser);

    QToolBar* bar = addToolBar(tr("Navigation"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("&Back"),
                                   m_pBrowser, &QTextBrowser::backward);
    QAction* forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward),
                                      tr("&Forward"), m_pBrowser, &QTextBrowser::forward);
    bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("&Home"), this,
                   [this] { showPage(QString::fromLatin1(kel::helpPage::Home)); });
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_pBrowser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_pBrowser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(m_pBrowser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_pBrowser->documentTitle();
        setWindowTitle(title.isEmpty() ? tr("Kelvara Help") : tr("Kelvara Help - %1").arg(title));
    });
    resize(760, 620);
}

void CHelpWindow::showPage(const QString& page)
{
    const qsizetype hash = page.indexOf(QLatin1Char('#'));
    QUrl url = QUrl::fromLocalFile(QDir(m_folder).filePath(page.left(hash)));
    if (hash >= 0)
        url.setFragment(page.mid(hash + 1));
    m_pBrowser->setSource(url);
    show();
    raise();
    activateWindow();
}

QString CHelpWindow::pageFor(const QWidget* widget)
{
    for (; widget != nullptr; widget = widget->parentWidget()) {
        const QLatin1String name(widget->metaObject()->className());
        for (const auto& entry : windowPages)
            if (name == QLatin1String(entry.className))
                return QString::fromLatin1(entry.page);
    }
    return QString::fromLatin1(kel::helpPage::Home);
}
