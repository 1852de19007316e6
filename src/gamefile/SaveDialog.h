#pragma once

#include "gamefile/GameSaver.h"

#include <QString>

class QFileDialog;
class QWidget;

namespace kel {

// The file dialog of Save As: the document type "Smart Game File (*.sgf)",
// ".sgf" added to a name typed without it, a question before overwriting.
// A bare proposed name starts in the folder of the last save, else in the
// user's documents folder, or the home folder without one (the working
// folder may be "/" when started from a desktop menu).
class SaveDialog : public SavePathAsker
{
public:
    explicit SaveDialog(QWidget* parent = nullptr) : m_pParent(parent) {}

    QString askSavePath(const QString& proposed) override;

    // Sets the dialog up for this proposal from this folder.
    static void prepare(QFileDialog& dialog, const QString& proposed, const QString& folder);
    // Where a bare name starts before anything was saved.
    static QString startFolder();

private:
    QWidget* m_pParent;
    QString m_strFolder;
};

} // namespace kel
