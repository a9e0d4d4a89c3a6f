#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

// One QApplication for every Qt test of this program, made before the first test runs.
class QtApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override {
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_application.reset(); }

private:
    int m_argc = 1;
    char m_name[9] = "qt_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_application;
};

const testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
