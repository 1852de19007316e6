#pragma once

#include "common/ListKind.h"

#include <QCoreApplication>
#include <QString>
#include <QStringView>

#include <optional>

namespace kel {

struct ConnectionRecord;
class ServerLink;

struct SentCommand
{
    QString text;
    bool echo = false;

    bool operator==(const SentCommand& other) const
    {
        return text == other.text && echo == other.echo;
    }
};

struct BoardChatText
{
    int game = 0; // GameNumber::OwnGame: the board on which the user plays
    QString text;

    bool operator==(const BoardChatText& other) const
    {
        return game == other.game && text == other.text;
    }
};

// A dialog to run before the command can go anywhere.
enum class CommandDialog { None, Language, Alias, Info };

// Everything one typed command causes. The parts happen in this order: the
// record changes, the messages window is cleared, the command is sent, the
// terminal, the board chat, the list tabs and the notify window are fed.
struct CommandOutcome
{
    std::optional<int> channel;      // becomes m_nChannel
    std::optional<int> gameMode;     // becomes m_nGameMode
    std::optional<QString> language; // becomes m_strLanguage
    std::optional<QString> info;     // becomes m_strInfo
    bool clearMessages = false;      // the messages window's received text is emptied
    std::optional<SentCommand> send;
    QString terminal; // appended to the terminal as it is
    std::optional<BoardChatText> boardChat;
    std::optional<ListKind> listTab;   // list tab brought forward in every list tab view
    std::optional<QString> notifyName; // the notify window is shown with this name

    // When set, nothing above is filled: the caller asks first and hands the
    // answer to the matching ...Chosen/Confirmed operation.
    CommandDialog dialog = CommandDialog::None;
    QString dialogCurrent;  // the current language, the old info
    QString dialogProposed; // the proposed new language or info
};

// The command line's rewrite rules: a typed command (trimmed) and the few
// record values they read -> what is sent and what is shown. Pure: the record
// is only read; the caller applies the outcome.
class CommandRewriter
{
    Q_DECLARE_TR_FUNCTIONS(CommandRewriter)

public:
    explicit CommandRewriter(const ConnectionRecord& record);

    CommandOutcome rewrite(const QString& command) const;

    // The language dialog was closed with OK holding this new language.
    CommandOutcome languageChosen(const QString& newLanguage) const;
    // The info dialog was closed with OK holding this new info.
    CommandOutcome infoChosen(const QString& newInfo) const;
    // The alias question was answered with OK.
    CommandOutcome aliasConfirmed() const;

private:
    CommandOutcome kibitz(const QString& command) const;
    CommandOutcome tell(const QString& command) const;
    CommandOutcome yell(const QString& command) const;

    const ConnectionRecord& m_record;
};

// The decimal value at the start of a text, as the C library reads it:
// leading white space, a sign, digits; 0 when there are none. Clamped to int.
int leadingDecimal(QStringView text);

// Carries an outcome out, in its order, on the link and its views.
void applyCommandOutcome(const CommandOutcome& outcome, ServerLink& link);

} // namespace kel
