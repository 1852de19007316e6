/*
 * Shows the user list and turns its selected row into server commands. Incoming lines go straight
 * to the model, which parses them; the popup and row activation read names, ranks and game numbers
 * back from it. Popup entries are enabled by the state at the time the menu is built, but their
 * actions look up the selected row again when triggered.
 */
#include "lists/UserDlg.h"

#include "common/ConnectionRecord.h"
#include "common/ServerLink.h"
#include "common/ViewFanOut.h"
#include "lists/ListPopup.h"
#include "lists/RankCompare.h"
#include "lists/UserListModel.h"
#include "lists/WhoCommands.h"

#include <QMenu>

using kel::ListKind;
using kel::UserListModel;

namespace {

// Any text but a lone dash counts as a game, so " 12 " is one and " - " is not.
bool inGame(const kel::UserRow& row)
{
    return row.playing.trimmed() != QLatin1String("-");
}

} // namespace

CUserDlg::CUserDlg(kel::ServerLink& link, kel::Profile& profile, QWidget* parent)
    : ListTableView(link, profile, kel::settings::defaults::UserDlgWindow, parent),
      m_pModel(new UserListModel)
{
    setListModel(m_pModel, kel::defaultWidths(m_pModel->columns()));
}

void CUserDlg::addLine(QStringView line)
{
    m_pModel->addIgsLine(line);
}

void CUserDlg::addOtherLayoutLine(QStringView line)
{
    m_pModel->addOtherLine(line);
}

void CUserDlg::clear()
{
    m_pModel->clear();
}

void CUserDlg::setColumnTitles(const QString& c2, const QString& c3, const QString& c8)
{
    m_pModel->setColumnTitles(c2, c3, c8);
}

void CUserDlg::sortByColumn(int column)
{
    m_pModel->sortByColumn(column);
}

void CUserDlg::activateRow(int row)
{
    // The range check must come before row() is read.
    if (connected() && row >= 0 && row < m_pModel->rowCount())
        m_link.SendCommand(QLatin1String("stats ") + m_pModel->row(row).name, false);
}

// Needs a selected row, since the index is used unchecked; the popup passes its ready flag with
// each such entry. The command brings its own blank or dash, as the name is appended directly.
void CUserDlg::sendForSelected(const QString& command)
{
    m_link.SendCommand(command + m_pModel->row(selectedRow()).name, false);
}

QMenu* CUserDlg::buildPopup()
{
    using kel::listpopup::addItem;
    const int selected = selectedRow();
    const bool ready = connected() && selected >= 0;
    // Testing ready first keeps row() from being asked for a negative row.
    const bool playing = ready && inGame(m_pModel->row(selected));
    const bool igs = m_link.record().isIgs();

    auto* menu = new QMenu;
    addItem(*menu, tr("&Stats"), ready, [this] { sendForSelected(QStringLiteral("stats ")); });
    addItem(*menu, tr("&Result"), ready, [this, igs] {
        // For ann this sends "result -ann" on IGS and "result ann" elsewhere.
        sendForSelected(igs ? QStringLiteral("result -") : QStringLiteral("result "));
    });
    addItem(*menu, tr("&Match"), ready && !playing,
            [this] { openMatchRequest(m_pModel->row(selectedRow())); });
    addItem(*menu, tr("Sgf &File"), ready, [this] {
        sendForSelected(QStringLiteral("sgf "));
        // The entries of an sgf reply are collected in the stored list, so that tab is brought
        // forward.
        m_link.views().showListTab(ListKind::Stored);
    });
    QAction* index =
        addItem(*menu, tr("&Index"), ready, [this] { sendForSelected(QStringLiteral("index ")); });
    menu->addSeparator();
    // Observing goes by the game number in the playing column, not by the player's name, hence the
    // narrower condition.
    addItem(*menu, tr("&Ob/Unob"), playing, [this] {
        m_link.SendCommand(
            QLatin1String("observe ") + m_pModel->row(selectedRow()).playing.trimmed(), false);
    });
    QAction* trail =
        addItem(*menu, tr("&Trail"), ready, [this] { sendForSelected(QStringLiteral("trail ")); });
    // Both entries are added first and taken out here, so the rest of the menu keeps one order for
    // all servers.
    if (!igs) {
        kel::listpopup::removeItem(*menu, index);
        kel::listpopup::removeItem(*menu, trail);
    }
    return menu;
}

// The colour goes by the ranks: the stronger player proposes White.
void CUserDlg::openMatchRequest(const kel::UserRow& row)
{
    // The rank goes in with its star, if it has one, because matchTerms expects the star on
    // established ranks.
    const kel::ConnectionRecord& record = m_link.record();
    const QString terms =
        kel::WhoCommands::matchTerms(record, row.name.trimmed(), row.rank.trimmed());
    m_link.views().showMatchRequest(terms, record.m_nDefByoStones == 25
                                               ? kel::MatchRequestKind::OwnMatch
                                               : kel::MatchRequestKind::OwnAutomatch);
}
