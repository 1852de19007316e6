/*
 * Builds the terminal's introduction: a translatable greeting, then one numbered line for each
 * listed kind that has a usable entry in the given server table, then a blank line.
 */
#include "server/terminal/WelcomeText.h"

#include <QCoreApplication>

namespace kel {

namespace {

class WelcomeTexts
{
    // Supplies tr() to a class that is not a QObject, with WelcomeTexts as the translation
    // context.
    Q_DECLARE_TR_FUNCTIONS(WelcomeTexts)

public:
    static QString greeting()
    {
        return tr("Welcome to the Internet Go World!\r\n"
                  "First of all, you need to register with one of the Internet go servers to play "
                  "on-line.\r\n"
                  "If you are new, please login as a guest\r\n"
                  "and consult the on-line help provided by the server. (help register)\r\n"
                  "\r\n"
                  "These are some of the most popular go servers on Internet.\r\n");
    }
};

// The five servers the introduction lists, in this order.
constexpr const char* kListed[] = {"IGS", "NNGS", "WING", "CWS", "LGS"};

} // namespace

QString welcomeText(const QList<KnownServer>& servers)
{
    QString text = WelcomeTexts::greeting();
    int number = 0;
    for (const char* listed : kListed) {
        for (const KnownServer& server : servers) {
            // The number grows only on a match, so it has no gaps: without an NNGS entry, WING
            // becomes [2].
            if (server.kind != QLatin1String(listed) || server.host.isEmpty())
                continue;
            text +=
                QStringLiteral("[%1] %2 %3\r\n").arg(++number).arg(server.host).arg(server.port);
            // The first entry with a host stands for its kind.
            break;
        }
    }
    return text + QStringLiteral("\r\n");
}

} // namespace kel
