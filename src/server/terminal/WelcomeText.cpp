#include "server/terminal/WelcomeText.h"

#include <QCoreApplication>

namespace kel {

namespace {

class WelcomeTexts
{
    Q_DECLARE_TR_FUNCTIONS(WelcomeTexts)

public:
    static QString greeting()
    {
        return tr("Welcome to Kelvara!\r\n"
                  "\r\n"
                  "To play Go on the Internet you need an account on\r\n"
                  "one of the Internet Go servers. Log in as a guest\r\n"
                  "first (\"Login as guest\" in the log-in dialog) and\r\n"
                  "type \"help register\" to read how that server\r\n"
                  "registers an account.\r\n"
                  "\r\n"
                  "Servers you can connect to:\r\n");
    }
};

struct ServerPort
{
    const char* kind;
    int port;
};

// The five servers the introduction lists, in this order, on their published ports.
constexpr ServerPort kListed[] = {
    {"IGS", 6969}, {"NNGS", 9696}, {"WING", 1515}, {"CWS", 9696}, {"LGS", 9696},
};

} // namespace

QString welcomeText(const QList<KnownServer>& servers)
{
    QString text = WelcomeTexts::greeting();
    for (const ServerPort& listed : kListed) {
        const QString kind = QLatin1String(listed.kind);
        for (const KnownServer& server : servers) {
            if (server.kind != kind || server.host.isEmpty())
                continue;
            text += QStringLiteral("    ") + kind.leftJustified(6) + server.host.leftJustified(22)
                + QLatin1Char(' ') + QString::number(listed.port) + QStringLiteral("\r\n");
            break;
        }
    }
    return text;
}

} // namespace kel
