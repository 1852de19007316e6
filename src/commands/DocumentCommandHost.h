#pragma once

#include "commands/CommandHost.h"

class CKelDoc;

namespace kel {

class ViewFanOut;

// The command host over the document and the views it fans out to.
class DocumentCommandHost : public CommandHost
{
public:
    DocumentCommandHost(CKelDoc& doc, ViewFanOut& views);

    const ConnectionRecord& record() const override;
    ConnectionRecord& record() override;
    void SendCommand(const QString& text, bool echo) override;
    void AppendToTerminal(const QString& text) override;
    void ToBoardChat(int game, QStringView text) override;
    void showListTab(int listIndex) override;

private:
    CKelDoc& m_doc;
    ViewFanOut& m_views;
};

} // namespace kel
