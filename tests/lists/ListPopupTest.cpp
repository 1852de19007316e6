/*
 * Checks that taking an item out of a popup leaves no two separators side by side, and that the
 * remaining item keeps its action and state.
 */
#include "lists/ListPopup.h"

#include "ListWindowFixture.h"
#include "server/QtPrinters.h"

#include <gtest/gtest.h>

using namespace kel;

namespace {

TEST(ListPopup, RemovingAnItemBetweenSeparatorsTakesOneOfThem)
{
    QMenu menu;
    int chosen = 0;
    listpopup::addItem(menu, u"A"_qs, true, [&] { ++chosen; });
    menu.addSeparator();
    QAction* middle = listpopup::addItem(menu, u"B"_qs, true, [] {});
    menu.addSeparator();
    QAction* last = listpopup::addItem(menu, u"C"_qs, false, [] {});
    // Without B the two separators would meet, so one of them goes with it.
    listpopup::removeItem(menu, middle);
    EXPECT_EQ(test::itemTexts(menu), (QStringList{"A", "-", "C"}));
    // Next to one separator only: the separator stays.
    listpopup::removeItem(menu, last);
    EXPECT_EQ(test::itemTexts(menu), (QStringList{"A", "-"}));
    menu.actions().first()->trigger();
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(test::enabledItems(menu), QStringList{"A"});
}

} // namespace
