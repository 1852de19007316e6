#pragma once

#include <QPlainTextEdit>

#include <optional>

namespace kel {
class ServerLink;
struct CommandOutcome;
} // namespace kel

// The command line: the pane in which the user types server commands. Enter
// takes the line under the caret through the rewrite rules to the document;
// the lines stay in the pane.
class CCmdView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CCmdView(kel::ServerLink& link, QWidget* parent = nullptr);

    // "Clear Window": empties the pane; available while it holds text.
    void OnClearWindow();
    bool canClearWindow() const;
    static QString clearWindowMenuText();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnEnter();
    // Runs the dialog the outcome asks for; the outcome of the answer, or
    // nothing after Cancel.
    std::optional<kel::CommandOutcome> askFirst(const kel::CommandOutcome& outcome);

    kel::ServerLink& m_link;
};
