#pragma once

#include <gtest/gtest.h>

#include "platform/qt/QtInternet.h"
#include "tests/profile/EnvironmentOverride.h"
#include "tests/update/LoopbackServer.h"
#include "tests/update/TestCertificates.h"

// A client that trusts the test's own authority through SSL_CERT_FILE, as OpenSSL's programs do, and
// servers with certificates from it.
class HttpsTest : public testing::Test {
protected:
    using Server = TestCertificates::Server;
    using Pace = LoopbackServer::Pace;

    QSslConfiguration ServerTls(Server server = Server::Localhost) const {
        return certificates.ServerConfiguration(server);
    }

    const TestCertificates& certificates = TestCertificates::Shared();
    EnvironmentOverride trust{"SSL_CERT_FILE", certificates.TrustedAuthorityFile().toStdString()};
    QtInternet internet;
};
