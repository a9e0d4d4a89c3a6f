#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "tests/program/X11Harness.h"

namespace {

// One QApplication on a private Xvfb for the tests that need X11 itself, made before the first test runs.
class X11ApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override {
        m_server = std::make_unique<x11harness::XServer>();
        qputenv("DISPLAY", QByteArray::fromStdString(m_server->Display()));
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override {
        m_application.reset();
        m_server.reset();
    }

private:
    int m_argc = 1;
    char m_name[13] = "qt_x11_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<x11harness::XServer> m_server;
    std::unique_ptr<QApplication> m_application;
};

const testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new X11ApplicationEnvironment);

}  // namespace
