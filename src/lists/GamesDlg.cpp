/*
 * Passes reply lines to a GamesListModel and turns an activated row or a popup choice into a text
 * command for the server link. Sending a command does not touch the list; its rows come through
 * addLine. Each popup is built afresh, so captions and enabled items show the selection and
 * connection of that moment, while the game a command names is looked up when the item is chosen.
 */
#include "lists/GamesDlg.h"

#include "common/ConnectionRecord.h"
#include "common/ServerLink.h"
#include "common/ViewFanOut.h"
#include "lists/GamesListModel.h"
#include "lists/ListIcons.h"
#include "lists/ListPopup.h"

#include <QMenu>

using kel::GamesListModel;

namespace {

} // namespace

CGamesDlg::CGamesDlg(kel::ServerLink& link, kel::Profile& profile, QWidget* parent)
    : ListTableView(link, profile, kel::settings::defaults::GamesDlgWindow, parent),
      m_pModel(new GamesListModel)
{
    m_pModel->setRowIcon(kel::listicons::game());
    setListModel(m_pModel, kel::defaultWidths(m_pModel->columns()));
}

void CGamesDlg::addLine(QStringView line)
{
    m_pModel->addLine(line);
}

void CGamesDlg::clear()
{
    m_pModel->clear();
}

void CGamesDlg::sortByColumn(int column)
{
    m_pModel->sortByColumn(column);
}

void CGamesDlg::activateRow(int row)
{
    // observe() uses the row unchecked, so the connection and the range are tested here; for the
    // popup the enabled state of the item stands in for this test.
    if (connected() && row >= 0 && row < m_pModel->rowCount())
        observe(row);
}

void CGamesDlg::observe(int row)
{
    // The number keeps its padding to three characters, so game 12 goes out as "observe  12".
    m_link.SendCommand(QLatin1String("observe ") + m_pModel->row(row).number, false);
}

void CGamesDlg::sendForPlayer(const QString& command, const QString& name)
{
    // "abc*" is sent as "abc"; a name without a star is sent whole.
    const qsizetype star = name.indexOf(u'*');
    m_link.SendCommand(command + (star < 0 ? name : name.first(star)), false);
}

// A game already on a board tab is unobserved by the same command.
QString CGamesDlg::observeCaption(int row) const
{
    if (row < 0)
        return tr("&Ob/Unob");
    QString white, black;
    // A text that is no number converts to 0, which skips the search of the boards. The two names
    // are there only because the call fills them in; its result alone decides the caption.
    const int game = m_pModel->row(row).number.trimmed().toInt();
    if (game > 0 && m_link.views().FindBoardPlayers(game, white, black))
        return tr("U&noberve");
    return tr("&Observe");
}

QMenu* CGamesDlg::buildPopup()
{
    using kel::listpopup::addItem;
    const int selected = selectedRow();
    const bool ready = connected() && selected >= 0;
    const bool igs = m_link.record().isIgs();
    // Reads the selection anew at each call, so it needs a selected row; "ready" keeps the items
    // that use it disabled when there was none.
    const auto game = [this] { return m_pModel->row(selectedRow()); };

    auto* menu = new QMenu;
    addItem(*menu, observeCaption(selected), ready, [this] { observe(selectedRow()); });
    addItem(*menu, tr("O&bservers"), ready,
            [this, game] { m_link.SendCommand(QLatin1String("all ") + game().number, false); });
    menu->addSeparator();
    addItem(*menu, tr("Stats White"), ready,
            [this, game] { sendForPlayer(QStringLiteral("stats "), game().white); });
    addItem(*menu, tr("Stats Black"), ready,
            [this, game] { sendForPlayer(QStringLiteral("stats "), game().black); });
    // On IGS only White's result is asked for with "-" before the name.
    addItem(*menu, tr("Result White"), ready, [this, game, igs] {
        sendForPlayer(igs ? QStringLiteral("result -") : QStringLiteral("result "), game().white);
    });
    addItem(*menu, tr("Result Black"), ready,
            [this, game] { sendForPlayer(QStringLiteral("result "), game().black); });
    addItem(*menu, tr("Trail White"), ready,
            [this, game] { sendForPlayer(QStringLiteral("trail "), game().white); });
    addItem(*menu, tr("Trail Black"), ready,
            [this, game] { sendForPlayer(QStringLiteral("trail "), game().black); });
    menu->addSeparator();
    // Needs a connection but no row, so that an empty list can be filled.
    addItem(*menu, tr("Up&date"), connected(),
            [this] { m_link.SendCommand(QStringLiteral("games"), false); });
    // The menu has no parent and is not kept here, so deleting it is up to the caller.
    return menu;
}
