#include <QCoreApplication>

#include <QStandardPaths>

#include <gmock/gmock.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora-Test"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvara-Test"));
    // Settings and data go to a test location, never the user's profile.
    QStandardPaths::setTestModeEnabled(true);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
