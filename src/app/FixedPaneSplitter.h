#pragma once

#include <QSplitter>

namespace kel {

// A splitter of two panes, one over the other, whose lower pane keeps a fixed
// height: at every resize the upper pane gets the rest (nothing when there
// is no rest), and the divider between them cannot be dragged.
class FixedPaneSplitter : public QSplitter
{
    Q_OBJECT

public:
    FixedPaneSplitter(int lowerHeight, QWidget* parent = nullptr);

    // Adds the two panes, upper first.
    void setPanes(QWidget* upper, QWidget* lower);

protected:
    // A divider that cannot be dragged shows no grip.
    QSplitterHandle* createHandle() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void keepLowerHeight();

    int m_nLowerHeight;
};

} // namespace kel
