#pragma once

#include "gamefile/GameSaver.h"
#include "gamefile/HtmlSaver.h"

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace kel {

// The file dialog of Save As and of Save As HTML: the type's filters, its
// suffix added to a name typed without it, a question before overwriting.
// A bare proposed name starts in the folder of the last save, else in the
// user's documents folder, or the home folder without one (the working
// folder may be "/" when started from a desktop menu).
class SaveDialog : public SavePathAsker, public PagePathAsker
{
public:
    // What the dialog saves: its filters, the first one chosen, and suffix.
    struct FileType
    {
        QStringList filters;
        QString suffix;
    };
    static FileType gameFile();
    static FileType pageFile();

    explicit SaveDialog(QWidget* parent = nullptr) : m_pParent(parent) {}

    QString askSavePath(const QString& proposed) override;
    QString askPagePath(const QString& proposed) override;

    // Sets the dialog up for this type and proposal from this folder.
    static void prepare(QFileDialog& dialog, const FileType& type, const QString& proposed,
                        const QString& folder);
    // Where a bare name starts before anything was saved.
    static QString startFolder();

private:
    QString ask(const QString& caption, const FileType& type, const QString& proposed);

    QWidget* m_pParent;
    QString m_strFolder;
};

} // namespace kel
