/*
 * Registers a googletest global environment that creates the QApplication before the first test
 * and destroys it after the last.
 */
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One application for the whole program, on the offscreen platform unless
// the caller chose another.
class QtApplicationEnvironment final : public testing::Environment {
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps using argc and argv, so both live in members for as long as the
        // application.
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
        // Closing a test's last window then leaves the application running.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override { m_application.reset(); }

private:
    int m_argc = 1;
    char m_name[9] = "qt_tests";
    char* m_argv[2] = { m_name, nullptr };
    std::unique_ptr<QApplication> m_application;
};

[[maybe_unused]] testing::Environment* const environment
    = testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}
