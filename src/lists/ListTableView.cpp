/*
 * Gives the server lists their common table behaviour and leaves sorting, row activation and the
 * popup's contents to the derived class. A derived class passes its model to setListModel, which
 * also applies the stored column widths; the destructor writes the current widths back under the
 * same key. Header clicks, double clicks and popup requests arrive here and end in the virtual
 * sortByColumn, activateRow and buildPopup. The helpers for commands share one link to the server.
 */
#include "lists/ListTableView.h"

#include "common/ConnectionRecord.h"
#include "common/Profile.h"
#include "common/Prompter.h"
#include "common/ServerLink.h"
#include "lists/ColumnWidths.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

namespace kel {

namespace {

// The keyboard opens the popup near the list's top-left corner.
constexpr int KeyboardPopupOffset = 5;
constexpr int RowIconSize = 12;
// The document's game mode while a record is reviewed with "teach".
constexpr int ReviewGameMode = 2;

} // namespace

ListTableView::ListTableView(ServerLink& link, Profile& profile,
                             const settings::TextSetting& widthsKey, QWidget* parent)
    : QTableView(parent), m_link(link), m_profile(profile), m_widthsKey(widthsKey)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    // Row pictures small enough to leave the narrow first columns their text.
    setIconSize(QSize(RowIconSize, RowIconSize));
    setContextMenuPolicy(Qt::DefaultContextMenu);
    verticalHeader()->hide();
    // Row heights stay fixed at the font height plus 4 pixels: a font 16 pixels high gives rows of
    // 20.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The lambdas call pure virtual methods, so these signals must not fire before the derived
    // object is complete.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { sortByColumn(column); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { activateRow(index.row()); });
}

ListTableView::~ListTableView()
{
    QList<int> widths;
    for (int column = 0; column < horizontalHeader()->count(); ++column)
        widths.append(horizontalHeader()->sectionSize(column));
    // A header without sections, as when no model was ever set, writes nothing, so the stored
    // widths survive.
    if (!widths.isEmpty())
        m_profile.write(m_widthsKey, columnwidths::format(widths));
}

void ListTableView::setListModel(QAbstractItemModel* model, const QList<int>& defaultWidths)
{
    model->setParent(this);
    setModel(model);
    // Widths are applied after setModel, because the header has no sections to size until the
    // model supplies its columns.
    const QList<int> widths = columnwidths::parse(m_profile.read(m_widthsKey), defaultWidths);
    for (int column = 0; column < widths.size(); ++column)
        setColumnWidth(column, widths[column]);
}

int ListTableView::selectedRow() const
{
    // A view has no selection model until a model is set; that counts as no selection.
    const QModelIndexList rows =
        selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

bool ListTableView::connected() const
{
    return m_link.record().m_bConnected;
}

void ListTableView::teach(const QString& record)
{
    // The mode is set before the send, so that whatever the command sets off already finds it.
    m_link.record().m_nGameMode = ReviewGameMode;
    m_link.SendCommand(QLatin1String("teach ") + record, false);
}

void ListTableView::mailMe(Prompter& prompter, const QString& record, bool echo)
{
    if (prompter.askOkCancel(tr("Would you like this sgf file to be mailed to you?")))
        m_link.SendCommand(QLatin1String("mail me ") + record, echo);
}

void ListTableView::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard)
        showPopup(mapToGlobal(QPoint(KeyboardPopupOffset, KeyboardPopupOffset)));
    else
        showPopup(event->globalPos());
}

void ListTableView::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must be exactly Shift; with Ctrl held as well, the key goes on to QTableView.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        showPopup(mapToGlobal(QPoint(KeyboardPopupOffset, KeyboardPopupOffset)));
        return;
    }
    QTableView::keyPressEvent(event);
}

void ListTableView::showPopup(const QPoint& globalPosition)
{
    // The window flags are passed along with the new parent, because setParent with a parent alone
    // would clear the popup type and embed the menu as an ordinary child widget.
    QMenu* menu = buildPopup();
    // Owned by the top-level window, as the program's other popups are.
    menu->setParent(window(), menu->windowFlags());
    // popup() returns while the menu is still open, so the menu is deleted on closing and not
    // here.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

} // namespace kel
