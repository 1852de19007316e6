#pragma once

#include <QObject>

#include <functional>

class QPlainTextEdit;

namespace kel {

// The keys of a message field: Enter sends, Ctrl+Enter starts a new line.
class ChatEnterKeys : public QObject
{
public:
    ChatEnterKeys(QPlainTextEdit* field, std::function<void()> send);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* m_pField;
    std::function<void()> m_send;
};

} // namespace kel
