#pragma once

// An HTTPS server on 127.0.0.1 for the firmware tests, with a certificate from a test CA made
// for the test, and an Ed25519 key that signs manifests; all made with the openssl program in a
// temporary folder. Each path answers as set; every request is recorded.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <QTemporaryDir>

#include <vector>

namespace KXPagesTest {

struct HttpRequest
{
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers; // names in lower case
};

struct HttpResponse
{
    int status = 200;
    QByteArray body;
    QByteArray location;   // a Location header when not empty
    qint64 sendBytes = -1; // send only this much of the body, then stall (-1: all)
};

class TestHttpsServer : public QTcpServer
{
  public:
    TestHttpsServer();
    // False with `error` set when the certificates or the key could not be made.
    bool ready() const { return m_ready; }
    QString error;

    QList<QSslCertificate> caCertificates() const { return {m_ca}; }
    QByteArray publicKeyPem() const { return m_publicKey; }
    // The manifest body for an image, signed with the server's key (or a stranger's).
    QByteArray signedManifest(const QByteArray& image, const QString& version, qint64 size = -1,
                              bool strangerKey = false);
    QUrl url() const;

    QMap<QByteArray, HttpResponse> routes;
    std::vector<HttpRequest> requests;

  protected:
    void incomingConnection(qintptr descriptor) override;

  private:
    bool run(const QStringList& arguments, const QByteArray& input = QByteArray(), QByteArray* output = nullptr);
    QByteArray sign(const QByteArray& message, const QString& keyFile);

    QTemporaryDir m_dir;
    bool m_ready = false;
    QSslCertificate m_ca;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QByteArray m_publicKey;
};

} // namespace KXPagesTest
