#pragma once

#include "board/OwnGameCommands.h"
#include "server/ChatHost.h"

class CKelDoc;

namespace kel {

// The document as the chat, channel and messages code sees it.
class DocumentChatHost : public ChatHost
{
public:
    explicit DocumentChatHost(CKelDoc& doc) : m_doc(doc) {}

    ConnectionRecord& record() override;
    void SendCommand(const QString& text, bool echo) override;
    void pauseSending(int ms) override;

private:
    CKelDoc& m_doc;
};

// The commands of the user's own game, sent by the document with echo.
class DocumentGameCommands : public GameCommandSink
{
public:
    explicit DocumentGameCommands(CKelDoc& doc) : m_doc(doc) {}

    void sendEchoed(const QString& text, int pauseAfterMs) override;

private:
    CKelDoc& m_doc;
};

} // namespace kel
