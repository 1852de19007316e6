#pragma once

#include "common/DocumentView.h"

#include <QWidget>

class CGamesDlg;
class CResultDlg;
class CStoredDlg;
class CUserDlg;
class CWhoDlg;
class QTabWidget;

namespace kel {
class Profile;
class Prompter;
class ServerLink;
} // namespace kel

// The list pane of the main window: the five server lists behind the tabs
// "WHO", "USER", "GAMES", "RESULT" and "STORED". As a view of the document
// it routes each list line to its list by the list's kind, clears the
// results list and brings a list's tab forward when the server's replies or
// the commands ask for it. A tab the user picks gives its list the keyboard
// focus. Enter and Escape pressed inside the view go nowhere, so they never
// reach the lists.
class CDspView : public QWidget, public kel::DocumentView
{
    Q_OBJECT

public:
    CDspView(kel::ServerLink& link, kel::Profile& profile, kel::Prompter& prompter,
             QWidget* parent = nullptr);
    ~CDspView() override;

    void ToListViews(kel::ListKind list, QStringView line) override;
    void ClearResultsList() override;
    void showListTab(kel::ListKind list) override;
    void setUserListTitles(const QString& column2, const QString& column3,
                           const QString& column8) override;

    QTabWidget* tabs() const { return m_pTabs; }
    CWhoDlg* whoDlg() const { return m_pWho; }
    CUserDlg* userDlg() const { return m_pUser; }
    CGamesDlg* gamesDlg() const { return m_pGames; }
    CResultDlg* resultDlg() const { return m_pResults; }
    CStoredDlg* storedDlg() const { return m_pStored; }
    // The list window of a tab (0 to 4).
    QWidget* listWindow(int tab) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addPage(QWidget* list, const QString& label);

    QTabWidget* m_pTabs = nullptr;
    CWhoDlg* m_pWho = nullptr;
    CUserDlg* m_pUser = nullptr;
    CGamesDlg* m_pGames = nullptr;
    CResultDlg* m_pResults = nullptr;
    CStoredDlg* m_pStored = nullptr;
};
