/*
 * Shows the HTML help pages in a browser pane and picks which page and which folder to read.
 * pageFor turns a widget into a "file#section" name, foldersFor lists the folders in order of
 * preference, and showPage opens a name from the first folder that has the file. Whatever the pane
 * then loads goes through Browser::loadResource, which swaps a missing file for its namesake in a
 * later folder. Both lookups depend on the folder order: earlier folders win.
 */
#include "app/HelpWindow.h"

#include "app/HelpTargets.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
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
    // Compared whole with the meta-object's class name, so a class in a namespace needs its
    // prefix, as in "kel::AlarmDlg".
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
    {"CChannelDlg", "guide.html#channels"},
    {"CMessagesDlg", "guide.html#messages"},
    {"CStatsDlg", "guide.html#stats"},
    {"CNotifyDlg", "guide.html#notify"},
    {"CMatchDlg", "guide.html#match"},
    {"CMatchRecordDlg", "guide.html#match-record"},
    {"CDefaultsDlg", "guide.html#defaults"},
    {"CCommandDlg", "guide.html#command-dialog"},
    {"kel::ChangeValueDlg", "guide.html#info-language"},
    {"kel::AlarmSetupDlg", "guide.html#alarm"},
    {"kel::AlarmDlg", "guide.html#alarm"},
    {"CAutoUpdateDlg", "guide.html#auto-command"},
    {"kel::IntervalSetupDlg", "guide.html#auto-forward"},
    {"kel::BoardLayoutDlg", "guide.html#board-layout"},
    {"CAboutDlg", "guide.html#about"},
    {"CLoginDlg", "guide.html#login"},
    {"CLocalPlayDlg", "guide.html#local-play"},
    {"kel::GameRecordsDlg", "guide.html#game-records"},
    {"kel::ReconnectBar", "guide.html#reconnecting"},
    {"CTipDlg", "guide.html#tips"},
    {"CWebPagesDlg", "guide.html#web-pages"},
    {"CMainFrame", "guide.html#main-window"},
};

} // namespace

// A browser that takes what the first help folder lacks from the next one
// that has it, so that a page not translated yet shows in English and a
// translated page shares the English pages' style sheet.
class CHelpWindow::Browser : public QTextBrowser
{
public:
    Browser(const QStringList& folders, QWidget* parent) : QTextBrowser(parent), m_folders(folders)
    {
    }

    QVariant loadResource(int type, const QUrl& name) override
    {
        // Only the file read is swapped; the browser's source stays the address that was asked
        // for.
        return QTextBrowser::loadResource(type, standIn(name));
    }

    // `url`, or the same file in a later folder when `url` is a missing
    // file of an earlier one.
    QUrl standIn(const QUrl& url) const
    {
        if (!url.isLocalFile() || QFileInfo::exists(url.toLocalFile()))
            return url;
        const QString path = url.toLocalFile();
        // With folders help/ko and help, a missing help/ko/guide.html is "guide.html" relative to
        // the first, so help/guide.html is tried next. As ko lies inside help, it has to come
        // first: relative to help the path would be "ko/guide.html".
        for (qsizetype i = 0; i < m_folders.size(); ++i) {
            const QString relative = QDir(m_folders[i]).relativeFilePath(path);
            // A leading ".." means the file lies outside this folder; the path stays absolute when
            // no relative one exists, as between Windows drives.
            if (relative.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(relative))
                continue;
            for (qsizetype j = i + 1; j < m_folders.size(); ++j) {
                const QString other = QDir(m_folders[j]).filePath(relative);
                if (QFileInfo::exists(other)) {
                    QUrl found = QUrl::fromLocalFile(other);
                    // A URL made from a file path has no fragment, so the section is carried over.
                    found.setFragment(url.fragment());
                    return found;
                }
            }
            // No later folder has the file: the address goes back unchanged and the base class
            // handles the missing file.
            return url;
        }
        return url;
    }

    // The help folders, the first one first.
    const QStringList& folders() const { return m_folders; }

private:
    QStringList m_folders;
};

CHelpWindow::CHelpWindow(const QString& folder, QWidget* parent)
    : CHelpWindow(QStringList{folder}, parent)
{
}

CHelpWindow::CHelpWindow(const QStringList& folders, QWidget* parent)
    : QMainWindow(parent), m_pBrowser(new Browser(folders, this))
{
    setWindowTitle(tr("Kelvara Help"));
    // An open help window does not keep the program running once its other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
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
    // Goes through showPage to reach the index page; the browser's own home() would return to the
    // first page opened.
    bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("&Home"), this,
                   [this] { showPage(QString::fromLatin1(kel::helpPage::Home)); });
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    // There is no history yet; the signals connected below keep both buttons in step with it.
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

QTextBrowser* CHelpWindow::browser() const
{
    return m_pBrowser;
}

void CHelpWindow::showPage(const QString& page)
{
    // For "guide.html#who" hash is 10, giving the file "guide.html" and the fragment "who".
    // Without a "#" it is -1, and left(-1) returns the whole name.
    const qsizetype hash = page.indexOf(QLatin1Char('#'));
    const QString file = page.left(hash);
    // The first folder that has the page; the browser's stand-in finds the
    // others' files for its links.
    const QStringList& folders = m_pBrowser->folders();
    // Stays the choice when no folder has the page; value(0) gives an empty string for an empty
    // list.
    QString folder = folders.value(0);
    for (const QString& candidate : folders) {
        if (QFileInfo::exists(QDir(candidate).filePath(file))) {
            folder = candidate;
            break;
        }
    }
    QUrl url = QUrl::fromLocalFile(QDir(folder).filePath(file));
    if (hash >= 0)
        url.setFragment(page.mid(hash + 1));
    m_pBrowser->setSource(url);
    // Showing the window also creates its windowHandle(), which HelpCommands::showHelpPage uses
    // right after this call.
    show();
    raise();
    activateWindow();
}

QString CHelpWindow::pageFor(const QWidget* widget)
{
    // The nearest listed class wins: a button in a CWhoDlg gives "guide.html#who". The walk goes
    // on past a dialog to its parent window, so an unlisted dialog gets its parent's page. Null
    // goes straight to the home page.
    for (; widget != nullptr; widget = widget->parentWidget()) {
        const QLatin1String name(widget->metaObject()->className());
        for (const auto& entry : windowPages)
            if (name == QLatin1String(entry.className))
                return QString::fromLatin1(entry.page);
    }
    return QString::fromLatin1(kel::helpPage::Home);
}

QStringList CHelpWindow::foldersFor(const QString& englishFolder)
{
    if (englishFolder.isEmpty())
        return {};
    const QString korean = QDir(englishFolder).filePath(QStringLiteral("ko"));
    // QLocale() is the default locale, which installInterfaceLanguage sets, so the language has to
    // be installed before this is called.
    if (QLocale().language() == QLocale::Korean && QFileInfo(korean).isDir())
        return {korean, englishFolder};
    return {englishFolder};
}
