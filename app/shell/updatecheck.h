#pragma once

#include "app/shell/applicationversion.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class UserPrompt;

// Asks the download server once for the newest version and, when it names a newer one than the
// running program, offers to open its download page. Off unless the user turned it on
// ("updateCheck", default false). Only HTTPS with the system's certificate checks, no redirects,
// at most MaxAnswerBytes of answer, and only an "https:" download page on the server's own host,
// which the box shows before anything is opened. Every failure is silent.
//
// Main thread only; the request runs in the network access manager.
class UpdateCheck : public QObject
{
    Q_OBJECT

  public:
    // The server, "https://host[:port]" ("updateCheck/server"); the path is fixed.
    static const char* const ServerKey;
    static const char* const DefaultServer;
    static const char* const Path; // "/update/update.php"
    static constexpr qint64 MaxAnswerBytes = 4096;

    enum class Outcome { Idle, Requested, Refused, NotNewer, Declined, Opened };

    // The prompt shows the offer and opens the page; it is not owned and outlives the check.
    UpdateCheck(UserPrompt& prompt, QString server);
    ~UpdateCheck() override;

    // Certificates trusted beside the system's (tests trust a throw-away one of their own).
    void addCaCertificates(const QList<QSslCertificate>& certificates);
    static bool isNewerVersion(const QString& text,
                               const ApplicationVersionParts& running = *ApplicationVersion::applicationVersionParts());
    static QString userAgent();
    Outcome outcome() const { return m_outcome; }

  public slots:
    void check();
    void dlFinished();

  signals:
    // Once the check has come to an end, whatever the outcome.
    void done();

  private:
    void finish(Outcome outcome);
    void limitAnswer();

    UserPrompt& m_prompt;
    QUrl m_server;
    std::unique_ptr<QNetworkAccessManager> m_manager;
    std::unique_ptr<QNetworkRequest> m_request;
    QNetworkReply* m_reply = nullptr;
    QList<QSslCertificate> m_extraCertificates;
    // What has come of the answer so far; never more than MaxAnswerBytes + 1.
    QByteArray m_answer;
    bool m_tooLarge = false;
    Outcome m_outcome = Outcome::Idle;
};
