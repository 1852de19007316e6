/*
 * Filters the key presses of a message field, so that Enter calls the given send function while
 * Ctrl+Enter inserts a line break at the cursor.
 */
#include "server/ChatEnterKeys.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

namespace kel {

ChatEnterKeys::ChatEnterKeys(QPlainTextEdit* field, std::function<void()> send)
    : QObject(field), m_pField(field), m_send(std::move(send))
{
    field->installEventFilter(this);
}

bool ChatEnterKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pField || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (key->modifiers() & Qt::ControlModifier)
        m_pField->textCursor().insertText(QStringLiteral("\n"));
    else
        m_send();
    // Reporting the key as handled stops the field from adding its own line break.
    return true;
}

} // namespace kel
