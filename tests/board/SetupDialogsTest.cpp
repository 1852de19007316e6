// The setup dialogs of auto forward and continuous play and the board
// layout dialog: what they show, what OK takes, and numbers out of range.
#include "board/BoardLayoutDlg.h"
#include "board/IntervalSetupDlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QStringList>

#include <gtest/gtest.h>

using namespace kel;

namespace {

// Finds a field by its object name, so the names in the dialogs are part of what these tests rely
// on. findChild gives null for an unknown name, and the callers use the result unchecked. The word
// template is needed because the type of dialog depends on the parameter.
template <typename Dialog>
QLineEdit* edit(Dialog& dialog, const char* name)
{
    return dialog.template findChild<QLineEdit*>(QLatin1String(name));
}

} // namespace

// Two dialogs of one class: the kind picks the window title and the box's text, and the form
// passed in fills the fields.
TEST(IntervalSetup, ShowsTheStateAndTakesTheSeconds)
{
    IntervalSetupDlg autoForward(IntervalSetupDlg::Kind::AutoForward, {true, 3});
    EXPECT_EQ(autoForward.windowTitle(), QStringLiteral("Kelvara Auto Forward Setup"));
    auto* box = autoForward.findChild<QCheckBox*>(QStringLiteral("on"));
    EXPECT_EQ(box->text(), QStringLiteral("Auto Forward"));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(edit(autoForward, "seconds")->text(), QStringLiteral("3"));
    // Blanks around the number are accepted: " 5 " is read as 5.
    edit(autoForward, "seconds")->setText(QStringLiteral(" 5 "));
    autoForward.accept();
    EXPECT_EQ(autoForward.result(), QDialog::Accepted);
    EXPECT_TRUE(autoForward.form().on);
    EXPECT_EQ(autoForward.form().seconds, 5);

    IntervalSetupDlg continuous(IntervalSetupDlg::Kind::ContinuousPlay, {false, 7});
    EXPECT_EQ(continuous.windowTitle(), QStringLiteral("Kelvara Continuous Play Setup"));
    EXPECT_EQ(continuous.findChild<QCheckBox*>(QStringLiteral("on"))->text(), QStringLiteral("Continuous Play"));
    QStringList refusals;
    // The refusals go to this callback and are collected as text. The list is captured by
    // reference, so it has to live as long as accept() may be called.
    continuous.setRangeMessage([&refusals](const QString& text) { refusals.append(text); });
    // One value just above the range, one just below it, and one that is no number, which gets a
    // message without the limits.
    for (const char* wrong : {"601", "-1", "soon"}) {
        edit(continuous, "seconds")->setText(QLatin1String(wrong));
        continuous.accept();
    }
    EXPECT_EQ(refusals, (QStringList{QStringLiteral("Please enter an integer between 0 and 600."),
                                     QStringLiteral("Please enter an integer between 0 and 600."),
                                     QStringLiteral("Please enter an integer.")}));
    EXPECT_NE(continuous.result(), QDialog::Accepted);
    // A refused entry leaves the form as it was: still 7, although the field now reads "soon".
    EXPECT_EQ(continuous.form().seconds, 7);
}

// The limits are 10 and 300: 9 is refused, 300 itself is taken.
TEST(BoardLayoutDialog, TakesTheThreeFieldsWithinRange)
{
    BoardLayoutDlg dialog({false, 70, false});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kelvara Board Layout Dialog"));
    EXPECT_EQ(edit(dialog, "chatHeight")->text(), QStringLiteral("70"));
    QStringList refusals;
    dialog.setRangeMessage([&refusals](const QString& text) { refusals.append(text); });
    edit(dialog, "chatHeight")->setText(QStringLiteral("9"));
    dialog.accept();
    EXPECT_EQ(refusals, QStringList{QStringLiteral("Please enter an integer between 10 and 300.")});
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // The same dialog goes on after the refusal: with the height corrected, a second accept()
    // takes all three fields at once.
    dialog.findChild<QCheckBox*>(QStringLiteral("coordinates"))->setChecked(true);
    dialog.findChild<QCheckBox*>(QStringLiteral("asDefault"))->setChecked(true);
    edit(dialog, "chatHeight")->setText(QStringLiteral("300"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.form().showCoordinates);
    EXPECT_EQ(dialog.form().chatHeight, 300);
    EXPECT_TRUE(dialog.form().asDefault);
}
