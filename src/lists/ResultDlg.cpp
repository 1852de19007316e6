/*
 * Lists finished games and turns the chosen one into server commands. Incoming lines go to the
 * model with the server family from the connection record, since their parsing takes it into
 * account. A double click starts a teaching review of its row, while the popup items work on the
 * selected row.
 */
#include "lists/ResultDlg.h"

#include "common/ConnectionRecord.h"
#include "common/ServerLink.h"
#include "lists/ListIcons.h"
#include "lists/ListPopup.h"
#include "lists/ResultListModel.h"

#include <QMenu>

using kel::ResultListModel;

namespace {

} // namespace

CResultDlg::CResultDlg(kel::ServerLink& link, kel::Profile& profile, kel::Prompter& prompter,
                       QWidget* parent)
    : ListTableView(link, profile, kel::settings::defaults::ResultDlgWindow, parent),
      m_prompter(prompter), m_pModel(new ResultListModel)
{
    m_pModel->setRowIcon(kel::listicons::record());
    // The model is made without a parent; setListModel makes it a child of this view.
    setListModel(m_pModel, kel::defaultWidths(m_pModel->columns()));
}

void CResultDlg::addLine(QStringView line)
{
    m_pModel->addLine(line, m_link.record().isIgs());
}

void CResultDlg::clear()
{
    m_pModel->clear();
}

void CResultDlg::sortByColumn(int column)
{
    m_pModel->sortByColumn(column);
}

void CResultDlg::activateRow(int row)
{
    if (connected() && row >= 0 && row < m_pModel->rowCount())
        teach(m_pModel->row(row).recordName());
}

QString CResultDlg::selectedRecord() const
{
    return m_pModel->row(selectedRow()).recordName();
}

QMenu* CResultDlg::buildPopup()
{
    using kel::listpopup::addItem;
    // Availability is settled once, when the menu is built, but the items' lambdas read the
    // selection only when chosen.
    const bool ready = connected() && selectedRow() >= 0;

    auto* menu = new QMenu;
    QAction* teachItem = addItem(*menu, tr("&Teach"), ready, [this] { teach(selectedRecord()); });
    addItem(*menu, tr("&Mail Me"), ready, [this] { mailMe(m_prompter, selectedRecord(), true); });
    menu->addSeparator();
    addItem(*menu, tr("Stats &Winner"), ready, [this] {
        m_link.SendCommand(QLatin1String("stats ") + m_pModel->row(selectedRow()).winner, false);
    });
    addItem(*menu, tr("Stats &Loser"), ready, [this] {
        m_link.SendCommand(QLatin1String("stats ") + m_pModel->row(selectedRow()).loser, false);
    });
    // The teach item is added first and taken out again unless the server is IGS, so the other
    // items are built the same way for both families.
    if (!m_link.record().isIgs())
        kel::listpopup::removeItem(*menu, teachItem);
    return menu;
}
