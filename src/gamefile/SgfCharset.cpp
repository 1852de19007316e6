/*
 * Decodes the bytes of an SGF file into text. Each test either returns the text or falls through
 * to the next, so the order of the tests decides which encoding wins. Strict decoding, which gives
 * nothing on an error, is used just to test for UTF-8; the decoders chosen otherwise return what
 * they can make of the bytes.
 */
#include "gamefile/SgfCharset.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace kel {

namespace {

bool isAscii(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::optional<QString> decodeStrictly(QStringDecoder& decoder, QByteArrayView bytes)
{
    // decode() returns a proxy that converts when it is turned into a QString, so hasError() must
    // be asked after this assignment.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> decodeUtf8(QByteArrayView bytes)
{
    // Stateless makes a sequence cut off at the end an error instead of a rest kept for a next
    // call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    return decodeStrictly(utf8, bytes);
}

QString decodeWithoutCharset(const QByteArray& bytes, const QByteArray& legacyCodePage)
{
    if (std::optional<QString> text = decodeUtf8(bytes))
        return *text;
    // Latin-1 gives every byte a character, so there is still text when the code page's name is
    // unknown.
    QStringDecoder legacy(legacyCodePage.constData());
    if (!legacy.isValid())
        return QString::fromLatin1(bytes);
    return legacy.decode(bytes);
}

} // namespace

QByteArray declaredSgfCharset(const QByteArray& bytes)
{
    // CA is plain ASCII in every charset it can name that keeps ASCII as it
    // is; a CA inside a value of a multi-byte text is not looked for.
    for (qsizetype at = bytes.indexOf("CA"); at >= 0; at = bytes.indexOf("CA", at + 2)) {
        // After a letter, "CA" is the tail of a longer word. A letter behind it, as in "CAx[",
        // fails the test for "[" below.
        if (at > 0 && isLetter(bytes[at - 1]))
            continue;
        qsizetype open = at + 2;
        while (open < bytes.size() && (bytes[open] == ' ' || bytes[open] == '\n' ||
                                       bytes[open] == '\r' || bytes[open] == '\t'))
            ++open;
        if (open >= bytes.size() || bytes[open] != '[')
            continue;
        // Without a "]" from here on, no later CA could be closed either, so the search ends.
        const qsizetype close = bytes.indexOf(']', open + 1);
        if (close < 0)
            return {};
        return bytes.mid(open + 1, close - open - 1).trimmed();
    }
    return {};
}

QString decodeSgfBytes(const QByteArray& bytes, const QByteArray& legacyCodePage)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                          : QStringDecoder::Utf16BE);
        return utf16.decode(QByteArrayView(bytes).sliced(2));
    }
    const QByteArray declared = declaredSgfCharset(bytes);
    if (!declared.isEmpty()) {
        // ASCII alone tells nothing: ISO-2022-JP is made of ASCII bytes.
        if (!isAscii(bytes))
            if (std::optional<QString> text = decodeUtf8(bytes))
                return *text;
        QStringDecoder decoder(declared.constData());
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return decodeWithoutCharset(bytes, legacyCodePage);
}

} // namespace kel
