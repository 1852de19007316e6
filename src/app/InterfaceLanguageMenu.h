#pragma once

#include <QMenu>

class QAction;
class QActionGroup;

namespace kel {

class Profile;
class Prompter;

// "Interface &Language": the desktop's language, English or Korean for the
// program's texts. The choice is kept in the profile and shows from the next
// start, which the user is told; the windows keep the texts they were built
// with.
class InterfaceLanguageMenu : public QMenu
{
    Q_OBJECT

public:
    InterfaceLanguageMenu(Profile& profile, Prompter& prompter, QWidget* parent = nullptr);

    // Puts the menu into the menu that holds `before`, right after it.
    void insertAfter(QAction& before);

private:
    void addChoice(const QString& text, const char* choice);

    Profile& m_profile;
    Prompter& m_prompter;
    QActionGroup* m_pChoices;
};

} // namespace kel
