#include "server/LineAssembler.h"

#include <cstring>

namespace kel {

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

QByteArrayView trimmedEnd(QByteArrayView bytes)
{
    qsizetype size = bytes.size();
    while (size > 0 && isSpace(bytes[size - 1]))
        --size;
    return bytes.first(size);
}

// The whole form of a prompt that servers send without a line end (or
// follow with other bytes that may come later), "" for any other text.
QByteArrayView openPromptForm(QByteArrayView trimmed)
{
    for (QByteArrayView form : {QByteArrayView("#> "), QByteArrayView("1 1\r\n"),
                                QByteArrayView("Login: "), QByteArrayView("login: ")})
        if (trimmedEnd(form) == trimmed)
            return form;
    return {};
}

constexpr QByteArrayView GluedPrompt("#> ");

} // namespace

void LineAssembler::append(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return; // also when it has no data to search for a line feed
    if (m_nOffset > 0) {
        m_buffer.remove(0, m_nOffset);
        m_nOffset = 0;
    }
    if (!m_bDiscarding) {
        m_buffer.append(bytes);
        return;
    }
    // Still inside the tail of a cut line: drop up to its line feed.
    const char* lf =
        static_cast<const char*>(std::memchr(bytes.data(), '\n', size_t(bytes.size())));
    if (lf) {
        m_bDiscarding = false;
        m_buffer.append(bytes.sliced(lf - bytes.data() + 1));
    }
}

std::optional<LineAssembler::Line> LineAssembler::takeLine()
{
    while (!m_promptTail.isEmpty() && m_nOffset < m_buffer.size()) {
        if (m_buffer[m_nOffset] == m_promptTail[0]) {
            ++m_nOffset;
            m_promptTail.remove(0, 1);
        } else {
            m_promptTail.clear();
        }
    }
    const QByteArrayView rest = QByteArrayView(m_buffer).sliced(m_nOffset);
    if (rest.isEmpty())
        return std::nullopt;

    const char* lf = static_cast<const char*>(std::memchr(rest.data(), '\n', size_t(rest.size())));
    if (!lf) {
        const QByteArrayView form = openPromptForm(trimmedEnd(rest));
        if (!form.isEmpty()) {
            Line line = makeLine(trimmedEnd(rest), false);
            // Had the rest come in the same read, it would have joined this
            // line: the rest of the prompt and a line end right after it.
            // Blanks beyond that belong to the next line.
            QByteArray joined = form.toByteArray();
            if (!form.endsWith('\n'))
                joined += "\r\n";
            qsizetype matched = 0;
            while (matched < rest.size() && matched < joined.size() &&
                   rest[matched] == joined[matched])
                ++matched;
            m_nOffset += matched;
            m_promptTail = matched == rest.size() ? joined.sliced(matched) : QByteArray();
            return line;
        }
        if (rest.size() <= MaxLineBytes)
            return std::nullopt;
        Line line = makeLine(rest.first(MaxLineBytes), true);
        clear();
        m_bDiscarding = true;
        return line;
    }

    QByteArrayView raw = rest.first(lf - rest.data());
    if (raw.startsWith(GluedPrompt) && trimmedEnd(raw).size() > GluedPrompt.size()) {
        m_nOffset += GluedPrompt.size();
        return makeLine(GluedPrompt.first(2), false);
    }
    m_nOffset += raw.size() + 1;
    const bool cut = raw.size() > MaxLineBytes;
    return makeLine(trimmedEnd(cut ? raw.first(MaxLineBytes) : raw), cut);
}

void LineAssembler::clear()
{
    m_buffer.clear();
    m_nOffset = 0;
    m_bDiscarding = false;
    m_promptTail.clear();
}

LineAssembler::Line LineAssembler::makeLine(QByteArrayView bytes, bool cut)
{
    return Line{m_codec.decode(bytes), cut};
}

} // namespace kel
