#pragma once

#include <QFrame>

namespace kel {

// Holds the place of a pane whose view comes with a later version: a sunken,
// empty panel with the pane's name in its middle.
class PanePlaceholder : public QFrame
{
    Q_OBJECT

public:
    explicit PanePlaceholder(const QString& name, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_strName;
};

} // namespace kel
