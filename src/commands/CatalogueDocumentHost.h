/*
 * Declares an adapter that lets code written against the host interface work on the document.
 */
#pragma once

#include "commands/CatalogueHost.h"

class CKelDoc;

namespace kel {

// The menu commands' host over the document.
class CatalogueDocumentHost : public CatalogueHost
{
public:
    explicit CatalogueDocumentHost(CKelDoc& doc) : m_doc(doc) {}

    ConnectionRecord& record() override;
    void SendCommand(const QString& text, bool echo) override;
    void pauseSending(int ms) override;
    void ArmConnectionTimer(int id) override;
    void StopConnectionTimer(int id) override;
    void OnDisconnect() override;

private:
    // A reference, not ownership: the document has to outlive this adapter.
    CKelDoc& m_doc;
};

} // namespace kel
