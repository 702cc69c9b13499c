// Shared main() of the test programs: creates the Qt application object the
// layer needs and runs every test headless.
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QtGlobal>

#if defined(KP_TEST_APP_WIDGETS)
#include <QApplication>
using TestApplication = QApplication;
#elif defined(KP_TEST_APP_GUI)
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv) {
    // Test discovery and CI run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and data folders of tests go to ~/.qttest, never the teacher's own.
    QStandardPaths::setTestModeEnabled(true);
    testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    TestApplication::setOrganizationName("KlassenpilotTests");
    TestApplication::setApplicationName("KlassenpilotTests");
    return RUN_ALL_TESTS();
}
