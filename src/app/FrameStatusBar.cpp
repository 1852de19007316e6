#include "app/FrameStatusBar.h"

#include "board/BoardDlg.h"

#include <QLabel>

namespace kel {

namespace {

constexpr int paneWidths[] = {125, 18, 18, 56, 25};
// What the boards write at its widest: a three-digit move number (twice), a
// result or a local game's engine at work, a point. A pane never cuts
// these, whatever the font or the language.
std::array<QStringList, 5> widestPaneTexts()
{
    return {QStringList{},
            {QStringLiteral("888")},
            {QStringLiteral("888")},
            {QStringLiteral("W+Resign"), CBoardDlg::thinkingText()},
            {QStringLiteral("T19")}};
}

QLabel* sunkenPane(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setIndent(2);
    return label;
}

} // namespace

FrameStatusBar::FrameStatusBar(QWidget* parent) : QStatusBar(parent)
{
    addWidget(new QLabel(tr("Ready"), this), 1);
    const std::array<QStringList, 5> widestTexts = widestPaneTexts();
    for (size_t i = 0; i < m_panes.size(); ++i) {
        m_panes[i] = sunkenPane(this);
        int widest = 0;
        for (const QString& text : widestTexts[i])
            widest = qMax(widest, m_panes[i]->fontMetrics().horizontalAdvance(text));
        const int needed = widest + 2 * (m_panes[i]->frameWidth() + m_panes[i]->indent()) + 2;
        m_panes[i]->setFixedWidth(qMax(paneWidths[i], needed));
        addPermanentWidget(m_panes[i]);
    }
    m_pOnLine = sunkenPane(this);
    m_pOnLine->setAlignment(Qt::AlignCenter);
    // The indicator keeps the width of its text while the text is hidden.
    const int width =
        m_pOnLine->fontMetrics().horizontalAdvance(tr("On Line")) + 2 * m_pOnLine->frameWidth() + 8;
    m_pOnLine->setFixedWidth(width);
    addPermanentWidget(m_pOnLine);
}

void FrameStatusBar::setPaneText(int pane, const QString& text)
{
    if (pane >= 1 && pane <= static_cast<int>(m_panes.size()))
        m_panes[static_cast<size_t>(pane - 1)]->setText(text);
}

QString FrameStatusBar::paneText(int pane) const
{
    if (pane >= 1 && pane <= static_cast<int>(m_panes.size()))
        return m_panes[static_cast<size_t>(pane - 1)]->text();
    return {};
}

void FrameStatusBar::setOnLine(bool onLine)
{
    m_bOnLine = onLine;
    m_pOnLine->setText(onLine ? tr("On Line") : QString());
}

} // namespace kel
