#pragma once

#include "common/DocumentView.h"

#include <QHash>
#include <QObject>
#include <QSet>

namespace kel {

class BoardRegistry;
class Reconnector;

// Takes the boards' server games up again after a reconnection. When the
// link drops it notes the games the boards observe or play and stops their
// clocks (the server's times set them again when the game comes back); once
// logged in again it asks for the games list, sends "observe N" for every
// noted observed game the list shows, with "moves N" for the moves it
// missed, and at the prompt that ends the list releases the boards of the
// noted games it did not show. The user's own game is not asked for: the
// server puts it back or says what became of it.
class GameResumer : public QObject, public DocumentView
{
    Q_OBJECT

public:
    GameResumer(BoardRegistry& boards, Reconnector& reconnector, QObject* parent = nullptr);

    // The games list row "[NN] ..." gives NN; the heading and other rows give -1.
    static int listedGameNumber(QStringView row);

    void ToListViews(ListKind list, QStringView line) override;
    // The prompt after the list's rows: the list is over.
    void serverPrompted() override;

private:
    void noteGames();
    void askForList();

    BoardRegistry& m_boards;
    QHash<int, int> m_noted; // game number -> board kind, while not taken up
    QSet<int> m_listed;
    bool m_bAwaitingList = false;
    bool m_bInList = false;
};

} // namespace kel
