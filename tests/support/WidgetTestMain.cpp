#include <QApplication>

#include <QStandardPaths>

#include <gmock/gmock.h>

int main(int argc, char* argv[])
{
    // Widget tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Velmora-Test"));
    QApplication::setApplicationName(QStringLiteral("Kelvara-Test"));
    // Settings and data go to a test location, never the user's profile.
    QStandardPaths::setTestModeEnabled(true);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
