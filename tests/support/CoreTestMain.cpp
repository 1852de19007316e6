#include <QCoreApplication>

#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char* argv[])
{
    // Every test process keeps its settings and its data files (the match
    // record) in folders of its own, never in the user's profile, so tests
    // running side by side cannot disturb each other.
    QTemporaryDir configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora-Test"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvara-Test"));
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
