/*
 * Drives the who list dialog through its tree, its popup menu and its profile entry. Reply lines
 * go into the dialog, a selection decides which of two popups is built, and triggered actions or
 * double clicks end up in the fake link or the recording view. The open and closed nodes are read
 * from the profile when a dialog is constructed and written back when it is destroyed, so the
 * tests that check them replace the dialog at chosen moments.
 */
#include "lists/WhoDlg.h"

#include "WhoFakes.h"
#include "WhoLines.h"
#include "server/terminal/FakeProfile.h"
#include "support/FakeServerLink.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

namespace kel {
namespace {

using namespace who;

const QString ExpandedKey = QStringLiteral("Kelvara Defaults/WhoDlg Window");

class WhoDlgTest : public ::testing::Test
{
protected:
    WhoDlgTest()
    {
        link.views().addView(view);
        link.record().m_bConnected = true;
        link.record().m_strServerKind = QStringLiteral("IGS");
    }

    // Fills the dialog that dlg holds at that moment, so a test that replaces the dialog has to
    // call this afterwards.
    void fill()
    {
        for (const QString& line : test::igsWhoLines())
            dlg->addLine(line);
    }
    // Replaces the selection but leaves the tree's current index alone; the popup must therefore
    // go by what is selected.
    void select(const QModelIndex& index)
    {
        dlg->tree()->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    }
    QModelIndex firstPlayer(int node) { return dlg->model().index(0, 0, dlg->model().nodeIndex(node)); }

    struct Item
    {
        QString text;
        bool enabled;
        bool operator==(const Item& o) const { return text == o.text && enabled == o.enabled; }
    };
    // Builds a new menu on each call, so the enabled states are those of the present selection and
    // connection. A separator is listed as "-" and always counts as enabled.
    QList<Item> popupItems()
    {
        QList<Item> items;
        const std::unique_ptr<QMenu> menu = dlg->createPopup();
        for (QAction* action : menu->actions())
            items.append({action->isSeparator() ? QStringLiteral("-") : action->text(),
                          action->isSeparator() || action->isEnabled()});
        return items;
    }

    test::FakeServerLink link;
    test::FakeProfile profile;
    test::RecordingListView view;
    // Declared last and so destroyed first: its destructor still writes to the profile. It is also
    // built before the constructor body sets the connection and server kind, so the dialog has to
    // read these when they are needed.
    std::unique_ptr<CWhoDlg> dlg = std::make_unique<CWhoDlg>(link, profile);
};

TEST_F(WhoDlgTest, PlayerPopupAndNodePopup)
{
    fill();
    select(firstPlayer(kyuNode(5)));
    EXPECT_TRUE(dlg->playerSelected());
    EXPECT_EQ(
        popupItems(),
        (QList<Item>{
            {"&Tell", true}, {"&Match", true}, {"-", true}, {"&Stats", true}, {"&Result", true}, {"Store&d", true}}));

    select(dlg->model().nodeIndex(kyuNode(5)));
    EXPECT_FALSE(dlg->playerSelected());
    EXPECT_EQ(popupItems(),
              (QList<Item>{{"&Who", true}, {"&User", true}, {"-", true}, {"&Broadcast Match Requests", true}}));
    // For a whole group the item stays in the menu but is disabled.
    select(dlg->model().nodeIndex(HighKyu));
    EXPECT_EQ(popupItems().last(), (Item{"&Broadcast Match Requests", false}));
    dlg->tree()->selectionModel()->clearSelection();
    EXPECT_EQ(popupItems().first(), (Item{"&Who", true}));

    link.record().m_bConnected = false;
    // Only the separators may still count as enabled. The selection is empty here, so this checks
    // the node popup.
    for (const Item& item : popupItems())
        EXPECT_EQ(item.enabled, item.text == u"-") << qPrintable(item.text);
}

TEST_F(WhoDlgTest, PopupActionsRunTheirCommands)
{
    fill();
    select(dlg->model().nodeIndex(kyuNode(5)));
    std::unique_ptr<QMenu> menu = dlg->createPopup();
    // Positions 0 and 1 of the node popup are Who and User; only User switches the tab.
    menu->actions().at(0)->trigger();
    menu->actions().at(1)->trigger();
    ASSERT_EQ(link.sent.size(), 2);
    EXPECT_EQ(link.sent[0].text, u"who  5k o");
    EXPECT_EQ(link.sent[1].text, u"user  5k");
    EXPECT_EQ(view.tabs, QList<ListKind>{ListKind::User});
}

TEST_F(WhoDlgTest, KeyboardOpensThePopupAtTheTopLeftCorner)
{
    fill();
    dlg->resize(300, 400);
    dlg->show();
    select(firstPlayer(kyuNode(5)));
    QPoint shownAt;
    QStringList texts;
    // The popup runs its own event loop inside sendEvent. The timer has to be set beforehand so
    // that it fires in that loop, reads the menu and closes it; otherwise sendEvent would not
    // return.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        shownAt = menu->pos();
        for (QAction* action : menu->actions())
            texts.append(action->text());
        menu->close();
    });
    // The event carries the position (100, 100), which must be ignored for a keyboard request: the
    // menu belongs at (5, 5) of the dialog.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(100, 100), dlg->tree()->mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(dlg->tree(), &key);
    EXPECT_EQ(shownAt, dlg->mapToGlobal(QPoint(5, 5)));
    EXPECT_EQ(texts.first(), u"&Tell");
    EXPECT_TRUE(link.sent.isEmpty());
}

TEST_F(WhoDlgTest, DoubleClickOnAPlayerOpensATell)
{
    fill();
    dlg->resize(300, 400);
    dlg->show();
    // Both the group and the rank below it must be open, or the player has no visible rectangle to
    // click on.
    dlg->tree()->expand(dlg->model().nodeIndex(HighKyu));
    dlg->tree()->expand(dlg->model().nodeIndex(kyuNode(5)));
    const QModelIndex player = firstPlayer(kyuNode(5));
    dlg->tree()->scrollTo(player);
    const QPoint at = dlg->tree()->visualRect(player).center();
    QTest::mouseClick(dlg->tree()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(dlg->tree()->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(view.chats.size(), 1);
    EXPECT_EQ(view.chats[0].target, nameOfWhoEntry(player.data().toString()));

    link.record().m_bConnected = false;
    QTest::mouseDClick(dlg->tree()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(view.chats.size(), 1);
}

TEST_F(WhoDlgTest, ExpandedStateComesFromAndGoesToTheProfile)
{
    EXPECT_FALSE(dlg->tree()->isExpanded(dlg->model().nodeIndex(HighDan)));
    dlg.reset();
    // With nothing opened, 48 zeros are saved with blanks between them: 47 times "0 " and a last
    // "0".
    EXPECT_EQ(profile.values.value(ExpandedKey).toString(), QStringLiteral("0 ").repeated(47) + QLatin1Char('0'));

    ExpandedNodes open{};
    open[HighKyu] = open[kyuNode(5)] = open[GuestNode] = true;
    // The old dialog is already gone, so it cannot overwrite this value before the new one reads
    // it.
    profile.values.insert(ExpandedKey, expandedToProfile(open));
    dlg = std::make_unique<CWhoDlg>(link, profile);
    for (int node = 0; node < NodeCount; ++node)
        EXPECT_EQ(dlg->tree()->isExpanded(dlg->model().nodeIndex(node)), open[node]) << node;
    dlg->tree()->expand(dlg->model().nodeIndex(LowDan));
    dlg->tree()->collapse(dlg->model().nodeIndex(GuestNode));
    dlg.reset();
    open[LowDan] = true;
    open[GuestNode] = false;
    EXPECT_EQ(profile.values.value(ExpandedKey).toString(), expandedToProfile(open));
}

TEST_F(WhoDlgTest, ScreenshotOfARealReply)
{
    ExpandedNodes open{};
    open[HighDan] = open[danNode(6)] = open[HighKyu] = open[kyuNode(1)] = open[kyuNode(2)] = true;
    profile.values.insert(ExpandedKey, expandedToProfile(open));
    // The new dialog is constructed, and reads the profile, before the assignment destroys the old
    // one, which then saves its own closed nodes. A reset before this line would replace the
    // prepared value.
    dlg = std::make_unique<CWhoDlg>(link, profile);
    fill();
    dlg->resize(260, 520);
    dlg->show();
    select(firstPlayer(kyuNode(1)));
    const QImage shot = dlg->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const QString dir = QDir::temp().filePath(QStringLiteral("kelvara-shots"));
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + QStringLiteral("/who-list.png")));
    // Folders, players and the looking player's picture are drawn in colour.
    int coloured = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < 24; ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Grey, black and white have equal red and blue and add 0, while a yellow of (255,
            // 255, 0) differs by 255 and adds 1.
            coloured += qAbs(c.red() - c.blue()) > 60;
        }
    EXPECT_GT(coloured, 100);
}

} // namespace
} // namespace kel
