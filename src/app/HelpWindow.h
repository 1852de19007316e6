#pragma once

#include <QMainWindow>

class QTextBrowser;

// The program's help viewer: the help books' HTML pages in a browser pane,
// with Back, Forward and Home and the links between the pages. Links to
// other sites open in the user's web browser.
class CHelpWindow : public QMainWindow
{
    Q_OBJECT

public:
    // `folder` holds the help books' pages.
    explicit CHelpWindow(const QString& folder, QWidget* parent = nullptr);

    // Shows `page` of the help books ("guide.html#boards") and brings the
    // window to the front.
    void showPage(const QString& page);

    QTextBrowser* browser() const { return m_pBrowser; }

    // The page of the help books about the window `widget` belongs to, by
    // the nearest of it and its parents that has one; the home page when
    // none has.
    static QString pageFor(const QWidget* widget);

private:
    QString m_folder;
    QTextBrowser* m_pBrowser = nullptr;
};
