#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

namespace kel {

// The players whose log-on the user wants to hear of, newest first, each
// with what the server last said of them: " ??? " (no answer yet), "On Line"
// or "Not On". Two columns, "User ID" and "On/Off". It lives in memory for the
// life of the program, across sessions, and keeps the row the notify window
// has selected (-1 for none), since the server's answers concern that row.
class NotifyList : public QAbstractTableModel
{
    Q_OBJECT

public:
    static const QString Waiting;
    static const QString OnLine;
    static const QString NotOn;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The row of a name; -1 when it is not listed.
    int find(const QString& name) const;
    QString name(int row) const;
    QString status(int row) const;

    // A new row at the top.
    void insertAtTop(const QString& name, const QString& status);
    void setStatus(int row, const QString& status);
    void removeAt(int row);
    // Sets the status of a listed player; false when the name is not listed.
    bool setPlayerStatus(const QString& name, const QString& status);

    int selected() const { return m_nSelected; }
    // A row, or -1 for none (rows out of range count as none).
    void select(int row);

private:
    struct Entry
    {
        QString name;
        QString status;
    };

    bool isRow(int row) const { return row >= 0 && row < m_entries.size(); }

    QList<Entry> m_entries;
    int m_nSelected = -1;
};

} // namespace kel
