/*
 * Runs a small HTTPS server on loopback with certificates made afresh by the openssl command line
 * tool in a temporary directory. The constructor makes the keys, loads them and starts listening,
 * and it marks the server ready as its last step. Requests are recorded and answered from a table
 * of routes keyed by path. The same directory holds Ed25519 keys for signing firmware manifests,
 * one matching the published public key and one that doesn't.
 */
#include "tests/app/projectors/pages/support/testhttpsserver.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSslSocket>
#include <QUrl>

namespace KXPagesTest {

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Runs openssl inside the temporary directory, so arguments can use bare file names. It blocks for
// up to 10 seconds for the start and 30 for the end. Output is filled in on success; a failing
// exit leaves openssl's message in error.
bool TestHttpsServer::run(const QStringList& arguments, const QByteArray& input, QByteArray* output)
{
    QProcess p;
    p.setWorkingDirectory(m_dir.path());
    p.start(QStringLiteral("openssl"), arguments);
    if (!p.waitForStarted(10000))
        return false;
    p.write(input);
    // Closing the channel gives openssl an end of input, so a command that reads standard input
    // can finish.
    p.closeWriteChannel();
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        error = QString::fromLocal8Bit(p.readAllStandardError());
        return false;
    }
    if (output)
        *output = p.readAllStandardOutput();
    return true;
}

TestHttpsServer::TestHttpsServer()
{
    if (!m_dir.isValid())
        return;
    QFile ext(m_dir.filePath(QStringLiteral("ext.cnf")));
    if (!ext.open(QIODevice::WriteOnly) || ext.write("subjectAltName=IP:127.0.0.1\n") <= 0)
        return;
    // Closed before openssl reads it, so the text is flushed to disk.
    ext.close();
    const QString ec = QStringLiteral("ec_paramgen_curve:prime256v1");
    // The order counts, and the chain stops at the first failure: the CA must exist before it
    // signs the server's request, and sign.key before its public half is exported. With -nodes the
    // keys are unencrypted, so they load without a passphrase.
    const bool made =
        run({"req", "-x509", "-newkey", "ec", "-pkeyopt", ec, "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
             "-days", "1", "-subj", "/CN=Firmware Test CA"}) &&
        run({"req", "-newkey", "ec", "-pkeyopt", ec, "-nodes", "-keyout", "server.key", "-out", "server.csr", "-subj",
             "/CN=127.0.0.1"}) &&
        run({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-out",
             "server.pem", "-days", "1", "-extfile", "ext.cnf"}) &&
        run({"genpkey", "-algorithm", "ed25519", "-out", "sign.key"}) &&
        run({"pkey", "-in", "sign.key", "-pubout", "-out", "sign.pub"}) &&
        run({"genpkey", "-algorithm", "ed25519", "-out", "stranger.key"});
    if (!made)
        return;
    m_ca = QSslCertificate(readFile(m_dir.filePath(QStringLiteral("ca.pem"))));
    m_certificate = QSslCertificate(readFile(m_dir.filePath(QStringLiteral("server.pem"))));
    // The algorithm must match the curve key made above, or the key loads as null.
    m_key = QSslKey(readFile(m_dir.filePath(QStringLiteral("server.key"))), QSsl::Ec);
    m_publicKey = readFile(m_dir.filePath(QStringLiteral("sign.pub")));
    if (m_ca.isNull() || m_certificate.isNull() || m_key.isNull() || m_publicKey.isEmpty()) {
        error = QStringLiteral("could not read the test certificates");
        return;
    }
    // Port 0 lets the system pick a free one, so parallel runs don't collide; url() reads it back.
    m_ready = listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    if (!m_ready)
        error = errorString();
}

QUrl TestHttpsServer::url() const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(serverPort()));
}

// Signs through a file, which is overwritten on each call. keyFile is a name inside the temporary
// directory. Returns an empty array when writing or signing fails.
QByteArray TestHttpsServer::sign(const QByteArray& message, const QString& keyFile)
{
    QFile f(m_dir.filePath(QStringLiteral("message")));
    if (!f.open(QIODevice::WriteOnly) || f.write(message) != message.size())
        return QByteArray();
    f.close();
    QByteArray signature;
    if (!run({"pkeyutl", "-sign", "-rawin", "-inkey", keyFile, "-in", "message"}, QByteArray(), &signature))
        return QByteArray();
    return signature;
}

// Builds the signed description of an image. A negative size means the image's real size; another
// value is written as given, so a test can announce 10 bytes for an image of 20. With strangerKey
// the signature is well formed but doesn't verify against the published key.
QByteArray TestHttpsServer::signedManifest(const QByteArray& image, const QString& version, qint64 size,
                                           bool strangerKey)
{
    QJsonObject manifest;
    manifest.insert(QStringLiteral("version"), version);
    manifest.insert(QStringLiteral("size"), double(size < 0 ? image.size() : size));
    manifest.insert(QStringLiteral("sha256"),
                    QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex()));
    const QByteArray payload = QJsonDocument(manifest).toJson(QJsonDocument::Compact);
    const QByteArray signature = sign(payload, strangerKey ? QStringLiteral("stranger.key") : QStringLiteral("sign.key"));
    QJsonObject outer;
    // The signed bytes travel as base64, so the receiver verifies exactly what was signed and
    // needn't rebuild the same JSON text.
    outer.insert(QStringLiteral("manifest"), QString::fromLatin1(payload.toBase64()));
    outer.insert(QStringLiteral("signature"), QString::fromLatin1(signature.toBase64()));
    return QJsonDocument(outer).toJson(QJsonDocument::Compact);
}

// Called by QTcpServer for each new connection. Handlers are connected before the handshake
// starts, and readyRead then delivers decrypted data.
void TestHttpsServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    socket->setLocalCertificate(m_certificate);
    socket->setPrivateKey(m_key);
    auto* buffer = new QByteArray;
    // The buffer is shared by successive readyRead calls and lives as long as the socket.
    connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
        buffer->append(socket->readAll());
        // A request head may arrive in pieces, so nothing is answered until the blank line that
        // ends it is there.
        const int end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer->left(end).split('\n');
        // Emptied so that a further request on the same connection starts from nothing.
        buffer->clear();
        HttpRequest request;
        // "GET /a HTTP/1.1" gives method "GET" and path "/a". value() yields an empty array where
        // a part is absent, so a malformed line doesn't index out of range.
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        requests.push_back(request);
        // The path must match a route exactly, query included; anything else gets a 404.
        const HttpResponse response = routes.value(request.path, HttpResponse{404, "not here", {}, -1});
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " X\r\nContent-Length: " +
                          QByteArray::number(response.body.size()) + "\r\n";
        if (!response.location.isEmpty())
            head += "Location: " + response.location + "\r\n";
        head += "\r\n";
        socket->write(head);
        // Content-Length above states the full body. With 100 bytes and sendBytes 40 the client is
        // left waiting for 60 more, which imitates a stalled download.
        socket->write(response.sendBytes < 0 ? response.body : response.body.left(int(response.sendBytes)));
    });
    socket->startServerEncryption();
}

} // namespace KXPagesTest
