/*
 * Builds a menu of exclusive language entries whose check marks come from the profile; picking
 * another entry writes its value back and informs the user, and a separate call places the
 * finished menu beside an existing action.
 */
#include "app/InterfaceLanguageMenu.h"

#include "app/InterfaceLanguage.h"
#include "app/MainMenu.h"
#include "common/Profile.h"
#include "common/ProfileKeys.h"
#include "common/Prompter.h"

#include <QActionGroup>

namespace kel {

InterfaceLanguageMenu::InterfaceLanguageMenu(Profile& profile, Prompter& prompter, QWidget* parent)
    : QMenu(tr("Interface &Language"), parent), m_profile(profile), m_prompter(prompter),
      m_pChoices(new QActionGroup(this))
{
    setObjectName(QStringLiteral("interfaceLanguageMenu"));
    // Each language under its own name, so that a user who cannot read the
    // one shown still finds theirs.
    addChoice(tr("&System Language"), interfaceLanguageChoice::System);
    addChoice(QStringLiteral("&English"), interfaceLanguageChoice::English);
    addChoice(QStringLiteral(u"\uD55C\uAD6D\uC5B4(&K)"), interfaceLanguageChoice::Korean);
}

// The handler captures the pointer `choice`, not a copy of its text, so the string must outlive
// the menu.
void InterfaceLanguageMenu::addChoice(const QString& text, const char* choice)
{
    QAction* action = addAction(text);
    action->setCheckable(true);
    // A stored value that matches no entry leaves them all unchecked.
    action->setChecked(m_profile.read(settings::defaults::InterfaceLanguage) ==
                       QLatin1String(choice));
    m_pChoices->addAction(action);
    connect(action, &QAction::triggered, this, [this, choice] {
        // Clicking the entry already checked still emits triggered; returning here avoids a
        // needless write and message.
        if (m_profile.read(settings::defaults::InterfaceLanguage) == QLatin1String(choice))
            return;
        m_profile.write(settings::defaults::InterfaceLanguage, QString::fromLatin1(choice));
        m_prompter.inform(tr("Kelvara shows the language you chose the next time it starts."));
    });
}

void InterfaceLanguageMenu::insertAfter(QAction& before)
{
    QMenu* menu = menuHolding(before);
    if (menu == nullptr)
        return;
    const QList<QAction*> entries = menu->actions();
    const qsizetype at = entries.indexOf(&before);
    // insertMenu places before an action, hence the following entry is passed; with three entries
    // and `before` at index 2, 3 < 3 fails and the menu is appended.
    if (at + 1 < entries.size())
        menu->insertMenu(entries[at + 1], this);
    else
        menu->addMenu(this);
}

} // namespace kel
