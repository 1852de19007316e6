/*
 * Builds the notify window over a NotifyList and passes its buttons to NotifyCommands, which
 * changes the list and sends to the server. The selection exists twice, as the list's selected row
 * and the view's current row. A change in the view is written to the list at once, while
 * showSelection copies the list's row back after an add or a removal. Closing hides the window
 * without destroying it and activates the focus-return window.
 */
#include "lists/NotifyDlg.h"

#include "lists/NotifyCommands.h"
#include "lists/NotifyList.h"
#include "lists/PlainButton.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeView>

namespace {

constexpr int UserColumnWidth = 120;
constexpr int StatusColumnWidth = 80;

} // namespace

// The base class gets no parent, so Qt does not delete this window together with focusReturn; its
// holder must do that.
CNotifyDlg::CNotifyDlg(kel::NotifyList& list, kel::NotifyCommands& commands, QWidget* focusReturn)
    : QDialog(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), m_list(list), m_commands(commands),
      m_pFocusReturn(focusReturn), m_pView(new QTreeView(this)), m_pName(new QLineEdit(this))
{
    setWindowTitle(tr("Kelvara Notify Dialog"));
    if (m_pFocusReturn)
        setWindowIcon(m_pFocusReturn->windowIcon());
    m_pView->setObjectName(QStringLiteral("players"));
    m_pView->setModel(&m_list);
    m_pView->setRootIsDecorated(false);
    m_pView->setUniformRowHeights(true);
    m_pView->setAllColumnsShowFocus(true);
    m_pView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pView->setColumnWidth(0, UserColumnWidth);
    m_pView->setColumnWidth(1, StatusColumnWidth);
    m_pView->header()->setStretchLastSection(false);
    m_pName->setObjectName(QStringLiteral("name"));

    QPushButton* add = kel::plainButton(this, "add", tr("Add"));
    QPushButton* ok = kel::plainButton(this, "ok", tr("OK"));
    QPushButton* update = kel::plainButton(this, "update", tr("Update"));
    QPushButton* remove = kel::plainButton(this, "remove", tr("Remove"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_pView, 0, 0, 4, 1);
    layout->addWidget(ok, 0, 1);
    layout->addWidget(update, 1, 1);
    layout->addWidget(remove, 2, 1);
    auto* addRow = new QFormLayout;
    addRow->addRow(tr("Notify new user:"), m_pName);
    layout->addLayout(addRow, 4, 0);
    layout->addWidget(add, 4, 1);
    // Row 3 holds no button and takes the spare height, which keeps the three buttons together at
    // the top beside the list.
    layout->setRowStretch(3, 1);
    resize(UserColumnWidth + StatusColumnWidth + 150, 300);

    connect(add, &QPushButton::clicked, this, &CNotifyDlg::OnAdd);
    connect(m_pName, &QLineEdit::returnPressed, this, &CNotifyDlg::OnAdd);
    connect(ok, &QPushButton::clicked, this, &CNotifyDlg::OnOK);
    connect(update, &QPushButton::clicked, this, &CNotifyDlg::OnUpdate);
    connect(remove, &QPushButton::clicked, this, &CNotifyDlg::OnRemove);
    // This has to follow setModel, which creates the selection model. When no row is current,
    // current.row() is -1, which the list takes as no selection.
    connect(m_pView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { m_list.select(current.row()); });
    // The list can outlive a window, so a selection left from an earlier one is dropped to match
    // the new view, which starts without a current row.
    m_list.select(-1);
}

void CNotifyDlg::showWithName(const QString& name)
{
    m_pName->setText(name);
    showList();
}

void CNotifyDlg::showList()
{
    show();
    raise();
    activateWindow();
}

void CNotifyDlg::OnAdd()
{
    const QString name = m_pName->text();
    m_pName->clear();
    m_commands.add(name);
    showSelection();
}

void CNotifyDlg::OnUpdate()
{
    m_commands.update();
}

void CNotifyDlg::OnRemove()
{
    m_commands.remove();
    showSelection();
}

void CNotifyDlg::OnOK()
{
    m_commands.ok();
    closeWindow();
}

// Escape and the title bar's close button both end here. The window must be hidden on return,
// since QDialog ignores a close event while it is still visible.
void CNotifyDlg::reject()
{
    closeWindow();
}

void CNotifyDlg::showSelection()
{
    const int row = m_list.selected();
    QItemSelectionModel* selection = m_pView->selectionModel();
    if (row < 0) {
        selection->clear();
        return;
    }
    const QModelIndex index = m_list.index(row, 0);
    // This fires currentRowChanged, which selects the same row in the list again; select emits
    // nothing, so the round trip ends there.
    selection->setCurrentIndex(index,
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_pView->scrollTo(index);
}

void CNotifyDlg::closeWindow()
{
    hide();
    if (m_pFocusReturn)
        m_pFocusReturn->activateWindow();
}
