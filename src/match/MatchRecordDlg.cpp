/*
 * Builds the list window and ties it to a match record in both directions. Clicks on buttons and
 * column headers go straight to the record, which changes the model that the list displays. The
 * selection travels both ways: the user's moves are reported to the record, and the record's own
 * moves arrive through showSelection(), with a flag that stops them from being reported back.
 * Closing only hides the window, so it can be shown again with the same record.
 */
#include "match/MatchRecordDlg.h"

#include "match/MatchRecord.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

constexpr int NameWidth = 95;
constexpr int CountWidth = 45;

QPushButton* makeButton(QDialogButtonBox* box, const char* name, const QString& text,
                        QDialogButtonBox::ButtonRole role)
{
    QPushButton* button = box->addButton(text, role);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

// The record must outlive the window, which keeps a reference to it. `focusReturn` may be null;
// otherwise it has to live as long as the window, since closeWindow() uses the bare pointer.
CMatchRecordDlg::CMatchRecordDlg(kel::MatchRecord& record, QWidget* focusReturn)
    : QDialog(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), m_record(record),
      m_pFocusReturn(focusReturn), m_pList(new QTreeView(this))
{
    setWindowTitle(tr("Kelvara Match Record Dialog"));
    if (focusReturn)
        setWindowIcon(focusReturn->windowIcon());

    m_pList->setObjectName(QStringLiteral("records"));
    // The model has to be set before the column widths and the selection connection below: without
    // it the header has no sections, and setting a model gives the list a new selection model.
    m_pList->setModel(&record.model());
    m_pList->setRootIsDecorated(false);
    m_pList->setUniformRowHeights(true);
    m_pList->setAllColumnsShowFocus(true);
    m_pList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView* header = m_pList->header();
    // A header view sends sectionClicked only while its sections are clickable, and sorting
    // depends on that signal.
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    m_pList->setColumnWidth(0, NameWidth);
    for (int column = 1; column < record.model().columnCount(); ++column)
        m_pList->setColumnWidth(column, CountWidth);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = makeButton(buttons, "ok", tr("OK"), QDialogButtonBox::AcceptRole);
    makeButton(buttons, "cancel", tr("Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* remove = makeButton(buttons, "delete", tr("Delete"), QDialogButtonBox::ActionRole);
    QPushButton* stats = makeButton(buttons, "stats", tr("Stats"), QDialogButtonBox::ActionRole);
    ok->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pList);
    layout->addWidget(buttons);
    // 95 for the name, 6 * 45 for the counts and 40 to spare make a width of 405.
    resize(NameWidth + 6 * CountWidth + 40, 260);

    connect(buttons, &QDialogButtonBox::accepted, this, &CMatchRecordDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CMatchRecordDlg::reject);
    // Buttons with the action role set off neither accepted nor rejected, so Delete and Stats
    // leave the window open.
    connect(remove, &QPushButton::clicked, this, [this] { m_record.OnDelete(); });
    connect(stats, &QPushButton::clicked, this, [this] { m_record.OnStats(); });
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int column) { m_record.OnHeaderClick(column); });
    connect(m_pList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!m_bShowingSelection)
                    m_record.setRecordSelected(current.isValid() ? current.row() : -1);
            });
    connect(&record, &kel::MatchRecord::selectionMoved, this, &CMatchRecordDlg::showSelection);
    showSelection(record.recordSelected());
}

void CMatchRecordDlg::accept()
{
    m_record.OnOK();
    closeWindow();
}

void CMatchRecordDlg::reject()
{
    m_record.OnCancel();
    closeWindow();
}

// The record's selection shown in the list, without reporting it back.
void CMatchRecordDlg::showSelection(int row)
{
    // Reset on both ways out of the function, the early return included.
    const QScopedValueRollback showing(m_bShowingSelection, true);
    QItemSelectionModel* selection = m_pList->selectionModel();
    if (row < 0) {
        selection->clear();
        return;
    }
    const QModelIndex index = m_record.model().index(row, 0);
    selection->setCurrentIndex(index,
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_pList->scrollTo(index);
}

void CMatchRecordDlg::closeWindow()
{
    // Hiding directly, instead of calling the QDialog versions of accept() and reject(), means
    // that no finished signal is sent.
    hide();
    if (m_pFocusReturn)
        m_pFocusReturn->activateWindow();
}
