#pragma once

#include <QMainWindow>
#include <QStringList>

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
    // The pages of the first of `folders` that has them: the pages in the
    // interface's language and then the English ones, which stand in for a
    // page, a style sheet or a picture the first folder lacks.
    explicit CHelpWindow(const QStringList& folders, QWidget* parent = nullptr);

    // Shows `page` of the help books ("guide.html#boards") and brings the
    // window to the front.
    void showPage(const QString& page);

    QTextBrowser* browser() const;

    // The page of the help books about the window `widget` belongs to, by
    // the nearest of it and its parents that has one; the home page when
    // none has.
    static QString pageFor(const QWidget* widget);

    // The folders to read the help books from, given the English books'
    // folder: the Korean books' (its "ko" folder) first when the program
    // shows Korean and that folder exists.
    static QStringList foldersFor(const QString& englishFolder);

private:
    class Browser;

    Browser* m_pBrowser = nullptr;
};
