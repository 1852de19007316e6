#pragma once

#include "board/BoardRegistry.h"
#include "common/Prompter.h"

#include "support/FakeServerLink.h"

// Boards over a link that sends nowhere and a prompter that always agrees,
// for timing the boards alone.
struct QuietBoards : kel::Prompter
{
    kel::test::FakeServerLink link;
    kel::BoardRegistry registry{link, *this};

    QuietBoards() { link.record().m_strUserId = QStringLiteral("watcher"); }

    void inform(const QString&) override {}
    bool askYesNo(const QString&) override { return true; }
    bool askOkCancel(const QString&) override { return true; }
};
