/*
 * Gives list window tests a fake link, a view and a prompter that record what they are asked, and
 * helpers that read or trigger popup items by their text. A test builds a ListLink, drives a
 * window over it and then compares the recorded lists with what it expects. The recorders append
 * and never clear themselves, so a test that checks a later step has to clear them or count from
 * an offset.
 */
#pragma once

#include "common/ConnectionRecord.h"
#include "common/DocumentView.h"
#include "common/Profile.h"
#include "common/Prompter.h"
#include "support/FakeServerLink.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QSet>
#include <QStringList>

#include <memory>

#include <gtest/gtest.h>

namespace kel::test {

// What the list windows ask of the other windows.
class RecordingView : public DocumentView
{
public:
    void showListTab(ListKind list) override { tabs.append(list); }
    bool showMatchRequest(const QString& terms, MatchRequestKind kind) override
    {
        matchTerms.append(terms);
        matchKinds.append(kind);
        return true;
    }
    void AppendToTerminal(QStringView text) override { terminal.append(text.toString()); }
    // Both sides get the same name, so a test can tell that a board was found but not whether
    // white and black were swapped. When the game is not in gamesOnBoards, the caller's strings
    // stay as they were.
    bool FindBoardPlayers(int game, QString& white, QString& black) override
    {
        if (!gamesOnBoards.contains(game))
            return false;
        white = black = QStringLiteral("someone");
        return true;
    }

    QList<ListKind> tabs;
    QStringList matchTerms;
    QList<MatchRequestKind> matchKinds;
    QStringList terminal;
    QSet<int> gamesOnBoards;
};

class AnsweringPrompter : public Prompter
{
public:
    void inform(const QString& text) override { asked.append(text); }
    bool askYesNo(const QString& text) override { return answer(text); }
    bool askOkCancel(const QString& text) override { return answer(text); }

    QStringList asked;
    bool reply = true;

private:
    // Questions share one list with the inform texts, in call order. Set reply to false before the
    // step to play a user who declines.
    bool answer(const QString& text)
    {
        asked.append(text);
        return reply;
    }
};

// A link with a recording view, connected to a server of the given kind.
struct ListLink
{
    explicit ListLink(const char* serverKind = "IGS")
    {
        link.record().m_strServerKind = QString::fromLatin1(serverKind);
        link.record().m_bConnected = true;
        link.record().m_strUserId = QStringLiteral("ashwood");
        link.views().addView(view);
    }

    QStringList sentTexts() const
    {
        QStringList texts;
        for (const FakeServerLink::Sent& sent : link.sent)
            texts.append(sent.text);
        return texts;
    }

    FakeServerLink link;
    RecordingView view;
    Profile profile;
    AnsweringPrompter prompter;
};

// The items of a popup: its texts ("-" for a separator) and which are enabled.
inline QStringList itemTexts(const QMenu& menu)
{
    // The walk covers the menu's own actions, so a submenu appears as its title without its items.
    QStringList texts;
    for (const QAction* item : menu.actions())
        texts.append(item->isSeparator() ? QStringLiteral("-") : item->text());
    return texts;
}

inline QStringList enabledItems(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* item : menu.actions())
        if (!item->isSeparator() && item->isEnabled())
            texts.append(item->text());
    return texts;
}

// Chooses an item of a freshly built popup.
template <typename Window>
void choose(Window& window, const QString& text)
{
    // The popup is built anew for each choice, so its items reflect the window's state at that
    // moment; the unique_ptr deletes it afterwards.
    std::unique_ptr<QMenu> menu(window.buildPopup());
    for (QAction* item : menu->actions())
        if (item->text() == text) {
            item->trigger();
            return;
        }
    // This fails the test without stopping it, so the checks after a missing item still report.
    ADD_FAILURE() << "no item " << text.toStdString();
}

// Saves a picture for a person to look at when KELVARA_SCREENSHOTS names a folder.
inline void saveListScreenshot(const QImage& image, const QString& name)
{
    const QString folder = qEnvironmentVariable("KELVARA_SCREENSHOTS");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace kel::test
