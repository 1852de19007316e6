#pragma once

#include "board/BoardHost.h"

class CKelDoc;

namespace kel {

class Prompter;

// What the boards ask of the document, answered by the connection's
// document: its record, its paced sending, its terminal, and the prompter.
class DocumentBoards : public BoardDocument
{
public:
    DocumentBoards(CKelDoc& document, Prompter& prompter);

    QString userId() const override;
    QString serverKind() const override;
    int gameMode() const override;
    bool stoneSound() const override;
    AlarmSettings alarmSettings() const override;
    void setOpponent(const QString& name) override;
    void sendCommand(const QString& text, int pauseMs) override;
    void setCurrentGame(int gameNumber) override;
    void appendToTerminal(const QString& text) override;
    bool askYesNo(const QString& question) override;

private:
    CKelDoc& m_document;
    Prompter& m_prompter;
};

} // namespace kel
