/*
 * Shows a match request in editable fields and sends the user's answer to the server.
 * showMatchRequest stores the terms and the kind and fills the fields; the buttons read the fields
 * back through readControls, get a command from the MatchAnswer functions and send it over the
 * link. m_terms is the baseline that OK compares with, so it changes only with a new request or
 * when OK or Decline closes the window. A number that fails its check stops the handler and leaves
 * the window open.
 */
#include "match/MatchDlg.h"

#include "board/IntegerField.h"
#include "common/Prompter.h"
#include "common/ServerLink.h"
#include "common/ViewFanOut.h"
#include "match/MatchAnswer.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* makeField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    return field;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

CMatchDlg::CMatchDlg(kel::ServerLink& link, kel::Prompter& prompter, const QIcon& icon,
                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), m_link(link), m_prompter(prompter),
      m_pOpponent(makeField(this, "opponent")), m_pColour(makeField(this, "colour")),
      m_pSize(makeField(this, "size")), m_pTime(makeField(this, "time")),
      m_pByoyomiTime(makeField(this, "byoyomiTime")),
      m_pByoyomiStones(makeField(this, "byoyomiStones"))
{
    setWindowTitle(tr("Kelvara Match Request"));
    setWindowIcon(icon);
    // The texts are cut to their limits; the numbers are checked against
    // their ranges when read.
    m_pOpponent->setMaxLength(kel::MatchTerms::OpponentLimit);
    m_pColour->setMaxLength(kel::MatchTerms::ColourLimit);

    auto* fields = new QFormLayout;
    fields->addRow(tr("Opponent"), m_pOpponent);
    fields->addRow(tr("My Color"), m_pColour);
    fields->addRow(tr("Board Size"), m_pSize);
    fields->addRow(tr("Initial Time"), m_pTime);
    fields->addRow(tr("Byoyomi Time"), m_pByoyomiTime);
    fields->addRow(tr("Byoyomi Stones"), m_pByoyomiStones);

    QPushButton* ok = makeButton(this, "ok", tr("OK"));
    QPushButton* decline = makeButton(this, "decline", tr("Decline"));
    QPushButton* cancel = makeButton(this, "cancel", tr("Cancel"));
    QPushButton* stats = makeButton(this, "stats", tr("Stats"));
    ok->setDefault(true);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {ok, decline, cancel, stats})
        buttons->addWidget(button);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(buttons);
    // Taken once all rows and buttons are in the layout, since the hint depends on them; the width
    // is at least 320.
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));

    connect(ok, &QPushButton::clicked, this, &CMatchDlg::OnOK);
    connect(decline, &QPushButton::clicked, this, &CMatchDlg::OnDecline);
    // Cancel goes straight to reject, so no field is read and no command is sent from here.
    connect(cancel, &QPushButton::clicked, this, &CMatchDlg::reject);
    connect(stats, &QPushButton::clicked, this, &CMatchDlg::OnStats);

    loadControls();
    // Registered last, so that whatever the fan-out delivers finds the fields built and filled.
    link.views().addView(*this);
}

bool CMatchDlg::showMatchRequest(const QString& terms, kel::MatchRequestKind kind)
{
    // The text is applied to the terms held so far, and the result becomes the baseline for OK.
    m_terms = kel::withTermsText(m_terms, terms);
    m_kind = kind;
    loadControls();
    show();
    // The window may already be open behind others, where show alone would not bring it forward.
    raise();
    activateWindow();
    return true;
}

void CMatchDlg::OnOK()
{
    const std::optional<kel::MatchTerms> read = readControls();
    if (!read)
        return;
    // Must run before m_terms is overwritten. Comparing the new terms with themselves would make
    // each request look unchanged, and an edited automatch offer would be answered with
    // "automatch".
    const kel::MatchAnswer answer = kel::matchAnswer(m_kind, m_terms, *read);
    m_terms = *read;
    hide();
    // An empty command means a refusal. The window is hidden by then, but the entered terms stay
    // in m_terms.
    if (answer.command.isEmpty())
        m_prompter.inform(answer.refusal);
    else
        m_link.SendCommand(answer.command, true);
}

void CMatchDlg::OnDecline()
{
    // Declining needs readable fields too, and the name sent is the one now in the field, not
    // necessarily the one the request came with.
    const std::optional<kel::MatchTerms> read = readControls();
    if (!read)
        return;
    m_terms = *read;
    hide();
    const QString command = kel::declineCommand(m_kind, m_terms.opponent);
    // For the user's own requests, or without a name, there is no command and the button merely
    // closes the window.
    if (!command.isEmpty())
        m_link.SendCommand(command, true);
}

// The terms read here are not kept: OK still compares with those the request
// showed, so that terms changed before asking for stats count as changed.
void CMatchDlg::OnStats()
{
    if (const std::optional<kel::MatchTerms> read = readControls())
        m_link.SendCommand(kel::statsCommand(read->opponent), false);
}

// Replaces whatever the user was typing, so a request arriving while the window is open discards
// unsaved edits.
void CMatchDlg::loadControls()
{
    m_pOpponent->setText(m_terms.opponent);
    m_pColour->setText(m_terms.colour);
    m_pSize->setText(QString::number(m_terms.size));
    m_pTime->setText(QString::number(m_terms.time));
    m_pByoyomiTime->setText(QString::number(m_terms.byoyomiTime));
    m_pByoyomiStones->setText(QString::number(m_terms.byoyomiStones));
}

// Returns the terms only if all four numbers pass; it stops at the first that does not, so the
// user hears of one problem at a time. m_terms is left alone, and the callers decide whether to
// keep the result.
std::optional<kel::MatchTerms> CMatchDlg::readControls()
{
    kel::MatchTerms terms;
    // Trimming turns a name of blanks into an empty one, which matchAnswer refuses and
    // declineCommand ignores.
    terms.opponent = m_pOpponent->text().trimmed();
    terms.colour = m_pColour->text().trimmed();
    // Ties each field to its range and to the member it fills. The reference lets the loop write
    // into terms although the array itself is const.
    const struct
    {
        QLineEdit* field;
        kel::MatchTerms::Range range;
        int& value;
    } numbers[] = {
        {m_pSize, kel::MatchTerms::SizeRange, terms.size},
        {m_pTime, kel::MatchTerms::TimeRange, terms.time},
        {m_pByoyomiTime, kel::MatchTerms::ByoyomiTimeRange, terms.byoyomiTime},
        {m_pByoyomiStones, kel::MatchTerms::ByoyomiStonesRange, terms.byoyomiStones},
    };
    // Given to integerIn so that its messages reach the user through the same prompter as the
    // refusals.
    const auto complain = [this](const QString& text) { m_prompter.inform(text); };
    for (const auto& number : numbers) {
        const std::optional<int> value =
            kel::integerIn(number.field, number.range.minimum, number.range.maximum, complain);
        if (!value)
            return std::nullopt;
        number.value = *value;
    }
    return terms;
}
