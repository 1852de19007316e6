#include "lists/DspView.h"

#include "common/ServerLink.h"
#include "common/ViewFanOut.h"
#include "lists/GamesDlg.h"
#include "lists/ResultDlg.h"
#include "lists/StoredDlg.h"
#include "lists/UserDlg.h"
#include "lists/WhoDlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using kel::ListKind;

namespace {

// A list sits 5 pixels in from the tab area's top left and 3 from its other
// sides.
constexpr QMargins ListMargins(5, 5, 3, 3);

bool isSwallowedKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

} // namespace

CDspView::CDspView(kel::ServerLink& link, kel::Profile& profile, kel::Prompter& prompter,
                   QWidget* parent)
    : QWidget(parent)
{
    m_pTabs = new QTabWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTabs);

    m_pWho = new CWhoDlg(link, profile);
    m_pUser = new CUserDlg(link, profile);
    m_pGames = new CGamesDlg(link, profile);
    m_pResults = new CResultDlg(link, profile, prompter);
    m_pStored = new CStoredDlg(link, profile, prompter);
    addPage(m_pWho, tr("WHO"));
    addPage(m_pUser, tr("USER"));
    addPage(m_pGames, tr("GAMES"));
    addPage(m_pResults, tr("RESULT"));
    addPage(m_pStored, tr("STORED"));
    m_pTabs->setCurrentIndex(0);

    // The focus given to the view or its tabs goes to the list in front; the
    // tab the user picks gives its list the focus.
    m_pTabs->tabBar()->setFocusPolicy(Qt::NoFocus);
    // Tabs padded less than the style's, so that all five fit the list
    // pane's usual width; a narrower pane shares its width among them.
    m_pTabs->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 6px; }"));
    m_pTabs->tabBar()->setUsesScrollButtons(false);
    m_pTabs->tabBar()->setElideMode(Qt::ElideRight);
    setFocusProxy(m_pWho);
    connect(m_pTabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (QWidget* list = listWindow(tab)) {
            setFocusProxy(list);
            list->setFocus(Qt::TabFocusReason);
        }
    });
    qApp->installEventFilter(this);
    link.views().addView(*this);
}

CDspView::~CDspView() = default;

void CDspView::addPage(QWidget* list, const QString& label)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(ListMargins);
    layout->addWidget(list);
    m_pTabs->addTab(page, label);
}

QWidget* CDspView::listWindow(int tab) const
{
    switch (tab) {
    case 0: return m_pWho;
    case 1: return m_pUser;
    case 2: return m_pGames;
    case 3: return m_pResults;
    case 4: return m_pStored;
    default: return nullptr;
    }
}

void CDspView::ToListViews(ListKind list, QStringView line)
{
    switch (list) {
    case ListKind::Who: m_pWho->addLine(line); return;
    case ListKind::User: m_pUser->addLine(line); return;
    case ListKind::UserOtherLayout: m_pUser->addOtherLayoutLine(line); return;
    case ListKind::Games: m_pGames->addLine(line); return;
    case ListKind::Results: m_pResults->addLine(line); return;
    case ListKind::Stored: m_pStored->addLine(line); return;
    }
}

void CDspView::ClearResultsList()
{
    m_pResults->clear();
}

void CDspView::setUserListTitles(const QString& column2, const QString& column3,
                                 const QString& column8)
{
    m_pUser->setColumnTitles(column2, column3, column8);
}

void CDspView::showListTab(ListKind list)
{
    // Both layouts of the user list show on the USER tab.
    const int tab = list == ListKind::UserOtherLayout ? int(ListKind::User) : int(list);
    if (!listWindow(tab))
        return;
    const QSignalBlocker quiet(m_pTabs);
    m_pTabs->setCurrentIndex(tab);
    setFocusProxy(listWindow(tab));
}

bool CDspView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        isSwallowedKey(static_cast<QKeyEvent*>(event)->key())) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget == this || isAncestorOf(widget))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
