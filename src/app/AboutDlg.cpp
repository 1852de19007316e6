/*
 * Lays out the about box once, in its constructor: icon on the left, text lines beside it, OK
 * button below. The memory and disk figures are read at that moment, so an open box does not
 * follow later changes. Child widgets belong to the dialog and are deleted with it.
 */
#include "app/AboutDlg.h"

#include "app/SystemFacts.h"
#include "app/ToolIcons.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About Kelvara"));

    auto* icon = new QLabel(this);
    icon->setPixmap(kel::programIcon().pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop);

    auto* version = new QLabel(tr("Kelvara Version 1.0"), this);
    // font() gives the label's font read-only, so a copy is changed and set back.
    QFont bold = version->font();
    bold.setBold(true);
    version->setFont(bold);
    auto* memory = new QLabel(kel::physicalMemoryLine(kel::physicalMemory()), this);
    memory->setObjectName(QStringLiteral("physicalMemory"));
    auto* drive = new QLabel(kel::localDriveLine(kel::freeSpaceOf(QDir::currentPath())), this);
    drive->setObjectName(QStringLiteral("localDrive"));

    auto* text = new QVBoxLayout;
    text->addWidget(version);
    text->addSpacing(8);
    text->addWidget(memory);
    text->addWidget(drive);
    text->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(12);
    top->addLayout(text, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // Ties the dialog to its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
