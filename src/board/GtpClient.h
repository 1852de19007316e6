#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

class QProcess;

namespace kel {

// A Go engine that speaks the Go Text Protocol on its standard input and
// output, run as a child process and talked to without ever blocking.
//
// Commands queue up and go out one at a time, each with its number
// ("7 genmove b"); the next is written when the engine has answered the one
// before. An answer is "=" or "?", the number, and its text up to an empty
// line, over as many lines as it needs. Each command has its own time limit.
// When the engine cannot be started, dies, lets a command's time pass or
// writes what is not an answer to the command asked, the client reports
// failed() once, drops the commands still queued and stops the engine.
//
// The engine is always reaped: stop() (and the destructor) ask it to "quit",
// terminate it when it has not gone after a grace period and kill it after
// another; the process object lives on in the ProcessReaper until then, and
// at the program's end it is ended there without being left running.
class GtpClient : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultTimeoutMs = 10000;
    // An engine that loads a neural network reads nothing for a while.
    static constexpr int kStartupTimeoutMs = 120000;
    static constexpr int kQuitGraceMs = 2000;

    struct Reply
    {
        bool ok = false; // "=" (success) or "?" (the engine's error)
        QString text;    // the answer's lines joined by line feeds
    };
    using Handler = std::function<void(const Reply&)>;

    explicit GtpClient(QObject* parent = nullptr);
    ~GtpClient() override;
    GtpClient(const GtpClient&) = delete;
    GtpClient& operator=(const GtpClient&) = delete;

    // A command line split into words as a POSIX shell splits plain words:
    // blanks separate them; single quotes keep everything up to the next
    // one; double quotes keep everything but \" and \\, which stand for " and
    // \; outside quotes a backslash keeps the next character as it is; a
    // word beginning "~/" (or just "~") begins at the home folder. Nothing
    // else a shell does (variables, globs, pipes) is done: the program runs
    // without one.
    struct CommandLine
    {
        QStringList words;          // the program, then its arguments
        QString program;            // the program as written, "~/" left as it is
        bool unclosedQuote = false; // then there are no words
    };
    static CommandLine splitCommandLine(const QString& line);

    enum class Start {
        Started,       // a program that cannot run is reported through failed()
        NoProgram,     // the line names none
        UnclosedQuote, // a quote of the line is not closed
        NotFound,      // no such program (on the path, or at the path given)
    };
    // Starts the engine of the command line; nothing is started unless it
    // says Started.
    Start start(const QString& commandLine);
    // The program as the command line names it.
    QString program() const { return m_strProgram; }
    // The full path of a program named without one: on the path, or in
    // /usr/games, where Debian puts its games (and which root's path lacks);
    // empty when there is none.
    static QString findProgram(const QString& name);
    // An engine's text short enough for a message: its first 60 characters
    // and "..." when it is longer.
    static QString elided(const QString& text);

    // Queues a command; the handler runs with its answer. Its time runs
    // from when it is written to the engine; until the engine has answered
    // once, it has at least the start-up time.
    void send(const QString& command, Handler handler, int timeoutMs = kDefaultTimeoutMs);
    bool hasFailed() const { return m_bFailed; }
    // Commands written or queued and not answered yet.
    int pendingCount() const { return static_cast<int>(m_queue.size()); }

    // Ends the engine (see above); later commands are dropped.
    void stop();
    void setQuitGraceMs(int ms) { m_nQuitGraceMs = ms; }
    void setStartupTimeoutMs(int ms) { m_nStartupTimeoutMs = ms; }

signals:
    // What went wrong, as the end of a sentence that names the engine first
    // ("did not answer \"genmove b\" within 10 seconds").
    void failed(const QString& reason);

private:
    struct Command
    {
        int id = 0;
        QString text;
        Handler handler;
        int timeoutMs = kDefaultTimeoutMs;
        bool written = false;
    };

    void writeNext();
    void readOutput();
    // False when the client failed or went while handling the line.
    bool takeLine(const QString& line);
    bool finishAnswer();
    void processEnded();
    void fail(const QString& reason);
    void reap();

    QPointer<QProcess> m_pProcess;
    QString m_strProgram;
    std::deque<Command> m_queue; // the front one is written once the engine runs
    int m_nNextId = 1;
    QTimer m_timeout;
    QByteArray m_pending;     // output after the last line feed
    bool m_bInAnswer = false; // between an answer's first line and its empty line
    bool m_bAnswerOk = false;
    QStringList m_answerLines;
    qsizetype m_nAnswerBytes = 0;
    bool m_bAnswered = false; // the engine has answered a command
    bool m_bFailed = false;
    bool m_bStopping = false;
    int m_nQuitGraceMs = kQuitGraceMs;
    int m_nStartupTimeoutMs = kStartupTimeoutMs;
};

} // namespace kel
