#pragma once

#include "common/DocumentView.h"
#include "common/MatchRequestKind.h"
#include "match/MatchTerms.h"

#include <QDialog>

#include <optional>

class QIcon;
class QLineEdit;

namespace kel {
class Prompter;
class ServerLink;
} // namespace kel

// The match request window: the terms of an incoming or outgoing request for
// the user to review, with OK (answer or propose), Decline, Cancel and Stats.
// One window lives as long as the program; every request fills it and shows
// it, every button hides it again (Stats excepted). It keeps the terms it
// last showed: "?" fields of the next request keep them, and OK compares the
// user's terms with them.
class CMatchDlg : public QDialog, public kel::DocumentView
{
    Q_OBJECT

public:
    // Made hidden, topmost, centred over `parent` when first shown.
    CMatchDlg(kel::ServerLink& link, kel::Prompter& prompter, const QIcon& icon,
              QWidget* parent = nullptr);

    bool showMatchRequest(const QString& terms, kel::MatchRequestKind kind) override;

    const kel::MatchTerms& terms() const { return m_terms; }
    kel::MatchRequestKind requestKind() const { return m_kind; }

    void OnOK();
    void OnDecline();
    void OnStats();

private:
    void loadControls();
    // The terms in the controls, or nothing after the range message.
    std::optional<kel::MatchTerms> readControls();

    kel::ServerLink& m_link;
    kel::Prompter& m_prompter;
    kel::MatchTerms m_terms;
    kel::MatchRequestKind m_kind = kel::MatchRequestKind::ServerProposal;
    QLineEdit* m_pOpponent;
    QLineEdit* m_pColour;
    QLineEdit* m_pSize;
    QLineEdit* m_pTime;
    QLineEdit* m_pByoyomiTime;
    QLineEdit* m_pByoyomiStones;
};
