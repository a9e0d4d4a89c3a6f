/*
 * Generates two self-signed EC authorities and three server certificates for tests, using the
 * openssl command-line tool in a temporary folder. It then hands out TLS server configurations
 * built from those files. The constructor makes the authorities before the servers, because each
 * server certificate is signed with an authority's key and certificate. Any step that fails throws
 * std::runtime_error. Files follow two naming patterns: "<name>-ca.pem" and "<name>-ca.key" for an
 * authority, and "<name>.pem", ".key", ".csr" and ".ext" for a server.
 */
#include "TestCertificates.h"

#include <QFile>
#include <QProcess>
#include <QSslKey>
#include <stdexcept>

namespace {

// Waits up to 30 seconds. A timeout, a crash or a non-zero exit code all throw, carrying whatever
// the tool wrote to standard error.
void RunOpenssl(const QStringList& arguments) {
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForFinished(30'000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0)
        throw std::runtime_error("openssl failed: " + openssl.readAllStandardError().toStdString());
}

// Key options shared by both req calls: a new P-256 (prime256v1) EC key, written unencrypted
// through -nodes so that QSslKey can load it without a passphrase.
const QStringList kEcKey = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};

// Throws on a file that cannot be opened, so a missing certificate never turns into empty bytes.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

}  // namespace

TestCertificates::TestCertificates() {
    // An invalid QTemporaryDir would make every Path below point nowhere.
    if (!m_folder.isValid()) throw std::runtime_error("cannot make a temporary folder");
    MakeAuthority(QStringLiteral("trusted"));
    MakeAuthority(QStringLiteral("untrusted"));
    MakeServerCertificate(QStringLiteral("localhost"), QStringLiteral("localhost"),
                          QStringLiteral("trusted"));
    // Trusted chain but a host name that does not match localhost.
    MakeServerCertificate(QStringLiteral("wrong"), QStringLiteral("wrong.example"),
                          QStringLiteral("trusted"));
    // Right host name, but its issuer is never handed to the client.
    MakeServerCertificate(QStringLiteral("untrusted-localhost"), QStringLiteral("localhost"),
                          QStringLiteral("untrusted"));
}

const TestCertificates& TestCertificates::Shared() {
    // A function-local static, built on the first call. If the constructor throws, the exception
    // reaches that caller and the next call tries again.
    static const TestCertificates certificates;
    return certificates;
}

QString TestCertificates::Path(const QString& file) const { return m_folder.filePath(file); }

// Matches MakeAuthority's naming for the "trusted" authority.
QString TestCertificates::TrustedAuthorityFile() const { return Path(QStringLiteral("trusted-ca.pem")); }

// A self-signed certificate (req -x509), valid for two days, whose subject names which authority
// it is.
void TestCertificates::MakeAuthority(const QString& name) {
    RunOpenssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + kEcKey +
               QStringList{QStringLiteral("-keyout"), Path(name + "-ca.key"), QStringLiteral("-out"),
                           Path(name + "-ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                           QStringLiteral("-subj"), "/CN=Numivox test authority " + name});
}

void TestCertificates::MakeServerCertificate(const QString& name, const QString& host,
                                             const QString& authority) {
    // CA:FALSE keeps the certificate from acting as an authority; subjectAltName carries the host
    // name that is checked against the one connected to.
    const QString extensions = Path(name + ".ext");
    QFile file(extensions);
    if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the extensions");
    file.write(("basicConstraints=CA:FALSE\nsubjectAltName=DNS:" + host + "\n").toUtf8());
    file.close();
    // First step: a new key and a signing request with CN set to the host.
    RunOpenssl(QStringList{QStringLiteral("req"), QStringLiteral("-new")} + kEcKey +
               QStringList{QStringLiteral("-keyout"), Path(name + ".key"), QStringLiteral("-out"),
                           Path(name + ".csr"), QStringLiteral("-subj"), "/CN=" + host});
    // Second step: the authority signs the request, applying the extensions file. -CAcreateserial
    // lets openssl create the serial-number file when it does not exist yet.
    RunOpenssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), Path(name + ".csr"),
                QStringLiteral("-CA"), Path(authority + "-ca.pem"), QStringLiteral("-CAkey"),
                Path(authority + "-ca.key"), QStringLiteral("-CAcreateserial"), QStringLiteral("-days"),
                QStringLiteral("2"), QStringLiteral("-extfile"), extensions, QStringLiteral("-out"),
                Path(name + ".pem")});
}

QSslConfiguration TestCertificates::ServerConfiguration(Server server) const {
    // Any value other than Localhost and WrongName maps to "untrusted-localhost".
    const QString name = server == Server::Localhost   ? QStringLiteral("localhost")
                         : server == Server::WrongName ? QStringLiteral("wrong")
                                                       : QStringLiteral("untrusted-localhost");
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(ReadAll(Path(name + ".pem"))));
    tls.setPrivateKey(QSslKey(ReadAll(Path(name + ".key")), QSsl::Ec));
    // The server asks for no client certificate.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}
