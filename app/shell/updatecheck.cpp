/*
 * Makes one HTTPS request for a two-line answer, a version and a download page, and offers the
 * page when the version is newer than the running one. check() sends the request, limitAnswer()
 * gathers the body as it arrives, and dlFinished() judges it and asks the user. Each way out goes
 * through finish(), which records the outcome and emits done(). The outcome never returns to Idle,
 * so one object serves for one check.
 */
#include "app/shell/updatecheck.h"

#include "app/showtree/userprompt.h"

#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QStringList>
#include <QSysInfo>

const char* const UpdateCheck::ServerKey = "updateCheck/server";
const char* const UpdateCheck::DefaultServer = "https://update.vantorel.net";
const char* const UpdateCheck::Path = "/update/update.php";

namespace {

// One line of the answer: the bytes up to and including the line feed, as Latin-1 up to the
// first zero byte, without its last character (the line feed).
QString answerLine(const QByteArray& data, int& position)
{
    const int end = data.indexOf('\n', position);
    QByteArray line = end < 0 ? data.mid(position) : data.mid(position, end - position + 1);
    position = end < 0 ? data.size() : end + 1;
    const int zero = line.indexOf('\0');
    if (zero >= 0)
        line.truncate(zero);
    QString text = QString::fromLatin1(line);
    text.chop(1);
    return text;
}

QString platformName()
{
    // Gives "linux_x64" for x86_64; another architecture keeps Qt's name, such as "linux_arm64".
    const QString arch = QSysInfo::buildCpuArchitecture();
    return QStringLiteral("linux_") + (arch == QLatin1String("x86_64") ? QStringLiteral("x64") : arch);
}

} // namespace

// Strict parsing turns a malformed server setting into an invalid URL, which check() then refuses
// instead of repairing it.
UpdateCheck::UpdateCheck(UserPrompt& prompt, QString server)
    : QObject(nullptr), m_prompt(prompt), m_server(server, QUrl::StrictMode),
      m_manager(std::make_unique<QNetworkAccessManager>()), m_request(std::make_unique<QNetworkRequest>(QUrl()))
{
}

UpdateCheck::~UpdateCheck()
{
    // The manager aborts a pending request and deletes its reply; a late answer is never shown.
    if (m_reply)
        disconnect(m_reply, nullptr, this, nullptr);
    // Reset by hand after the disconnect, so that the abort cannot call dlFinished() on an object
    // being destroyed.
    m_manager.reset();
}

void UpdateCheck::addCaCertificates(const QList<QSslCertificate>& certificates)
{
    // Has an effect only before check(), which copies the list into the request's TLS
    // configuration.
    m_extraCertificates += certificates;
}

QString UpdateCheck::userAgent()
{
    return QStringLiteral("Vantorel Atelier Edition (") + QString::fromUtf8(ApplicationVersion::applicationVersion()) +
           QStringLiteral(", ") + platformName() + QStringLiteral(", ") +
           QString::fromUtf8(ApplicationVersion::applicationBuildDate()) + QLatin1Char(')');
}

bool UpdateCheck::isNewerVersion(const QString& text, const ApplicationVersionParts& running)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    const uint32_t mine[4] = {running.major, running.minor, running.build, running.revision};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint value = parts[i].toUInt(&ok, 10);
        if (!ok)
            return false;
        if (value > mine[i])
            return true;
        if (value < mine[i])
            return false;
    }
    return false;
}

void UpdateCheck::check()
{
    if (m_outcome != Outcome::Idle)
        return;
    if (!m_server.isValid() || m_server.scheme() != QLatin1String("https") || m_server.host().isEmpty()) {
        qInfo("Vantorel: the update server \"%s\" is not an https address; no update check",
              qPrintable(m_server.toString()));
        finish(Outcome::Refused);
        return;
    }
    // Only scheme, host and port of the setting count: its path is replaced by the fixed one and
    // its query is dropped.
    QUrl url = m_server;
    url.setPath(QString::fromLatin1(Path));
    url.setQuery(QString());
    m_request->setUrl(url);
    m_request->setHeader(QNetworkRequest::UserAgentHeader, userAgent().toUtf8());
    // A redirect is not followed; it finishes with its own status, which is not 200, and
    // dlFinished() refuses it.
    m_request->setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!m_extraCertificates.isEmpty())
        ssl.addCaCertificates(m_extraCertificates);
    m_request->setSslConfiguration(ssl);
    m_outcome = Outcome::Requested;
    m_answer.clear();
    m_reply = m_manager->get(*m_request);
    connect(m_reply, &QNetworkReply::finished, this, &UpdateCheck::dlFinished);
    // The headers come before the body, so an announced length over the cap ends the request
    // early.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &UpdateCheck::limitAnswer);
    connect(m_reply, &QNetworkReply::readyRead, this, &UpdateCheck::limitAnswer);
}

// An answer longer than the cap is no answer of ours: stop reading at once. The answer is taken
// as it comes, so that a body without a length cannot pile up (a capped read buffer would stall
// the reply instead, and it would never finish).
void UpdateCheck::limitAnswer()
{
    if (!m_reply || m_tooLarge)
        return;
    // Without a length header this is 0, and the count of bytes received decides alone.
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    // One byte beyond the cap is allowed in, to tell a full answer from one too long: with 4000
    // bytes held, at most 97 more are read, and 4097 trips the test below.
    if (announced <= MaxAnswerBytes)
        m_answer += m_reply->read(MaxAnswerBytes + 1 - m_answer.size());
    if (announced > MaxAnswerBytes || m_answer.size() > MaxAnswerBytes) {
        // Set before abort(), which can emit finished() and run dlFinished() before it returns;
        // m_reply may be null afterwards.
        m_tooLarge = true;
        m_reply->abort();
    }
}

void UpdateCheck::dlFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    // Cleared first, so a repeated call returns at once. The reply is deleted later because this
    // slot runs from its own signal.
    m_reply = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_tooLarge || reply->error() != QNetworkReply::NoError || status != 200) {
        finish(Outcome::Refused);
        return;
    }
    m_answer += reply->read(MaxAnswerBytes + 1 - m_answer.size());
    const QByteArray data = std::move(m_answer);
    m_answer.clear();
    if (data.size() > MaxAnswerBytes) {
        finish(Outcome::Refused);
        return;
    }
    int position = 0;
    const QString version = answerLine(data, position);
    const QString page = answerLine(data, position);
    if (version.isEmpty() || page.isEmpty() || !isNewerVersion(version)) {
        finish(Outcome::NotNewer);
        return;
    }
    // Only a secure page of the server's own origin (host and port) is ever offered.
    const QUrl url(page, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") ||
        url.host().compare(m_server.host(), Qt::CaseInsensitive) != 0 || url.port(443) != m_server.port(443)) {
        qInfo("Vantorel: the update server named a download page off its own https origin; not offered");
        finish(Outcome::Refused);
        return;
    }
    const QString text = tr("Version %1 of Vantorel is available.\n You are currently using version %2, which is older.\n "
                            "Download & Install the newer version?")
                             .arg(version, QString::fromUtf8(ApplicationVersion::applicationVersion())) +
                         QStringLiteral("\n\n") + tr("Download page: %1").arg(url.toDisplayString());
    // "No" is the default button, so pressing Enter without reading opens nothing.
    const QMessageBox::StandardButton answer =
        m_prompt.question(nullptr, tr("Update Available"), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        finish(Outcome::Declined);
        return;
    }
    m_prompt.openUrl(url);
    finish(Outcome::Opened);
}

void UpdateCheck::finish(Outcome outcome)
{
    // Stored before the signal, so a slot on done() can already read outcome().
    m_outcome = outcome;
    emit done();
}
