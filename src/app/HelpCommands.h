#pragma once

#include "common/Command.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

class CHelpWindow;
class CTipDlg;
class QAction;
class QWidget;

namespace kel {

class CommandTable;
class Profile;
struct ConnectionRecord;

// The Help menu and "Go on the &Web": the help books in the program's help
// window, the web pages in the user's browser, "&Customize...", the tip of
// the day, F1 for the help on the window in front, Shift+F1 for the help
// on the window clicked next, and the Help menu's "T&ranslate...", which
// leaves the menu for good when the menu is shown while not connected (the
// command itself belongs to the catalogue).
class HelpCommands : public QObject
{
    Q_OBJECT

public:
    using WebOpener = std::function<void(const QUrl&)>;

    // `openWebPage` hands an address to the browser (the desktop's by
    // default). The help books and tips are looked for in the data folders.
    HelpCommands(CommandTable& commands, const ConnectionRecord& record, Profile& profile,
                 QWidget* mainWindow, WebOpener openWebPage = {});
    ~HelpCommands() override;

    // Where the help books' English pages are (empty: not found). The Korean
    // pages are in the "ko" folder of the English ones.
    void setHelpFolder(const QString& folder);

    // Shows the tip of the day when the profile asks for it at start-up.
    void showTipAtStartUp();
    void OnTipOfTheDay();
    // Opens `page` of the help books ("guide.html#who") in the help window.
    void showHelpPage(const QString& page);
    // F1: the help page on the window `front` belongs to (the main
    // window's when none is given).
    void OnHelpOnWindow(const QWidget* front);

    CHelpWindow* helpWindow() const;
    CTipDlg* tipDialog() const;

protected:
    // F1 and Shift+F1 anywhere in the program, modal dialogs included.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the menu item of a page command shows. It is worked out when the
    // addresses or the help books may have changed, not each time the
    // states are brought up to date (which the program does whenever it
    // goes idle).
    struct PageState
    {
        Command command;
        bool enabled = false;
        QString toolTip;
        // The Go resources' labels; the other commands keep their texts.
        std::optional<QString> text;
    };

    void bindPageCommands();
    void refreshPageStates();
    static void applyPageState(const PageState& state, QAction& action);
    void bindTranslateRemoval();
    void OnCustomize();

    CommandTable& m_commands;
    const ConnectionRecord& m_record;
    Profile& m_profile;
    QWidget* m_pMainWindow;
    WebOpener m_openWebPage;
    QString m_helpFolder;
    QPointer<CHelpWindow> m_pHelpWindow;
    QPointer<CTipDlg> m_pTipDlg;
    bool m_bTranslateRemoved = false;
    std::vector<PageState> m_pageStates;
};

} // namespace kel
