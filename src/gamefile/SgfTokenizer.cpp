#include "gamefile/SgfTokenizer.h"

#include <QStringList>

#include <algorithm>

namespace kel {

namespace {

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\n' || c == u'\r' || c == u'\t' || c == u'\f' || c == u'\v';
}

bool isUpper(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

bool isLetter(QChar c)
{
    return isUpper(c) || (c >= u'a' && c <= u'z');
}

class Tokenizer
{
public:
    Tokenizer(QStringView text, const std::function<void(const SgfNode&)>& onNode)
        : m_text(text), m_onNode(onNode)
    {
    }

    SgfMainLine mainLine()
    {
        SgfMainLine line;
        const qsizetype start = gameTreeStart();
        if (start < 0)
            return line;
        line.foundGameTree = true;
        m_at = start + 1;
        int depth = 1;
        while (true) {
            skipSpace();
            if (atEnd())
                return line;
            const QChar c = m_text[m_at];
            if (c == u';') {
                ++m_at;
                node(line);
            } else if (c == u'(') {
                // The first variation goes on with the main line.
                ++m_at;
                ++depth;
            } else if (c == u')') {
                ++m_at;
                line.skippedVariations = hasFurtherVariation(depth - 1);
                return line;
            } else if (isLetter(c)) {
                // Properties straight after "(" without ";": a node all the same.
                node(line);
            } else {
                ++m_at;
                line.skippedStrayText = true;
            }
        }
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }

    void skipSpace()
    {
        while (!atEnd() && isSpace(m_text[m_at]))
            ++m_at;
    }

    // The first "(" that opens a game tree: followed by ";" or by a property.
    // A "(" of a text before the game, as in "(c) 2003", is not one.
    qsizetype gameTreeStart() const
    {
        for (qsizetype open = m_text.indexOf(u'('); open >= 0;
             open = m_text.indexOf(u'(', open + 1)) {
            qsizetype k = open + 1;
            while (k < m_text.size() && isSpace(m_text[k]))
                ++k;
            if (k < m_text.size() && m_text[k] == u';')
                return open;
            const qsizetype name = k;
            while (k < m_text.size() && isUpper(m_text[k]))
                ++k;
            while (k < m_text.size() && isSpace(m_text[k]))
                ++k;
            if (k > name && k < m_text.size() && m_text[k] == u'[')
                return open;
        }
        return -1;
    }

    // After the end of the main line: the closing parentheses of the
    // variations it went through, and whether any of them has a sibling.
    bool hasFurtherVariation(int depth)
    {
        while (depth > 0) {
            skipSpace();
            if (atEnd() || m_text[m_at] != u')')
                return !atEnd() && m_text[m_at] == u'(';
            ++m_at;
            --depth;
        }
        return false;
    }

    // Reads one node and hands it over.
    void node(SgfMainLine& line)
    {
        m_node.clear();
        m_owned.clear();
        while (true) {
            skipSpace();
            const QChar c = atEnd() ? QChar(u';') : m_text[m_at];
            if (c == u';' || c == u'(' || c == u')')
                break;
            if (isLetter(c)) {
                SgfProperty property{identifier(), {}};
                while (true) {
                    skipSpace();
                    if (atEnd() || m_text[m_at] != u'[')
                        break;
                    ++m_at;
                    property.values.append(value());
                }
                if (!property.identifier.isEmpty() && !property.values.isEmpty())
                    m_node.append(std::move(property));
                else
                    line.skippedStrayText = true;
            } else {
                // A stray "]", or a value without an identifier.
                line.skippedStrayText = true;
                ++m_at;
                if (c == u'[')
                    value();
            }
        }
        m_onNode(m_node);
    }

    // The identifier's capitals: a view of the text unless lower-case
    // letters are to be dropped.
    QStringView identifier()
    {
        const qsizetype start = m_at;
        bool lower = false;
        while (!atEnd() && isLetter(m_text[m_at])) {
            lower = lower || !isUpper(m_text[m_at]);
            ++m_at;
        }
        if (!lower)
            return m_text.sliced(start, m_at - start);
        QString name;
        for (qsizetype k = start; k < m_at; ++k)
            if (isUpper(m_text[k]))
                name.append(m_text[k]);
        return own(std::move(name));
    }

    QStringView own(QString text)
    {
        m_owned.append(std::move(text));
        return m_owned.last();
    }

    // From after "[" to the closing "]", which is passed.
    QStringView value()
    {
        const qsizetype start = m_at;
        qsizetype close = start;
        bool escaped = false;
        while (close < m_text.size() && m_text[close] != u']') {
            if (m_text[close] == u'\\') {
                escaped = true;
                ++close;
            }
            ++close;
        }
        const qsizetype end = std::min(close, m_text.size());
        m_at = std::min(close + 1, m_text.size());
        if (!escaped)
            return m_text.sliced(start, end - start);
        QString text;
        text.reserve(end - start);
        for (qsizetype k = start; k < end; ++k) {
            QChar c = m_text[k];
            if (c == u'\\' && k + 1 < end) {
                c = m_text[++k];
                if (c == u'\n' || c == u'\r') {
                    // A soft line break: the backslash and the line end vanish.
                    if (k + 1 < end && (m_text[k + 1] == u'\n' || m_text[k + 1] == u'\r') &&
                        m_text[k + 1] != c)
                        ++k;
                    continue;
                }
            } else if (c == u'\\') {
                continue;
            }
            text.append(c);
        }
        return own(std::move(text));
    }

    QStringView m_text;
    const std::function<void(const SgfNode&)>& m_onNode;
    qsizetype m_at = 0;
    // The node being read, and the texts its views show that are not in
    // the file as they stand (escapes resolved, lower case dropped).
    SgfNode m_node;
    QStringList m_owned;
};

} // namespace

SgfMainLine parseSgfMainLine(QStringView text, const std::function<void(const SgfNode&)>& onNode)
{
    return Tokenizer(text, onNode).mainLine();
}

} // namespace kel
