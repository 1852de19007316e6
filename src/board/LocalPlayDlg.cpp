/*
 * Lays out the setup form as one grid of labelled rows and reads its widgets back into two plain
 * structs. The constructor makes the widgets, so the readers use the pointers unchecked. A caller
 * goes through ask(), which runs a dialog on the stack and copies the choices out before its
 * widgets are destroyed. The six setup lists hand on their positions, not their texts, so the
 * order of the items gives an index its meaning.
 */
#include "board/LocalPlayDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace kel;

CLocalPlayDlg::CLocalPlayDlg(QWidget* parent, const OpponentChoice& initial) : QDialog(parent)
{
    setWindowTitle(tr("Kelvara Local Play Setup"));
    auto* group = new QGroupBox(tr("Game Setup"), this);
    auto* grid = new QGridLayout(group);
    int row = 0;
    // Takes the next grid row through the captured counter, so the order of the calls is the order
    // on the screen. An empty unit leaves the third column blank.
    const auto addRow = [&](const char* name, const QString& label, QWidget* field,
                            const QString& unit) {
        field->setObjectName(QLatin1String(name));
        auto* caption = new QLabel(label, group);
        caption->setBuddy(field);
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1);
        if (!unit.isEmpty())
            grid->addWidget(new QLabel(unit, group), row, 2);
        ++row;
    };
    const auto addList = [&](const char* name, const QString& label, const QStringList& items,
                             const QString& unit) {
        auto* list = new QComboBox(group);
        list->addItems(items);
        list->setCurrentIndex(0);
        addRow(name, label, list, unit);
        return list;
    };
    m_pStrength = addList("strength", tr("Computer Strength"),
                          localPlayItems::strength(), tr("Kyu"));
    m_pTime = addList("time", tr("Average Time per Move"), localPlayItems::time(),
                      tr("Sec"));
    m_pColour = addList("colour", tr("My Color"), localPlayItems::colour(), {});
    m_pSize = addList("size", tr("Board Size"), localPlayItems::size(), {});
    m_pHandicap = addList("handicap", tr("Handicap"), localPlayItems::handicap(), {});
    m_pKomi = addList("komi", tr("Komi"), localPlayItems::komi(), {});
    m_pOpponent = addList("opponent", tr("Opponent"),
                          {QStringLiteral("zelko98"), tr("GTP engine")}, {});
    // Only 1 selects the engine; another number falls back to zelko98, so the list has a valid
    // item.
    m_pOpponent->setCurrentIndex(initial.opponent == 1 ? 1 : 0);
    m_pEngineCommand = new QLineEdit(initial.engineCommand, group);
    m_pEngineCommand->setPlaceholderText(QStringLiteral("gnugo --mode gtp --level 10"));
    m_pEngineCommand->setMinimumWidth(m_pEngineCommand->fontMetrics().averageCharWidth() * 48);
    addRow("engineCommand", tr("Engine Command Line"), m_pEngineCommand, {});
    m_pEngineLevel = new QSpinBox(group);
    m_pEngineLevel->setRange(GtpEngineSettings::kMinLevel, GtpEngineSettings::kMaxLevel);
    // The spin box keeps to the range set above: an initial level of 25 shows as 10.
    m_pEngineLevel->setValue(initial.engineLevel);
    addRow("engineLevel", tr("Engine Level"), m_pEngineLevel, {});
    connect(m_pOpponent, &QComboBox::currentIndexChanged, this, &CLocalPlayDlg::showOpponent);
    // The list got its index before the signal was connected, so the first state of the engine
    // fields has to be set here.
    showOpponent();

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

void CLocalPlayDlg::showOpponent()
{
    const bool engine = m_pOpponent->currentIndex() == 1;
    // Disabled fields keep their contents: opponentChoice() still returns the command and level
    // when zelko98 is picked.
    m_pEngineCommand->setEnabled(engine);
    m_pEngineLevel->setEnabled(engine);
}

LocalPlayChoice CLocalPlayDlg::choice() const
{
    // Filled by position in the order of LocalPlayChoice; as the members are ints, two swapped
    // here would still compile.
    return {m_pStrength->currentIndex(), m_pTime->currentIndex(),     m_pColour->currentIndex(),
            m_pSize->currentIndex(),     m_pHandicap->currentIndex(), m_pKomi->currentIndex()};
}

OpponentChoice CLocalPlayDlg::opponentChoice() const
{
    return {m_pOpponent->currentIndex(), m_pEngineCommand->text(), m_pEngineLevel->value()};
}

std::optional<std::pair<LocalPlayChoice, OpponentChoice>>
CLocalPlayDlg::ask(QWidget* parent, const OpponentChoice& initial)
{
    CLocalPlayDlg dialog(parent, initial);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return std::pair(dialog.choice(), dialog.opponentChoice());
}
