/*
 * Shows stored games and record files in a table and sends the command that suits the selected
 * entry. Lines go to the model, which keeps the rows and hands back summary text for the terminal.
 * The kind of a row, worked out from the row and the user's own name, decides what a double click
 * or a menu item may do.
 */
#include "lists/StoredDlg.h"

#include "common/ConnectionRecord.h"
#include "common/ServerLink.h"
#include "lists/ListIcons.h"
#include "lists/ListPopup.h"
#include "lists/StoredListModel.h"

#include <QMenu>

using kel::StoredKind;
using kel::StoredListModel;

namespace {

bool isStoredGame(StoredKind kind)
{
    return kind == StoredKind::OwnStored || kind == StoredKind::OtherStored;
}

} // namespace

CStoredDlg::CStoredDlg(kel::ServerLink& link, kel::Profile& profile, kel::Prompter& prompter,
                       QWidget* parent)
    : ListTableView(link, profile, kel::settings::defaults::StoredDlgWindow, parent),
      m_prompter(prompter), m_pModel(new StoredListModel)
{
    m_pModel->setRowIcon(kel::listicons::record());
    setListModel(m_pModel, kel::defaultWidths(m_pModel->columns()));
}

void CStoredDlg::addLine(QStringView line)
{
    // An empty string means there is no summary to show; the terminal text gets its line end here.
    const QString summary = m_pModel->addLine(line);
    if (!summary.isEmpty())
        m_link.AppendToTerminal(summary + QLatin1String("\r\n"));
}

void CStoredDlg::clear()
{
    m_pModel->clear();
}

StoredKind CStoredDlg::rowKind() const
{
    const int row = selectedRow();
    if (row < 0)
        return StoredKind::None;
    return kel::storedKind(m_pModel->row(row), m_link.record().m_strUserId);
}

void CStoredDlg::sortByColumn(int column)
{
    m_pModel->sortByColumn(column);
}

void CStoredDlg::activateRow(int row)
{
    // The row comes from the caller and not from the selection, so it is checked against the model
    // before use.
    if (!connected() || row < 0 || row >= m_pModel->rowCount())
        return;
    if (isStoredGame(kel::storedKind(m_pModel->row(row), m_link.record().m_strUserId)))
        send(QStringLiteral("look "), m_pModel->row(row).index);
}

void CStoredDlg::send(const QString& command, const QString& argument)
{
    // The two parts are joined as they are, so each command carries its own trailing space: "look
    // " and "3" give "look 3".
    m_link.SendCommand(command + argument, false);
}

QString CStoredDlg::recordFile() const
{
    // Needs a selected row with a non-empty index; "game7s" gives "game7". The menu enables its
    // callers for SgfRecord entries only.
    return m_pModel->row(selectedRow()).index.chopped(1);
}

QMenu* CStoredDlg::buildPopup()
{
    using kel::listpopup::addItem;
    // Without a connection or a selection each item is disabled, whatever the kind.
    const bool ready = connected() && selectedRow() >= 0;
    const StoredKind kind = rowKind();
    // Reads the selection when an item is triggered, not when the menu is built, and returns a
    // copy of the row.
    const auto entry = [this] { return m_pModel->row(selectedRow()); };

    auto* menu = new QMenu;
    addItem(*menu, tr("Loo&k"), ready && isStoredGame(kind),
            [this, entry] { send(QStringLiteral("look "), entry().index); });
    addItem(*menu, tr("&Load"), ready && kind == StoredKind::OwnStored,
            [this, entry] { send(QStringLiteral("load "), entry().index); });
    QAction* requestItem =
        addItem(*menu, tr("&Request"), ready && kind == StoredKind::IndexedRecord,
                [this, entry] { send(QStringLiteral("request "), entry().index); });
    QAction* teachItem = addItem(*menu, tr("&Teach"), ready && kind == StoredKind::SgfRecord,
                                 [this] { teach(recordFile()); });
    addItem(*menu, tr("&Mail Me"), ready && kind == StoredKind::SgfRecord,
            [this] { mailMe(m_prompter, recordFile(), false); });
    menu->addSeparator();
    addItem(*menu, tr("Stats &White"), ready,
            [this, entry] { send(QStringLiteral("stats "), entry().white); });
    addItem(*menu, tr("Stats &Black"), ready,
            [this, entry] { send(QStringLiteral("stats "), entry().black); });
    // Request and Teach are for IGS only. They are added first and taken out here, which is why
    // their actions were kept; Mail Me stays on the other servers.
    if (!m_link.record().isIgs()) {
        kel::listpopup::removeItem(*menu, requestItem);
        kel::listpopup::removeItem(*menu, teachItem);
    }
    return menu;
}
