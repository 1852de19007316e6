#pragma once

#include "lists/WhoCommands.h"
#include "lists/WhoModel.h"

#include <QWidget>

#include <memory>

class QMenu;
class QTreeView;

namespace kel {
class Profile;
class ServerLink;
} // namespace kel

// The who list: the players of the last who reply in a tree by rank group
// and rank, filling the window. Its popup offers the player commands with a
// player selected and the rank-range queries otherwise; a double click on a
// player opens a tell. The expanded state of the 48 nodes is kept in the
// profile ("WhoDlg Window") from one run to the next.
class CWhoDlg : public QWidget
{
    Q_OBJECT

public:
    CWhoDlg(kel::ServerLink& link, kel::Profile& profile, QWidget* parent = nullptr);
    ~CWhoDlg() override;

    // One line of a who reply, code and blank removed.
    void addLine(QStringView line);

    kel::WhoModel& model() { return m_model; }
    QTreeView* tree() const { return m_pTree; }
    // The item selected in the tree, or an invalid index.
    QModelIndex selectedItem() const;
    bool playerSelected() const { return m_model.isPlayer(selectedItem()); }

    // The popup for the current selection: its actions carry their commands'
    // ids, are enabled as the commands are and run them when triggered.
    std::unique_ptr<QMenu> createPopup();
    // Runs a command on the current selection when it is enabled.
    void runCommand(kel::WhoCommand command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restoreExpanded();
    void saveExpanded() const;
    void openPopup(const QPoint& globalPos);

    kel::ServerLink& m_link;
    kel::Profile& m_profile;
    kel::WhoModel m_model;
    kel::WhoCommands m_commands;
    QTreeView* m_pTree = nullptr;
};
