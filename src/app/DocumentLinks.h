#pragma once

#include "board/OwnGameCommands.h"

class CKelDoc;

namespace kel {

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
