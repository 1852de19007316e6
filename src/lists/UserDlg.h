#pragma once

#include "lists/ListTableView.h"

namespace kel {
class UserListModel;
struct UserRow;
} // namespace kel

// The USER tab: the players of the "user" reply with their player commands.
class CUserDlg : public kel::ListTableView
{
    Q_OBJECT

public:
    CUserDlg(kel::ServerLink& link, kel::Profile& profile, QWidget* parent = nullptr);

    // A line of the IGS/WING layout (list kind User): its header starts a new list.
    void addLine(QStringView line);
    // A line of the other servers' layout (list kind UserOtherLayout): its
    // dashed separator starts a new list.
    void addOtherLayoutLine(QStringView line);
    void clear();
    void setColumnTitles(const QString& c2, const QString& c3, const QString& c8);

    QMenu* buildPopup() override;
    kel::UserListModel& model() const { return *m_pModel; }

protected:
    void sortByColumn(int column) override;
    void activateRow(int row) override;

private:
    void sendForSelected(const QString& command);
    void openMatchRequest(const kel::UserRow& row);

    kel::UserListModel* m_pModel;
};
