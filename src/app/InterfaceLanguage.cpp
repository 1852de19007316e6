#include "app/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kel {

namespace {

QLocale localeOf(InterfaceLanguage language)
{
    return language == InterfaceLanguage::Korean ? QLocale(QLocale::Korean, QLocale::SouthKorea)
                                                 : QLocale(QLocale::English, QLocale::UnitedStates);
}

// A translator owned by the application, so that it lives as long as the
// texts it translates.
bool install(const QString& fileName, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(fileName, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace

InterfaceLanguage chooseInterfaceLanguage(const QLocale& system, const QString& choice)
{
    if (choice == QLatin1String(interfaceLanguageChoice::English))
        return InterfaceLanguage::English;
    if (choice == QLatin1String(interfaceLanguageChoice::Korean))
        return InterfaceLanguage::Korean;
    // The desktop's first user-interface language, which LANGUAGE may set
    // apart from the locale of numbers and dates.
    const QStringList languages = system.uiLanguages();
    const QLocale desktop = languages.isEmpty() ? system : QLocale(languages.first());
    return desktop.language() == QLocale::Korean ? InterfaceLanguage::Korean
                                                 : InterfaceLanguage::English;
}

bool installInterfaceLanguage(InterfaceLanguage language)
{
    // Numbers and dates follow the texts only where the desktop's language is
    // the other one; an English desktop of any country keeps its own.
    const bool koreanDesktop = QLocale().language() == QLocale::Korean;
    if (koreanDesktop != (language == InterfaceLanguage::Korean))
        QLocale::setDefault(localeOf(language));
    if (language == InterfaceLanguage::English)
        return true;
    // Qt's own texts are a help, not a need: without them its dialogs show
    // English buttons.
    install(QStringLiteral("qtbase_ko"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return install(QStringLiteral("kelvara_ko"), QStringLiteral(":/i18n"));
}

} // namespace kel
