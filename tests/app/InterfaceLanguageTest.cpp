/*
 * Runs a table of desktop locales and profile texts through the language choice. A language code
 * the program knows decides by itself; an empty or unknown text leaves the decision to the
 * desktop, where Korean gives Korean and the other locales tried here give English.
 */
#include "app/InterfaceLanguage.h"

#include <gtest/gtest.h>

namespace {

using kel::InterfaceLanguage;

TEST(InterfaceLanguage, TheProfilesChoiceWinsOverTheDesktopsLanguage)
{
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const struct
    {
        QLocale system;
        const char* choice;
        InterfaceLanguage shown;
    } rows[] = {
        {korean, "", InterfaceLanguage::Korean},
        {english, "", InterfaceLanguage::English},
        {german, "", InterfaceLanguage::English},
        {korean, "en", InterfaceLanguage::English},
        {english, "ko", InterfaceLanguage::Korean},
        {korean, "ko", InterfaceLanguage::Korean},
        {english, "en", InterfaceLanguage::English},
        // A value the program does not know follows the desktop.
        {korean, "fr", InterfaceLanguage::Korean},
        {english, "Korean", InterfaceLanguage::English},
    };
    // The rows share one expectation, so a failure prints the locale and the quoted choice to tell
    // which row broke.
    for (const auto& row : rows)
        EXPECT_EQ(kel::chooseInterfaceLanguage(row.system, QString::fromLatin1(row.choice)), row.shown)
            << row.system.name().toStdString() << " \"" << row.choice << '"';
}

} // namespace
