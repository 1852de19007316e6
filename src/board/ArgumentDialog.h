#pragma once

#include "board/OwnGameCommands.h"

#include <QPointer>
#include <QWidget>

namespace kel {

// The one-line argument prompt of the board commands as a modal input
// dialog over a window: one caption, one field of at most 40 characters.
class ArgumentDialog : public ArgumentPrompter
{
public:
    explicit ArgumentDialog(QWidget* parent = nullptr) : m_pParent(parent) {}
    void setParentWindow(QWidget* parent) { m_pParent = parent; }

    std::optional<QString> askArgument(const QString& caption, const QString& preset) override;

private:
    QPointer<QWidget> m_pParent;
};

} // namespace kel
