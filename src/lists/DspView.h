#pragma once

#include "common/DocumentView.h"

#include <QWidget>

class CWhoDlg;
class QTabWidget;

namespace kel {
class ListPlaceholderPage;
class Profile;
class ServerLink;
} // namespace kel

// The list pane of the main window: the five server lists behind the tabs
// "WHO", "USER", "GAMES", "RESULT" and "STORED". As a view of the document
// it routes each list line to its list by the list's kind, clears the
// results list and brings a list's tab forward when the server's replies or
// the commands ask for it. A tab the user picks gives its list the keyboard
// focus. Enter and Escape pressed inside the view go nowhere, so they never
// reach the lists.
//
// Each list page takes its lines through one method of this view: the who
// list (CWhoDlg) its code 27 lines; the other pages, until their windows
// come, are placeholders with the calls their windows will take.
class CDspView : public QWidget, public kel::DocumentView
{
    Q_OBJECT

public:
    CDspView(kel::ServerLink& link, kel::Profile& profile, QWidget* parent = nullptr);
    ~CDspView() override;

    void ToListViews(kel::ListKind list, QStringView line) override;
    void ClearResultsList() override;
    void showListTab(kel::ListKind list) override;
    void setUserListTitles(const QString& column2, const QString& column3,
                           const QString& column8) override;

    QTabWidget* tabs() const { return m_pTabs; }
    CWhoDlg* whoDlg() const { return m_pWho; }
    // The list window of a tab (0 to 4).
    QWidget* listWindow(int tab) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addPage(QWidget* list, const QString& label);
    // One receiver a list page.
    void toUserList(kel::ListKind layout, QStringView line);
    void toGamesList(QStringView line);
    void toResultsList(QStringView line);
    void toStoredList(QStringView line);

    QTabWidget* m_pTabs = nullptr;
    CWhoDlg* m_pWho = nullptr;
    kel::ListPlaceholderPage* m_pUser = nullptr;
    kel::ListPlaceholderPage* m_pGames = nullptr;
    kel::ListPlaceholderPage* m_pResults = nullptr;
    kel::ListPlaceholderPage* m_pStored = nullptr;
};
