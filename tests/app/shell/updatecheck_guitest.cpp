// The update check: its version rule, and whole checks against an HTTPS server on 127.0.0.1 that
// the test runs itself with a throw-away certificate made by openssl.

#include "tests/app/shell/support/shellfixture.h"

#include "app/shell/updatecheck.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QSslKey>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QThread>

#include <memory>

namespace KXShellTest {
namespace {

TEST(UpdateCheckVersion, OnlyAStrictlyNewerFourPartVersionIsOffered)
{
    const ApplicationVersionParts running{1, 8, 616, 18860};
    struct Case
    {
        const char* answer;
        bool newer;
    };
    const Case cases[] = {
        {"1.9.0.0", true},        {"2.0.0.0", true},       {"1.8.616.18861", true}, {"1.8.616.18860", false},
        {"1.7.700.0", false},     {"1.8.617", false},      {"1.8.x.0", false},      {"", false},
        {"1.8.617.0.1", false},   {"-2.0.0.0", false},
        // A server that ends its lines with CR LF still names its version.
        {"1.8.616.18861\r", true},
        {"4294967296.0.0.0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpdateCheck::isNewerVersion(QLatin1String(c.answer), running), c.newer) << c.answer;
}

TEST(UpdateCheckVersion, TheUserAgentNamesVersionPlatformAndDate)
{
    // Version and build date come from the same functions the program uses, so a new release needs
    // no change here. The platform is fixed text.
    EXPECT_EQ(UpdateCheck::userAgent(), QStringLiteral("Vantorel Atelier Edition (") +
                                            QString::fromUtf8(ApplicationVersion::applicationVersion()) +
                                            QStringLiteral(", linux_x64, ") +
                                            QString::fromUtf8(ApplicationVersion::applicationBuildDate()) +
                                            QLatin1Char(')'));
}

// Answers every request with the body it is given, over TLS with its own certificate.
class LocalHttpsServer : public QTcpServer
{
  public:
    LocalHttpsServer(QSslCertificate certificate, QSslKey key) : m_certificate(certificate), m_key(key) {}

    // Read when a request is answered, so a test can change it between two checks.
    QByteArray body;
    // Pasted in between two header lines, so each header in it must end with CR LF.
    QByteArray extraHeaders;
    // Without it the body ends where the connection does, and its size is known only by reading.
    bool sendLength = true;
    // Gets an entry once a request's headers are complete, after decryption, and is not emptied
    // between checks.
    QList<QByteArray> requests;

  protected:
    // Takes the raw descriptor over itself, because the base class would make a plain QTcpSocket
    // without TLS.
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(m_certificate);
        socket->setPrivateKey(m_key);
        // The server asks for no client certificate; whether the client accepts the server's is
        // what the tests look at.
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        // A request may arrive in several pieces. The buffer is shared with the lambda and lives
        // as long as the connection to it.
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, request] {
            request->append(socket->readAll());
            // The blank line ends the headers, and a GET has no body after them.
            if (!request->contains("\r\n\r\n"))
                return;
            requests << *request;
            const QByteArray length =
                sendLength ? "Content-Length: " + QByteArray::number(body.size()) + "\r\n" : QByteArray();
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n" + extraHeaders +
                          length + "\r\n" + body);
            // Closes only after the answer is written out. With sendLength off, this close is what
            // marks the end of the body.
            socket->disconnectFromHost();
        });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        // Started after the signals are connected, so nothing that follows the handshake is
        // missed.
        socket->startServerEncryption();
    }

  private:
    QSslCertificate m_certificate;
    QSslKey m_key;
};

class UpdateCheckTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (!QSslSocket::supportsSsl())
            GTEST_SKIP() << "the toolkit has no TLS back end";
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty())
            GTEST_SKIP() << "openssl is not installed";
        ASSERT_TRUE(dir.isValid());
        const QString cert = dir.filePath(QStringLiteral("cert.pem"));
        const QString key = dir.filePath(QStringLiteral("key.pem"));
        QProcess p;
        // A self-signed certificate that names the address as an IP entry, since the client
        // compares it with the host in the URL. With -nodes the key file is not encrypted, so
        // QSslKey can read it without a passphrase.
        p.start(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                          QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-days"),
                          QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                          QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1"),
                          QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert});
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        QFile certFile(cert), keyFile(key);
        ASSERT_TRUE(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
        certificate = QSslCertificate(certFile.readAll());
        server = std::make_unique<LocalHttpsServer>(certificate, QSslKey(keyFile.readAll(), QSsl::Rsa));
        // Port 0 lets the system choose a free port, so `base` can only be put together after
        // this.
        ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0));
        base = QStringLiteral("https://127.0.0.1:") + QString::number(server->serverPort());
    }

    // One whole check; the offer is answered with `answer`.
    UpdateCheck::Outcome run(const QString& serverUrl, bool trust = true,
                             QMessageBox::StandardButton answer = QMessageBox::Yes)
    {
        // Queued before the check starts, because the question comes up while it runs.
        prompt.answers.push_back(answer);
        UpdateCheck check(prompt, serverUrl);
        if (trust)
            check.addCaCertificates({certificate});
        // Connected before check(), so that a `done` sent from inside that call is counted too.
        // The loop below then ends at once and does not wait for a second one.
        QSignalSpy done(&check, &UpdateCheck::done);
        check.check();
        const QDeadlineTimer deadline(10000);
        while (done.isEmpty() && !deadline.hasExpired())
            done.wait(50);
        // Fails both when the ten seconds pass without an end and when the check reports its end
        // twice.
        EXPECT_EQ(done.size(), 1);
        return check.outcome();
    }

    QTemporaryDir dir;
    QSslCertificate certificate;
    std::unique_ptr<LocalHttpsServer> server;
    QString base;
    KXTest::RecordingPrompt prompt;
};

TEST_F(UpdateCheckTest, ANewerVersionIsOfferedWithItsPageAndOpenedOnYes)
{
    const QByteArray page = base.toUtf8() + "/download/";
    // The version is on the first line and the page on the second; the third is there to show that
    // further lines do no harm.
    server->body = "99.0.0.0\n" + page + "\nignored\n";
    EXPECT_EQ(run(base), UpdateCheck::Outcome::Opened);
    // One check makes one request, and the path is added by the check, as `base` holds only
    // scheme, host and port.
    ASSERT_EQ(server->requests.size(), 1);
    EXPECT_TRUE(server->requests[0].startsWith("GET /update/update.php HTTP/1.1\r\n"));
    EXPECT_TRUE(server->requests[0].contains("User-Agent: " + UpdateCheck::userAgent().toUtf8()));
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].title, QStringLiteral("Update Available"));
    // The page is shown before it is opened.
    EXPECT_TRUE(prompt.messages[0].text.contains(QString::fromUtf8(page)));
    EXPECT_TRUE(prompt.messages[0].text.startsWith(QStringLiteral("Version 99.0.0.0 of Vantorel is available.")));
    ASSERT_EQ(prompt.urls.size(), 1u);
    EXPECT_EQ(prompt.urls[0], QUrl(QString::fromUtf8(page)));

    // No: nothing is opened.
    EXPECT_EQ(run(base, true, QMessageBox::No), UpdateCheck::Outcome::Declined);
    // Still the one address from the first check.
    EXPECT_EQ(prompt.urls.size(), 1u);
}

TEST_F(UpdateCheckTest, AnswersThatAreNotOursAreRefusedSilently)
{
    struct Case
    {
        const char* name;
        QByteArray body;
        QByteArray headers;
        // False keeps the server's certificate out of the check's authorities.
        bool trusted;
        UpdateCheck::Outcome outcome;
        bool sendLength = true;
    };
    const QByteArray same = base.toUtf8();
    const QByteArray plainPage = "http://127.0.0.1:" + QByteArray::number(server->serverPort()) + "/download/";
    // The next port, and 1 after the last: 40000 gives 40001, and 65535 % 65535 + 1 gives 1. It is
    // never 0 and never the server's own port.
    const QByteArray otherPort = "https://127.0.0.1:" + QByteArray::number(server->serverPort() % 65535 + 1) + "/download/";
    // The refused rows name a newer version, so it is the page, the size or the certificate that
    // stops them. The padding alone is as long as the limit and the first lines push it over; the
    // row without a length can only be caught while reading.
    const Case cases[] = {
        {"plain-http page", "99.0.0.0\n" + plainPage + "\n", {}, true, UpdateCheck::Outcome::Refused},
        {"other host", "99.0.0.0\nhttps://downloads.example.org/vantorel/\n", {}, true, UpdateCheck::Outcome::Refused},
        {"file page", "99.0.0.0\nfile:///etc/passwd\n", {}, true, UpdateCheck::Outcome::Refused},
        {"same host, other port", "99.0.0.0\n" + otherPort + "\n", {}, true, UpdateCheck::Outcome::Refused},
        {"same host, default port", "99.0.0.0\nhttps://127.0.0.1/download/\n", {}, true, UpdateCheck::Outcome::Refused},
        {"oversized", "99.0.0.0\n" + same + "/download/\n" + QByteArray(UpdateCheck::MaxAnswerBytes, 'x'), {}, true,
         UpdateCheck::Outcome::Refused},
        {"oversized, no length", "99.0.0.0\n" + same + "/download/\n" + QByteArray(64 * UpdateCheck::MaxAnswerBytes, 'x'),
         {}, true, UpdateCheck::Outcome::Refused, false},
        {"certificate not trusted", "99.0.0.0\n" + same + "/download/\n", {}, false, UpdateCheck::Outcome::Refused},
        {"not newer", "1.0.0.0\n" + same + "/download/\n", {}, true, UpdateCheck::Outcome::NotNewer},
        {"one line only", "99.0.0.0", {}, true, UpdateCheck::Outcome::NotNewer},
        {"empty page line", "99.0.0.0\n\n", {}, true, UpdateCheck::Outcome::NotNewer},
    };
    for (const Case& c : cases) {
        server->body = c.body;
        server->extraHeaders = c.headers;
        server->sendLength = c.sendLength;
        // run() queues Yes by default, so an offer made by mistake would open its page and show up
        // in the lists checked below.
        EXPECT_EQ(run(base, c.trusted), c.outcome) << c.name;
    }
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_TRUE(prompt.urls.empty());
}

TEST_F(UpdateCheckTest, AnAnswerWithoutALengthIsReadToItsEnd)
{
    server->sendLength = false;
    server->body = "99.0.0.0\n" + base.toUtf8() + "/download/\n";
    // Declined can only come from an offer, so the body was read and understood although no length
    // was announced.
    EXPECT_EQ(run(base, true, QMessageBox::No), UpdateCheck::Outcome::Declined);
    EXPECT_EQ(prompt.messages.size(), 1u);
}

TEST_F(UpdateCheckTest, APlainHttpServerIsNeverAsked)
{
    server->body = "99.0.0.0\n" + base.toUtf8() + "/download/\n";
    // The same port as the real server, with an answer waiting that would otherwise be offered, so
    // only the scheme is left as a reason to refuse.
    const QString plain = QStringLiteral("http://127.0.0.1:") + QString::number(server->serverPort());
    EXPECT_EQ(run(plain), UpdateCheck::Outcome::Refused);
    // Gives the server a chance to take a connection that might have been made.
    QCoreApplication::processEvents();
    EXPECT_TRUE(server->requests.isEmpty());
    EXPECT_TRUE(prompt.messages.empty());
}

class UpdateCheckControllerTest : public ShellFixture
{
};

TEST_F(UpdateCheckControllerTest, OffByDefaultAndAskedOnceTurnedOn)
{
    // The address alone must not start a check; the separate "updateCheck" setting does.
    settings->setValue(QString::fromLatin1(UpdateCheck::ServerKey), QStringLiteral("https://127.0.0.1:9"));
    start();
    ASSERT_NE(controller->updateCheck(), nullptr);
    // Leaves time for a check that would start shortly after the controller is built.
    QTest::qWait(250);
    EXPECT_EQ(controller->updateCheck()->outcome(), UpdateCheck::Outcome::Idle);
    // The setting is changed between two controllers, so the second one is built with it already
    // on.
    stop();

    settings->setValue(QStringLiteral("updateCheck"), true);
    start();
    // The spy can only be attached once start() has returned, so this relies on `done` coming
    // later, from the event loop.
    QSignalSpy done(controller->updateCheck(), &UpdateCheck::done);
    EXPECT_TRUE(done.wait(10000));
    // Nothing listens on port 9: refused without a box.
    EXPECT_EQ(controller->updateCheck()->outcome(), UpdateCheck::Outcome::Refused);
    EXPECT_TRUE(prompt.messages.empty());
    // Gone with the last window, which aborts whatever is pending.
    controller->exita();
    EXPECT_EQ(controller->updateCheck(), nullptr);
}

} // namespace
} // namespace KXShellTest
