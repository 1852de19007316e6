/*
 * Runs an engine as a child process and turns its output stream into one reply per command. send()
 * queues and writeNext() writes the front command; readOutput() cuts what comes back into lines,
 * takeLine() gathers an answer from them, and finishAnswer() hands it to the handler and calls
 * writeNext() again. The front of the queue is thus the command being answered, and the timer runs
 * for it alone. fail() and stop() both empty the queue and give the process to reap(); after
 * either, the client takes no more commands and cannot start again.
 */
#include "board/GtpClient.h"

#include "board/ProcessReaper.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace kel {

namespace {

// An answer, or a line without its end, longer than any engine writes.
constexpr qsizetype kMaxAnswerBytes = qsizetype(1) << 20;
constexpr int kElidedChars = 60;

QString secondsText(int ms)
{
    // Whole seconds carry no decimals: 10000 gives "10", 1500 gives "1.5".
    return ms % 1000 == 0 ? QString::number(ms / 1000) : QString::number(ms / 1000.0, 'f', 1);
}

QString quoted(const QString& line)
{
    return QLatin1Char('"') + GtpClient::elided(line) + QLatin1Char('"');
}

// A line as the protocol reads it: tabs are blanks, other control
// characters are dropped.
QString protocolLine(const QByteArray& bytes)
{
    // Dropping the carriage return lets an engine end its lines with CR LF: a line of "\r" alone
    // becomes empty and so still ends an answer.
    QString line;
    line.reserve(bytes.size());
    for (const QChar c : QString::fromUtf8(bytes)) {
        if (c == QLatin1Char('\t'))
            line.append(QLatin1Char(' '));
        else if (c.unicode() >= 0x20 && c.unicode() != 0x7f)
            line.append(c);
    }
    return line;
}

// What separates the words of a command line.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

} // namespace

GtpClient::GtpClient(QObject* parent) : QObject(parent)
{
    m_timeout.setSingleShot(true);
    // The timer runs only while a written command waits at the front, so front() exists here. The
    // message is built before fail() clears the queue that "late" refers to.
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        const Command& late = m_queue.front();
        fail(tr("did not answer \"%1\" within %2 seconds")
                 .arg(late.text, secondsText(late.timeoutMs)));
    });
}

GtpClient::~GtpClient()
{
    m_bStopping = true;
    reap();
}

QString GtpClient::elided(const QString& text)
{
    return text.size() > kElidedChars ? text.left(kElidedChars) + QStringLiteral("...") : text;
}

QString GtpClient::findProgram(const QString& name)
{
    if (name.contains(QLatin1Char('/')))
        return name;
    const QString onPath = QStandardPaths::findExecutable(name);
    return onPath.isEmpty() ? QStandardPaths::findExecutable(name, {QStringLiteral("/usr/games")})
                            : onPath;
}

// One pass over the line, with inWord telling an empty word from no word: "" in quotes gives an
// empty argument, two blanks in a row give nothing. Quoted and plain parts that touch form one
// word, so a"b c"d is the single word ab cd.
GtpClient::CommandLine GtpClient::splitCommandLine(const QString& line)
{
    CommandLine split;
    QString word;
    QString asWritten; // the word with its "~" not expanded
    bool inWord = false;
    const auto endWord = [&] {
        if (!inWord)
            return;
        if (split.words.isEmpty())
            split.program = asWritten;
        split.words.append(word);
        word.clear();
        asWritten.clear();
        inWord = false;
    };
    const auto add = [&](QChar c) {
        word.append(c);
        asWritten.append(c);
    };
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = line.at(i);
        if (isBlank(c)) {
            endWord();
            continue;
        }
        // Only a "~" that opens a word and stands alone or before "/" is expanded; "~bob/x" and
        // "a~" stay as they are.
        if (!inWord && c == QLatin1Char('~') &&
            (i + 1 == n || line.at(i + 1) == QLatin1Char('/') || isBlank(line.at(i + 1)))) {
            inWord = true;
            word = QDir::homePath();
            asWritten = c;
            continue;
        }
        inWord = true;
        if (c == QLatin1Char('\'')) {
            const qsizetype close = line.indexOf(QLatin1Char('\''), i + 1);
            if (close < 0)
                return CommandLine{{}, {}, true};
            for (qsizetype k = i + 1; k < close; ++k)
                add(line.at(k));
            i = close;
        } else if (c == QLatin1Char('"')) {
            qsizetype k = i + 1;
            for (; k < n && line.at(k) != QLatin1Char('"'); ++k) {
                // Before other characters the backslash is kept: "a\b" in double quotes stays a\b,
                // while "a\"b" gives a"b.
                const bool escape =
                    line.at(k) == QLatin1Char('\\') && k + 1 < n &&
                    (line.at(k + 1) == QLatin1Char('"') || line.at(k + 1) == QLatin1Char('\\'));
                if (escape)
                    ++k;
                add(line.at(k));
            }
            if (k == n)
                return CommandLine{{}, {}, true};
            i = k;
        } else if (c == QLatin1Char('\\') && i + 1 < n) {
            ++i;
            // A backslash before a line feed joins the lines.
            if (line.at(i) != QLatin1Char('\n'))
                add(line.at(i));
        } else {
            // A backslash that is the line's last character also lands here and stands for itself.
            add(c);
        }
    }
    endWord();
    return split;
}

GtpClient::Start GtpClient::start(const QString& commandLine)
{
    const CommandLine split = splitCommandLine(commandLine);
    if (split.unclosedQuote)
        return Start::UnclosedQuote;
    QStringList words = split.words;
    // A client runs one engine in its life: a second start, or one after a failure or stop(),
    // answers NoProgram as an empty line does.
    if (words.isEmpty() || m_pProcess != nullptr || m_bFailed || m_bStopping)
        return Start::NoProgram;
    // Kept before the search, so that a caller told NotFound can still name the program.
    m_strProgram = split.program;
    // A name with a "/" comes back from findProgram() unchecked, hence the test for existence.
    const QString path = findProgram(words.first());
    if (path.isEmpty() || !QFileInfo::exists(path))
        return Start::NotFound;
    words.removeFirst();
    auto* process = new QProcess(this);
    m_pProcess = process;
    // What an engine logs is no answer; nobody reads it.
    process->setStandardErrorFile(QProcess::nullDevice());
    // Commands sent while the process is still starting stay in the queue; this signal writes the
    // first of them.
    connect(process, &QProcess::started, this, &GtpClient::writeNext);
    connect(process, &QProcess::readyReadStandardOutput, this, &GtpClient::readOutput);
    connect(process, &QProcess::finished, this, &GtpClient::processEnded);
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Other errors are passed over here; a crash also brings finished(), and processEnded()
        // reports it.
        if (error == QProcess::FailedToStart)
            fail(tr("could not be started"));
    });
    process->start(path, words);
    return Start::Started;
}

void GtpClient::send(const QString& command, Handler handler, int timeoutMs)
{
    if (m_bFailed || m_bStopping)
        return;
    // One command is one line.
    QString line = command;
    // A line feed left inside would make the engine read two commands and give two answers, the
    // second belonging to nothing in the queue.
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    m_queue.push_back(Command{m_nNextId++, line, std::move(handler), timeoutMs, false});
    writeNext();
}

void GtpClient::writeNext()
{
    // A front command already written is still waiting for its answer, which is what keeps
    // commands to one at a time.
    if (m_bFailed || m_bStopping || m_pProcess == nullptr ||
        m_pProcess->state() != QProcess::Running || m_queue.empty() || m_queue.front().written)
        return;
    Command& next = m_queue.front();
    next.written = true;
    // With the defaults, a first command given 10000 ms gets 120000, while one given 300000 keeps
    // it. The raised value is stored in the command so that the timeout message names the limit
    // that really applied.
    if (!m_bAnswered)
        next.timeoutMs = std::max(next.timeoutMs, m_nStartupTimeoutMs);
    m_pProcess->write(QByteArray::number(next.id) + ' ' + next.text.toUtf8() + '\n');
    m_timeout.start(next.timeoutMs);
}

void GtpClient::readOutput()
{
    m_pending += m_pProcess->readAllStandardOutput();
    qsizetype from = 0;
    // Reads may end anywhere in a line. From "= ok\n\n=" the loop takes "= ok" and an empty line,
    // leaving "from" at 6; the last "=" waits in m_pending for the rest of its line.
    for (qsizetype end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n', from)) {
        const QString line = protocolLine(m_pending.mid(from, end - from));
        from = end + 1;
        // No member may be touched after a false: the answer's handler may have deleted this
        // client.
        if (!takeLine(line))
            return; // the client failed, stopped or went with the answer
    }
    m_pending.remove(0, from);
    if (m_pending.size() > kMaxAnswerBytes)
        fail(tr("wrote a line without end"));
}

bool GtpClient::takeLine(const QString& line)
{
    if (m_bFailed || m_bStopping)
        return false;
    const bool blank = line.trimmed().isEmpty();
    if (m_bInAnswer) {
        if (blank)
            return finishAnswer();
        m_nAnswerBytes += line.size();
        if (m_nAnswerBytes > kMaxAnswerBytes) {
            fail(tr("wrote an answer without end"));
            return false;
        }
        m_answerLines.append(line.trimmed());
        return true;
    }
    if (blank)
        return true; // empty lines between answers are allowed
    const QChar mark = line.at(0);
    // Output that no written command asked for, such as a greeting, counts as a failure, since
    // later answers could no longer be matched to their commands.
    if (m_queue.empty() || !m_queue.front().written ||
        (mark != QLatin1Char('=') && mark != QLatin1Char('?'))) {
        fail(tr("wrote %1, which is not an answer").arg(quoted(line)));
        return false;
    }
    // The number may be left out. For command 7, "=7 Q16" and "= Q16" both give "Q16"; "=8 Q16"
    // has the wrong number, and in "=7Q16" no blank parts the number from the text. A number too
    // big for an int reads as 0, which no command has, as ids start at 1.
    qsizetype i = 1;
    while (i < line.size() && line.at(i).isDigit())
        ++i;
    const QStringView id = QStringView(line).mid(1, i - 1);
    const int expected = m_queue.front().id;
    if ((!id.isEmpty() && id.toInt() != expected) || (i < line.size() && !line.at(i).isSpace())) {
        fail(tr("wrote %1 in answer to command %2").arg(quoted(line)).arg(expected));
        return false;
    }
    m_bInAnswer = true;
    m_bAnswerOk = mark == QLatin1Char('=');
    // The first line is kept even when empty, so an answer that begins on its second line has a
    // text starting with a line feed.
    m_answerLines = QStringList{line.mid(i).trimmed()};
    m_nAnswerBytes = line.size();
    return true;
}

bool GtpClient::finishAnswer()
{
    m_timeout.stop();
    // The command leaves the queue and the answer's state is reset before the handler runs,
    // because the handler may call send(): a front still marked as written would hold that command
    // back.
    Command answered = std::move(m_queue.front());
    m_queue.pop_front();
    m_bInAnswer = false;
    m_bAnswered = true;
    const Reply reply{m_bAnswerOk, m_answerLines.join(QLatin1Char('\n'))};
    m_answerLines.clear();
    // Handlers may stop or delete the client; the guard is tested before any member is read again.
    const QPointer<GtpClient> self(this);
    if (answered.handler)
        answered.handler(reply);
    if (self == nullptr || m_bFailed || m_bStopping)
        return false;
    writeNext();
    return true;
}

// An engine that ends unasked has failed, even with exit code 0 and an empty queue.
void GtpClient::processEnded()
{
    if (m_bStopping || m_pProcess == nullptr)
        return;
    if (m_pProcess->exitStatus() == QProcess::CrashExit)
        fail(tr("stopped unexpectedly (it crashed)"));
    else
        fail(tr("stopped unexpectedly (exit code %1)").arg(m_pProcess->exitCode()));
}

void GtpClient::fail(const QString& reason)
{
    if (m_bFailed || m_bStopping)
        return;
    // The flag is set before reap(), which reads it to choose between "quit" and termination. The
    // signal goes out last, when the queue is empty and the process handed over, so a slot may
    // call stop() at once. As the queue is cleared first, "reason" must not refer to a text inside
    // it.
    m_bFailed = true;
    m_timeout.stop();
    m_queue.clear();
    m_bInAnswer = false;
    reap();
    emit failed(reason);
}

void GtpClient::stop()
{
    if (m_bStopping)
        return;
    m_bStopping = true;
    m_timeout.stop();
    m_queue.clear();
    reap();
}

void GtpClient::reap()
{
    // Clearing the pointer first makes a second call do nothing, and disconnecting keeps the end
    // asked for here from being reported as a failure.
    QProcess* process = m_pProcess;
    m_pProcess = nullptr;
    if (process == nullptr)
        return;
    process->disconnect(this);
    // This is the case of a program that failed to start or has ended already. The call may come
    // from one of the process's own signals, so deletion waits for the event loop.
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    // "quit" needs an engine that still reads its input; one that failed, or is still starting, is
    // terminated instead.
    if (process->state() == QProcess::Running && !m_bFailed)
        process->write("quit\n");
    else
        process->terminate();
    // The process outlives this client until it has ended.
    if (ProcessReaper* reaper = ProcessReaper::instance()) {
        reaper->take(process, m_nQuitGraceMs);
        return;
    }
    ProcessReaper::endNow(*process);
    delete process;
}

} // namespace kel
