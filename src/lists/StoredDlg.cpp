#include "lists/StoredDlg.h"

#include "common/ConnectionRecord.h"
#include "common/Prompter.h"
#include "common/ServerLink.h"
#include "lists/ListPopup.h"
#include "lists/StoredListModel.h"

#include <QMenu>

using kel::StoredKind;
using kel::StoredListModel;

namespace {

const QList<int> DefaultWidths = {200, 120, 120};
constexpr int ReviewMode = 2;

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
    setListModel(m_pModel, DefaultWidths);
}

void CStoredDlg::addLine(QStringView line)
{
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
    if (!connected() || row < 0 || row >= m_pModel->rowCount())
        return;
    if (isStoredGame(kel::storedKind(m_pModel->row(row), m_link.record().m_strUserId)))
        send(QStringLiteral("look "), m_pModel->row(row).index);
}

void CStoredDlg::send(const QString& command, const QString& argument)
{
    m_link.SendCommand(command + argument, false);
}

QString CStoredDlg::recordFile() const
{
    return m_pModel->row(selectedRow()).index.chopped(1);
}

void CStoredDlg::mailMe()
{
    const QString file = recordFile();
    if (m_prompter.askOkCancel(tr("Would you like this sgf file to be mailed to you?")))
        send(QStringLiteral("mail me "), file);
}

QMenu* CStoredDlg::buildPopup()
{
    using kel::listpopup::addItem;
    const bool ready = connected() && selectedRow() >= 0;
    const StoredKind kind = rowKind();
    const auto entry = [this] { return m_pModel->row(selectedRow()); };

    auto* menu = new QMenu;
    addItem(*menu, tr("Loo&k"), ready && isStoredGame(kind),
            [this, entry] { send(QStringLiteral("look "), entry().index); });
    addItem(*menu, tr("&Load"), ready && kind == StoredKind::OwnStored,
            [this, entry] { send(QStringLiteral("load "), entry().index); });
    QAction* request = addItem(*menu, tr("&Request"), ready && kind == StoredKind::IndexedRecord,
                               [this, entry] { send(QStringLiteral("request "), entry().index); });
    QAction* teach = addItem(*menu, tr("&Teach"), ready && kind == StoredKind::SgfRecord, [this] {
        m_link.record().m_nGameMode = ReviewMode;
        send(QStringLiteral("teach "), recordFile());
    });
    addItem(*menu, tr("&Mail Me"), ready && kind == StoredKind::SgfRecord, [this] { mailMe(); });
    menu->addSeparator();
    addItem(*menu, tr("Stats &White"), ready,
            [this, entry] { send(QStringLiteral("stats "), entry().white); });
    addItem(*menu, tr("Stats &Black"), ready,
            [this, entry] { send(QStringLiteral("stats "), entry().black); });
    if (!m_link.record().isIgs()) {
        kel::listpopup::removeItem(*menu, request);
        kel::listpopup::removeItem(*menu, teach);
    }
    return menu;
}
