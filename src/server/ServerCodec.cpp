/*
 * Converts between server bytes and text by trying the likelier encoding first and falling back
 * when it fails. Pure ASCII skips the converters in both directions. The converter members are
 * reused from call to call, so their state is reset before each use.
 */
#include "server/ServerCodec.h"

#include "common/Profile.h"

#include <algorithm>

namespace kel {

namespace {

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Stateless makes a character cut off at the end of the input an error instead of keeping it for
// the next call.
constexpr auto Stateless = QStringConverter::Flag::Stateless;

} // namespace

ServerCodec::ServerCodec() : m_utf8(QStringDecoder::Utf8, Stateless)
{
    setLegacyCodePage(DefaultLegacyCodePage);
}

QByteArray ServerCodec::legacyCodePageSetting(const Profile& profile)
{
    return profile
        .readText(QStringLiteral("Kelvara Defaults"), QStringLiteral("Server Code Page"),
                  QLatin1String(DefaultLegacyCodePage))
        .toLatin1();
}

void ServerCodec::setLegacyCodePage(const QByteArray& name)
{
    // Decoder and encoder are replaced only as a valid pair, because encode() checks its output
    // with the decoder.
    for (const QByteArray& candidate : {name, QByteArray(DefaultLegacyCodePage)}) {
        QStringDecoder decoder(candidate.constData(), Stateless);
        QStringEncoder encoder(candidate.constData(), Stateless);
        if (decoder.isValid() && encoder.isValid()) {
            m_legacyDecoder = std::move(decoder);
            m_legacyEncoder = std::move(encoder);
            return;
        }
    }
    m_legacyDecoder = QStringDecoder(QStringDecoder::Latin1, Stateless);
    m_legacyEncoder = QStringEncoder(QStringEncoder::Latin1, Stateless);
}

QString ServerCodec::decode(QByteArrayView bytes)
{
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    m_utf8.resetState();
    // decode() returns a lazy result; storing it in a QString runs the conversion, so hasError()
    // has to be asked afterwards.
    QString text = m_utf8.decode(bytes);
    if (!m_utf8.hasError())
        return text;
    m_legacyDecoder.resetState();
    return m_legacyDecoder.decode(bytes);
}

QByteArray ServerCodec::encode(const QString& text)
{
    const auto isAsciiChar = [](QChar c) { return c.unicode() < 0x80; };
    if (std::all_of(text.begin(), text.end(), isAsciiChar))
        return text.toLatin1();
    // Some encoders substitute silently: only a text that reads back the
    // same goes out in the legacy code page.
    m_legacyEncoder.resetState();
    QByteArray bytes = m_legacyEncoder.encode(text);
    m_legacyDecoder.resetState();
    if (!m_legacyEncoder.hasError() && QString(m_legacyDecoder.decode(bytes)) == text)
        return bytes;
    return text.toUtf8();
}

} // namespace kel
