#pragma once

#include "common/ProfileKeys.h"

#include <QList>
#include <QTableView>

class QMenu;

namespace kel {

class Profile;
class Prompter;
class ServerLink;

// What the server lists share: a table of whole rows with one selection,
// a popup on the right button, Shift+F10 or the menu key, sorting on a
// header click, and column widths kept in the profile from creation to
// destruction.
class ListTableView : public QTableView
{
    Q_OBJECT

public:
    ~ListTableView() override;

    // The row of the selection, -1 when none.
    int selectedRow() const;
    // The popup as it would open now; the caller owns it.
    virtual QMenu* buildPopup() = 0;

protected:
    // The model belongs to the view (a child, so that it outlives the
    // header when the widths are written back).
    ListTableView(ServerLink& link, Profile& profile, const settings::TextSetting& widthsKey,
                  QWidget* parent);
    void setListModel(QAbstractItemModel* model, const QList<int>& defaultWidths);
    bool connected() const;
    // A teaching review of a record on the server.
    void teach(const QString& record);
    // Asks first; the record is mailed to the user's address.
    void mailMe(Prompter& prompter, const QString& record, bool echo);

    virtual void sortByColumn(int column) = 0;
    virtual void activateRow(int row) = 0;

    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    ServerLink& m_link;

private:
    void showPopup(const QPoint& globalPosition);

    Profile& m_profile;
    const settings::TextSetting& m_widthsKey;
};

} // namespace kel
