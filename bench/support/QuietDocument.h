/*
 * Builds a CKelDoc whose outward calls end in empty overrides, so that a benchmark times the
 * document and its dispatcher rather than windows, sound or timers. The services go in when the
 * document is constructed; the line consumers and the server kind are set in the constructor body.
 * A benchmark then adds its view through doc and feeds bytes to it.
 */
#pragma once

#include "common/Profile.h"
#include "common/Prompter.h"
#include "common/SoundPlayer.h"
#include "server/KelDoc.h"
#include "server/LineConsumers.h"
#include "server/TimerService.h"

#include <benchmark/benchmark.h>

// A real document with services that do nothing: line consumers that only
// look at the text, message boxes that say no, no sound, a stopped clock.
// The document takes the IGS server in client mode.
struct QuietDocument
{
    struct NullConsumers : kel::LineConsumers
    {
        void HandleInfoLineIgs(QStringView t) override { benchmark::DoNotOptimize(t.size()); }
        void HandleInfoLineOther(QStringView) override {}
        void HandleKibitz(QStringView) override {}
        void HandleLook(QStringView) override {}
        void HandleSay(QStringView) override {}
        void HandleScore(QStringView) override {}
        void HandleShout(QStringView) override {}
        void HandleTell(QStringView) override {}
        void HandleUndo(QStringView) override {}
        void HandleYell(QStringView) override {}
        void HandleAutomatchRequest(QStringView) override {}
    };

    struct NullPrompter : kel::Prompter
    {
        void inform(const QString&) override {}
        bool askYesNo(const QString&) override { return false; }
        bool askOkCancel(const QString&) override { return false; }
    };

    struct NullSound : kel::SoundPlayer
    {
        void play(kel::Sound) override {}
    };

    // Time stands at 0 and the expiry handler is dropped, so no timer event reaches the document
    // through this service.
    struct StoppedClock : kel::TimerService
    {
        qint64 nowMs() const override { return 0; }
        void start(int, int) override {}
        void stop(int) override {}
        bool isRunning(int) const override { return false; }
        void setExpiryHandler(std::function<void(int)>) override {}
    };

    QuietDocument()
    {
        doc.setLineConsumers(&consumers);
        doc.record().m_strServerKind = QStringLiteral("IGS");
        doc.record().m_bClientMode = true;
    }

    NullConsumers consumers;
    NullPrompter prompter;
    NullSound sound;
    StoppedClock clock;
    kel::Profile profile;
    // Stays last: members are constructed in declaration order and destroyed in reverse, so the
    // services exist before the document and outlive it.
    CKelDoc doc{CKelDoc::Services{prompter, sound, clock, profile}};
};
