#pragma once

#include "common/Prompter.h"

#include <QPointer>
#include <QWidget>

namespace kel {

// The program's message boxes: modal, titled "Kelvara", over the main window.
class MessageBoxPrompter : public Prompter
{
public:
    // The window the boxes belong to; none centres them on the screen.
    void setParentWindow(QWidget* window) { m_pParent = window; }

    void inform(const QString& text) override;
    bool askYesNo(const QString& text) override;
    bool askOkCancel(const QString& text) override;

private:
    QPointer<QWidget> m_pParent;
};

} // namespace kel
