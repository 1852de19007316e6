/*
 * Stands in for the other windows by appending every request to a list in call order; terms and
 * kind of one match request share the same index in their two lists.
 */
#pragma once

#include "common/DocumentView.h"

#include <QList>
#include <QString>

namespace kel::test {

// Keeps what the who list asks of the other windows.
struct RecordingListView : DocumentView
{
    bool showMatchRequest(const QString& terms, MatchRequestKind kind) override
    {
        matchTerms.append(terms);
        matchKinds.append(kind);
        return true;
    }
    void openChat(const ChatOpening& opening) override { chats.append(opening); }
    void showListTab(ListKind list) override { tabs.append(list); }

    QList<QString> matchTerms;
    QList<MatchRequestKind> matchKinds;
    QList<ChatOpening> chats;
    QList<ListKind> tabs;
};

} // namespace kel::test
