#pragma once

#include "server/ChatHost.h"

namespace kel {

// What the menu commands need of the document beyond the chat host's record
// and paced sending: the connection timers and the disconnect question.
// CKelDoc has all of them under these names (CatalogueDocumentHost).
class CatalogueHost : public ChatHost
{
public:
    // Arms or stops a connection timer (kel::timer ids) with its own interval.
    virtual void ArmConnectionTimer(int id) = 0;
    virtual void StopConnectionTimer(int id) = 0;
    // Asks "Disconnect?" and closes the connection on Yes.
    virtual void OnDisconnect() = 0;
};

} // namespace kel
