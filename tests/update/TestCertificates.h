#pragma once

#include <QSslConfiguration>
#include <QString>
#include <QTemporaryDir>

// Certificate authorities and server certificates made for one test run with the openssl command line.
// The trusted authority is the one a test hands to the client through SSL_CERT_FILE; the other one is
// trusted by nobody.
class TestCertificates {
public:
    enum class Server {
        Localhost,           // "localhost", issued by the trusted authority
        WrongName,           // "wrong.example", issued by the trusted authority
        UntrustedLocalhost,  // "localhost", issued by the untrusted authority
    };

    TestCertificates();

    QString TrustedAuthorityFile() const;
    // A server's side of TLS: its certificate and key.
    QSslConfiguration ServerConfiguration(Server server) const;

    // Made once for the whole test program.
    static const TestCertificates& Shared();

private:
    void MakeAuthority(const QString& name);
    void MakeServerCertificate(const QString& name, const QString& host, const QString& authority);
    QString Path(const QString& file) const;

    QTemporaryDir m_folder;
};
