/*
 * Shows the who list as a tree and offers commands on its selected item. Lines go to the model,
 * and the view reads the tree from there. A popup or a double click ends in runCommand, which
 * passes the current selection to the command object, where it is checked again. The expanded
 * nodes are loaded at the end of construction and written back on destruction, so the profile must
 * outlive the widget.
 */
#include "lists/WhoDlg.h"

#include "common/ConnectionRecord.h"
#include "common/Profile.h"
#include "common/ServerLink.h"
#include "lists/WhoIcons.h"

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

using kel::WhoCommand;

namespace {

// Gives every item the picture the model names.
class WhoItemDelegate final : public QStyledItemDelegate
{
public:
    // The model's icon number indexes this array, so the order of folder, player and looking
    // player must match the model's numbering.
    explicit WhoItemDelegate(QObject* parent)
        : QStyledItemDelegate(parent), m_icons{kel::whoIcon(kel::WhoIcon::Folder),
                                               kel::whoIcon(kel::WhoIcon::Player),
                                               kel::whoIcon(kel::WhoIcon::LookingPlayer)}
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base call fills the option from the index, so the picture has to be set after it.
        QStyledItemDelegate::initStyleOption(option, index);
        const int kind = index.data(kel::WhoModel::IconRole).toInt();
        // The number is clamped to the array: 7 gives the last picture, and missing data reads as
        // 0, the folder.
        option->icon = m_icons[qBound(0, kind, 2)];
        // Without this flag the style would leave the icon undrawn.
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->decorationSize = QSize(16, 16);
    }

private:
    QIcon m_icons[3];
};

// The two popups; a separator follows the second item of each.
constexpr WhoCommand PlayerPopup[] = {WhoCommand::Tell, WhoCommand::Match, WhoCommand::Stats,
                                      WhoCommand::Result, WhoCommand::Stored};
constexpr WhoCommand NodePopup[] = {WhoCommand::Who, WhoCommand::User, WhoCommand::Broadcast};
constexpr int SeparatorAfter = 2;

// The macro only marks the texts for translation; createPopup translates them with tr(). The
// context given here must therefore stay the class name, or the lookup finds nothing.
const char* menuText(WhoCommand command)
{
    switch (command) {
    case WhoCommand::Tell: return QT_TRANSLATE_NOOP("CWhoDlg", "&Tell");
    case WhoCommand::Match: return QT_TRANSLATE_NOOP("CWhoDlg", "&Match");
    case WhoCommand::Stats: return QT_TRANSLATE_NOOP("CWhoDlg", "&Stats");
    case WhoCommand::Result: return QT_TRANSLATE_NOOP("CWhoDlg", "&Result");
    case WhoCommand::Stored: return QT_TRANSLATE_NOOP("CWhoDlg", "Store&d");
    case WhoCommand::Who: return QT_TRANSLATE_NOOP("CWhoDlg", "&Who");
    case WhoCommand::User: return QT_TRANSLATE_NOOP("CWhoDlg", "&User");
    case WhoCommand::Broadcast: return QT_TRANSLATE_NOOP("CWhoDlg", "&Broadcast Match Requests");
    }
    return "";
}

constexpr QPoint KeyboardPopupOffset(5, 5);

} // namespace

CWhoDlg::CWhoDlg(kel::ServerLink& link, kel::Profile& profile, QWidget* parent)
    : QWidget(parent), m_link(link), m_profile(profile), m_commands(link, m_model)
{
    m_pTree = new QTreeView(this);
    m_pTree->setHeaderHidden(true);
    m_pTree->setUniformRowHeights(true);
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTree->setExpandsOnDoubleClick(true);
    // The display texts are laid out in columns ("%-12s (%3s Idle)").
    m_pTree->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_pTree->setItemDelegate(new WhoItemDelegate(m_pTree));
    // Never narrower than a player's whole text: a narrow pane scrolls.
    const int textWidth = m_pTree->fontMetrics().horizontalAdvance(QString(24, u'M'));
    // The header is hidden, but its section still sets the column width. The text pattern takes 12
    // + 2 + 3 + 6 = 23 characters, so 24 leave one to spare, and three indentations cover the
    // levels of group, rank and player.
    m_pTree->header()->setMinimumSectionSize(3 * m_pTree->indentation() + 24 + textWidth);
    m_pTree->setModel(&m_model);
    // Both objects are watched because a right click arrives at the viewport, while the menu key
    // goes to the tree, which has the focus.
    m_pTree->installEventFilter(this);
    m_pTree->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTree);

    setFocusProxy(m_pTree);

    // The command works on the selection, not on the clicked index. Double-clicking a node only
    // expands or collapses it, since Tell is refused without a player.
    connect(m_pTree, &QTreeView::doubleClicked, this, [this] {
        if (m_link.record().m_bConnected)
            runCommand(WhoCommand::Tell);
    });
    // This has to follow setModel, because the nodes are expanded through indexes of the attached
    // model.
    restoreExpanded();
}

CWhoDlg::~CWhoDlg()
{
    // Saved in the destructor's body, while the model and the tree both still exist.
    saveExpanded();
}

void CWhoDlg::addLine(QStringView line)
{
    m_model.addLine(line);
}

QModelIndex CWhoDlg::selectedItem() const
{
    const QModelIndexList selected = m_pTree->selectionModel()->selectedIndexes();
    // Single selection leaves at most one chosen item, so the first index is the one wanted.
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

void CWhoDlg::runCommand(WhoCommand command)
{
    m_commands.run(command, selectedItem());
}

// The enabled states are those of the moment the menu is built, while a triggered action uses the
// selection it finds then. The caller owns the menu and must drop it before the window goes, since
// the window would delete its child too.
std::unique_ptr<QMenu> CWhoDlg::createPopup()
{
    // Owned by the top-level window, as the frame's own menus are.
    auto menu = std::make_unique<QMenu>(window());
    const QModelIndex selected = selectedItem();
    // A generic lambda, because the two popups are arrays of different lengths.
    const auto add = [&](const auto& commands) {
        int count = 0;
        for (WhoCommand command : commands) {
            if (count++ == SeparatorAfter)
                menu->addSeparator();
            QAction* action = menu->addAction(tr(menuText(command)));
            action->setData(int(command));
            action->setEnabled(m_commands.isEnabled(command, selected));
            // The command is captured by value, as the loop variable is gone when the action is
            // triggered.
            connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
        }
    };
    if (playerSelected())
        add(PlayerPopup);
    else
        add(NodePopup);
    return menu;
}

void CWhoDlg::openPopup(const QPoint& globalPos)
{
    const std::unique_ptr<QMenu> menu = createPopup();
    // exec returns only after the menu has closed, so the menu lives until then and is deleted
    // right after.
    menu->exec(globalPos);
}

bool CWhoDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu &&
        (watched == m_pTree || watched == m_pTree->viewport())) {
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        // A menu opened by key has no click position to go by, so it appears near the widget's top
        // left corner.
        openPopup(menuEvent->reason() == QContextMenuEvent::Keyboard
                      ? mapToGlobal(KeyboardPopupOffset)
                      : menuEvent->globalPos());
        // The event ends here, so the tree does not handle it as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CWhoDlg::restoreExpanded()
{
    // Loading and saving use the same node numbers as positions in the stored value, so
    // renumbering the nodes would apply old profiles to the wrong ones.
    const kel::who::ExpandedNodes expanded =
        kel::who::expandedFromProfile(m_profile.read(kel::settings::defaults::WhoDlgWindow));
    for (int node = 0; node < kel::who::NodeCount; ++node)
        m_pTree->setExpanded(m_model.nodeIndex(node), expanded[node]);
}

void CWhoDlg::saveExpanded() const
{
    kel::who::ExpandedNodes expanded{};
    for (int node = 0; node < kel::who::NodeCount; ++node)
        expanded[node] = m_pTree->isExpanded(m_model.nodeIndex(node));
    m_profile.write(kel::settings::defaults::WhoDlgWindow, kel::who::expandedToProfile(expanded));
}
