#pragma once

#include <QLocale>
#include <QString>

namespace kel {

// The languages the program's texts exist in.
enum class InterfaceLanguage { English, Korean };

// The values of the profile's "Interface Language": follow the desktop, or
// one language whatever the desktop's is.
namespace interfaceLanguageChoice {
inline constexpr char System[] = "";
inline constexpr char English[] = "en";
inline constexpr char Korean[] = "ko";
} // namespace interfaceLanguageChoice

// The language to show: the profile's choice when it names one, else Korean
// on a Korean desktop and English on any other. A value the program does not
// know counts as no choice.
InterfaceLanguage chooseInterfaceLanguage(const QLocale& system, const QString& choice);

// Makes `language` the application's: the program's own translation and
// Qt's for its standard dialogs and buttons (English needs none), and the
// default locale for Korean on a desktop of another language or for English
// on a Korean one. Call it before the first window is made, as windows take
// their texts when they are built. False when the program's own translation
// could not be loaded; the texts then stay English.
bool installInterfaceLanguage(InterfaceLanguage language);

} // namespace kel
