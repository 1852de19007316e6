/*
 * Builds a modal form for the options of a local game and hands them back as list positions, not
 * as values. The item order in localPlayItems gives each position its meaning, and
 * settingsFromChoice decodes positions against that same order. ask runs the whole cycle and reads
 * the positions only after OK.
 */
#include "board/LocalPlayDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace kel;

CLocalPlayDlg::CLocalPlayDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Kelvara Local Play Setup"));
    auto* group = new QGroupBox(QStringLiteral("Game Setup"), this);
    auto* grid = new QGridLayout(group);
    int row = 0;
    // Fills the next grid row, with the unit in column 2 only when there is one. It captures row
    // by reference, so the order of the calls below is the order on screen.
    const auto addList = [&](const char* name, const QString& label, const QStringList& items,
                             const QString& unit) {
        auto* list = new QComboBox(group);
        list->setObjectName(QLatin1String(name));
        list->addItems(items);
        list->setCurrentIndex(0);
        auto* caption = new QLabel(label, group);
        caption->setBuddy(list);
        grid->addWidget(caption, row, 0);
        grid->addWidget(list, row, 1);
        if (!unit.isEmpty())
            grid->addWidget(new QLabel(unit, group), row, 2);
        ++row;
        return list;
    };
    m_pStrength = addList("strength", QStringLiteral("Computer Strength"),
                          localPlayItems::strength(), QStringLiteral("Kyu"));
    m_pTime = addList("time", QStringLiteral("Average Time per Move"), localPlayItems::time(),
                      QStringLiteral("Sec"));
    m_pColour = addList("colour", QStringLiteral("My Color"), localPlayItems::colour(), {});
    m_pSize = addList("size", QStringLiteral("Board Size"), localPlayItems::size(), {});
    m_pHandicap = addList("handicap", QStringLiteral("Handicap"), localPlayItems::handicap(), {});
    m_pKomi = addList("komi", QStringLiteral("Komi"), localPlayItems::komi(), {});

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

LocalPlayChoice CLocalPlayDlg::choice() const
{
    // These initialisers go by position and all are int, so they must follow the field order of
    // LocalPlayChoice; a swapped pair would still compile.
    return {m_pStrength->currentIndex(), m_pTime->currentIndex(),     m_pColour->currentIndex(),
            m_pSize->currentIndex(),     m_pHandicap->currentIndex(), m_pKomi->currentIndex()};
}

std::optional<LocalPlayChoice> CLocalPlayDlg::ask(QWidget* parent)
{
    // The dialog lives on the stack and goes when this function returns, so the indexes are copied
    // out before that.
    CLocalPlayDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}
