/*
 * Counts the lines it is given, drops their text and shows the count in its label.
 */
#include "lists/ListPlaceholderPage.h"

namespace kel {

ListPlaceholderPage::ListPlaceholderPage(const QString& name, QWidget* parent)
    : QLabel(parent), m_strName(name)
{
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setForegroundRole(QPalette::PlaceholderText);
    // A QLabel takes no focus by default; this lets Tab or a click give it.
    setFocusPolicy(Qt::StrongFocus);
    showCount();
}

void ListPlaceholderPage::addLine(QStringView)
{
    ++m_nLines;
    showCount();
}

// Hides QLabel::clear, which is not virtual: called through a QLabel pointer, that one empties the
// label and leaves the count.
void ListPlaceholderPage::clear()
{
    m_nLines = 0;
    showCount();
}

void ListPlaceholderPage::setColumnTitles(const QString&, const QString&, const QString&) {}

void ListPlaceholderPage::showCount()
{
    setText(tr("%1 list: %n line(s)", nullptr, m_nLines).arg(m_strName));
}

} // namespace kel
