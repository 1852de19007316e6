/*
 * Shares out the height so that the lower pane keeps its fixed part and the upper one absorbs each
 * resize. Until setPanes() has added both panes, a resize does only what the base class does.
 */
#include "app/FixedPaneSplitter.h"

namespace kel {

namespace {

class PlainHandle : public QSplitterHandle
{
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent*) override {}
};

} // namespace

FixedPaneSplitter::FixedPaneSplitter(int lowerHeight, QWidget* parent)
    : QSplitter(Qt::Vertical, parent), m_nLowerHeight(lowerHeight)
{
}

void FixedPaneSplitter::setPanes(QWidget* upper, QWidget* lower)
{
    // The panes' own minimum heights do not count: the splitter alone says
    // how high each is.
    for (QWidget* pane : {upper, lower}) {
        QSizePolicy policy = pane->sizePolicy();
        policy.setVerticalPolicy(QSizePolicy::Ignored);
        pane->setSizePolicy(policy);
        addWidget(pane);
    }
    setStretchFactor(0, 1);
    setStretchFactor(1, 0);
    // Handle 0 stands before the first pane and stays hidden; the divider between the panes is
    // handle 1.
    QSplitterHandle* divider = handle(1);
    divider->setEnabled(false);
    divider->setCursor(Qt::ArrowCursor);
    keepLowerHeight();
}

QSplitterHandle* FixedPaneSplitter::createHandle()
{
    return new PlainHandle(orientation(), this);
}

void FixedPaneSplitter::resizeEvent(QResizeEvent* event)
{
    QSplitter::resizeEvent(event);
    keepLowerHeight();
}

void FixedPaneSplitter::keepLowerHeight()
{
    if (count() < 2)
        return;
    // With height 400, a handle of 5 and a lower height of 100, room is 395 and upper 295. At
    // height 80, room is 75, upper 0, and the lower pane shrinks to 75.
    const int room = qMax(0, height() - handleWidth());
    const int upper = qMax(0, room - m_nLowerHeight);
    setSizes({upper, room - upper});
}

} // namespace kel
