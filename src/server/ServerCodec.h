#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace kel {

class Profile;

// Turns server bytes into text once per line: valid UTF-8 as UTF-8, anything
// else in the legacy code page (EUC-KR unless set otherwise). Commands go out
// in the legacy code page when it can write them, else as UTF-8.
class ServerCodec
{
public:
    static constexpr const char* DefaultLegacyCodePage = "EUC-KR";
    // The legacy code page the user chose ("Server Code Page"); game files
    // without a charset of their own are read in it too.
    static QByteArray legacyCodePageSetting(const Profile& profile);

    ServerCodec();
    // An unknown name keeps EUC-KR (Latin-1 where that is missing too).
    void setLegacyCodePage(const QByteArray& name);

    QString decode(QByteArrayView bytes);
    QByteArray encode(const QString& text);

private:
    QStringDecoder m_utf8;
    QStringDecoder m_legacyDecoder;
    QStringEncoder m_legacyEncoder;
};

} // namespace kel
