/*
 * Builds a window of read-only fields around one editable player box and keeps it in step with the
 * statistics sheet. The sheet holds the data: fillFields() copies it into the widgets, and the
 * buttons, the Enter key and a pick from the list hand a name back to it. Names the sheet gathers
 * on the way are added to the box by showHistory(). Closing only hides the window, so the same
 * widgets serve the next show.
 */
#include "lists/StatsDlg.h"

#include "lists/PlainButton.h"
#include "lists/StatsSheet.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The longest texts the fields keep.
constexpr int CountMax = 10;
constexpr int RankMax = 20;
constexpr int StatusMax = 120;
constexpr int LongMax = 80;

// The fields that only the extended layout has are null in the basic one, so fillFields() can pass
// them all without asking for the layout. setText() cuts a text longer than the field's maximum
// length.
void setField(QLineEdit* field, const QString& text)
{
    if (!field)
        return;
    field->setText(text);
    field->setCursorPosition(0); // the start of a long text shows
}

} // namespace

CStatsDlg::CStatsDlg(kel::StatsSheet& sheet, QWidget* focusReturn)
    : QDialog(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), m_sheet(sheet),
      m_pFocusReturn(focusReturn), m_pPlayer(new QComboBox(this)),
      m_pRating(addField("rating", RankMax)), m_pRank(addField("rank", RankMax)),
      m_pRatedGames(addField("ratedGames", CountMax)), m_pWins(addField("wins", CountMax)),
      m_pLosses(addField("losses", CountMax)), m_pStatusA(addField("statusA", StatusMax)),
      m_pStatusB(addField("statusB", StatusMax)), m_pAddress(addField("address", LongMax)),
      m_pRegDate(addField("regDate", LongMax)), m_pInfo(addField("info", LongMax))
{
    setWindowTitle(tr("Kelvara Stats Dialog"));
    if (m_pFocusReturn)
        setWindowIcon(m_pFocusReturn->windowIcon());
    // The layout is read once, here: a later change of the sheet's layout does not add fields to
    // this window or take them away.
    const bool extended = sheet.layout() == kel::StatsLayout::Extended;
    m_pPlayer->setObjectName(QStringLiteral("player"));
    // A combo box has no line edit until it is editable, so this must come before the event filter
    // is installed on it below.
    m_pPlayer->setEditable(true);
    m_pPlayer->setInsertPolicy(QComboBox::NoInsert); // names join the history when used

    auto* grid = new QGridLayout;
    int row = 0;
    // The grid has four columns: label, field, label, field. A field alone in its row spans the
    // last three. The row counter moves on with each row added, so the optional rows push the
    // later ones down: the first status line lands in row 4 of the basic layout and in row 6 of
    // the extended one.
    auto addRow = [&](const QString& label, QWidget* field, const QString& label2 = {},
                      QWidget* field2 = nullptr) {
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(field, row, 1, 1, field2 ? 1 : 3);
        if (field2) {
            grid->addWidget(new QLabel(label2, this), row, 2);
            grid->addWidget(field2, row, 3);
        }
        ++row;
    };
    addRow(tr("Player"), m_pPlayer);
    addRow(tr("Rating"), m_pRating, tr("Rank"), m_pRank);
    if (extended) {
        m_pRankInfo = addField("rankInfo", RankMax);
        addRow(tr("Rank Info"), m_pRankInfo);
    }
    addRow(tr("Rated Games"), m_pRatedGames);
    addRow(tr("Wins"), m_pWins, tr("Losses"), m_pLosses);
    if (extended) {
        m_pGamesLine = addField("gamesLine", LongMax);
        grid->addWidget(m_pGamesLine, row++, 1, 1, 3);
    }
    grid->addWidget(m_pStatusA, row++, 0, 1, 4);
    grid->addWidget(m_pStatusB, row++, 0, 1, 4);
    addRow(tr("Address"), m_pAddress);
    addRow(tr("Reg Date"), m_pRegDate);
    if (extended) {
        m_pFullName = addField("fullName", LongMax);
        addRow(tr("Full Name"), m_pFullName);
    }
    addRow(tr("Info"), m_pInfo);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    QPushButton* update = kel::plainButton(this, "update", tr("Update"));
    QPushButton* result = kel::plainButton(this, "result", tr("Result"));
    QPushButton* stored = kel::plainButton(this, "stored", tr("Stored"));
    QPushButton* cancel = kel::plainButton(this, "cancel", tr("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {update, result, stored, cancel})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The height comes from the finished layout, so this follows the adding of all rows and
    // buttons.
    resize(440, sizeHint().height());

    connect(update, &QPushButton::clicked, this, &CStatsDlg::OnUpdate);
    connect(result, &QPushButton::clicked, this, &CStatsDlg::OnResult);
    connect(stored, &QPushButton::clicked, this, &CStatsDlg::OnStored);
    connect(cancel, &QPushButton::clicked, this, &CStatsDlg::reject);
    m_pPlayer->lineEdit()->installEventFilter(this);
    connect(m_pPlayer, &QComboBox::activated, this, &CStatsDlg::OnPlayerChosen);
    // The optional fields must exist by now, or they would stay blank until the next fill.
    fillFields();
}

QLineEdit* CStatsDlg::addField(const char* name, int maxLength)
{
    auto* field = new QLineEdit(this);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    field->setMaxLength(maxLength);
    return field;
}

void CStatsDlg::showFields()
{
    fillFields();
    showWindow();
}

void CStatsDlg::showWindow()
{
    // Clears just the minimised bit, so a maximised window comes back maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
}

void CStatsDlg::fillFields()
{
    const kel::StatsFields& f = m_sheet.fields();
    // The history goes first because it puts the typed text back; the next line then replaces that
    // text with the sheet's player.
    showHistory();
    m_pPlayer->setEditText(f.player);
    setField(m_pRating, f.rating);
    setField(m_pRank, f.rank);
    setField(m_pRatedGames, f.ratedGames);
    setField(m_pWins, f.wins);
    setField(m_pLosses, f.losses);
    setField(m_pStatusA, f.statusA);
    setField(m_pStatusB, f.statusB);
    setField(m_pAddress, f.address);
    setField(m_pRegDate, f.regDate);
    setField(m_pInfo, f.info);
    setField(m_pRankInfo, f.rankInfo);
    setField(m_pGamesLine, f.gamesLine);
    setField(m_pFullName, f.fullName);
}

QString CStatsDlg::playerName() const
{
    return m_pPlayer->currentText();
}

// The history list takes the names the sheet has gathered; what the user is
// typing stays in the field.
void CStatsDlg::showHistory()
{
    const QStringList& names = m_sheet.history();
    // Comparing counts is enough because the sheet only appends to its history. With 2 names in
    // the box and 5 in the sheet, the loop below adds those at 2, 3 and 4.
    if (m_pPlayer->count() == names.size())
        return;
    // Adding the first item to an empty combo box selects it and overwrites the edit text. The
    // text is therefore saved and put back, with the box's signals held until the end of the
    // method.
    const QSignalBlocker blocker(m_pPlayer);
    const QString typed = m_pPlayer->currentText();
    for (int i = m_pPlayer->count(); i < names.size(); ++i)
        m_pPlayer->addItem(names[i]);
    m_pPlayer->setEditText(typed);
}

void CStatsDlg::OnUpdate()
{
    // The text goes over as typed, since the sheet trims it. The sheet may have added the name to
    // its history, so the box is brought up to date afterwards.
    m_sheet.update(playerName());
    showHistory();
}

void CStatsDlg::OnResult()
{
    m_sheet.result(playerName());
    showHistory();
}

void CStatsDlg::OnStored()
{
    m_sheet.stored(playerName());
    showHistory();
}

// Enter in the player field asks for that player, once: the combo box does
// not see the key, so it does not also pick the name from its history.
bool CStatsDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pPlayer->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key and Enter the one on the number pad; both count.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnUpdate();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CStatsDlg::OnPlayerChosen(int index)
{
    // Uses the text of the chosen item, not the edit field. The box itself was filled from the
    // history, so no refresh follows.
    m_sheet.update(m_pPlayer->itemText(index));
}

void CStatsDlg::reject()
{
    // The base class's reject() is not called: the window hides and keeps its contents for
    // showWindow().
    hide();
    if (m_pFocusReturn)
        m_pFocusReturn->activateWindow();
}
