#include "platform/http_client.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace qm::app {

QString HttpResponse::describe() const {
    if (timedOut) return QStringLiteral("timed out");
    if (!answered()) return error;
    return QStringLiteral("HTTP %1").arg(status);
}

HttpClient::HttpClient(QObject* parent) : QObject(parent), nam_(new QNetworkAccessManager(this)) {
    // Redirects are followed within the same scheme; anything else ends the request.
    nam_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

HttpClient& HttpClient::instance() {
    static HttpClient* c = new HttpClient();  // lives as long as the program
    return *c;
}

QNetworkRequest HttpClient::request(const QUrl& url, const HttpHeaders& headers) const {
    QNetworkRequest req(url);
    for (const auto& [name, value] : headers) req.setRawHeader(name, value);
    // A stalled transfer ends as well as one that never started.
    req.setTransferTimeout(timeoutMs_);
    return req;
}

void HttpClient::get(const QUrl& url, const HttpHeaders& headers, HttpCallback done, QObject* receiver) {
    track(nam_->get(request(url, headers)), std::move(done), receiver);
}

void HttpClient::post(const QUrl& url, const HttpHeaders& headers, const QByteArray& body, HttpCallback done,
                      QObject* receiver) {
    QNetworkRequest req = request(url, headers);
    if (!req.hasRawHeader("Content-Type")) req.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    track(nam_->post(req, body), std::move(done), receiver);
}

void HttpClient::track(QNetworkReply* reply, HttpCallback done, QObject* receiver) {
    ++pending_;
    // The whole request has one deadline, also when a server trickles bytes.
    auto* deadline = new QTimer(reply);
    deadline->setSingleShot(true);
    auto timedOut = std::make_shared<bool>(false);
    connect(deadline, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    deadline->start(timeoutMs_);

    const bool hasReceiver = receiver != nullptr;
    QPointer<QObject> guard(receiver);
    connect(reply, &QNetworkReply::finished, this, [this, reply, done = std::move(done), timedOut, hasReceiver, guard] {
        --pending_;
        HttpResponse r;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->isOpen()) r.body = reply->readAll();
        const auto err = reply->error();
        r.timedOut = *timedOut || err == QNetworkReply::OperationCanceledError || err == QNetworkReply::TimeoutError;
        if (r.timedOut) {
            r.error = QStringLiteral("timed out");
            r.status = 0;
        } else if (r.status == 0 && err != QNetworkReply::NoError) {
            // No HTTP answer at all (refused, unreachable, TLS). An answer with an error status
            // is still an answer: the caller looks at the status.
            r.error = reply->errorString();
        }
        reply->deleteLater();
        if (hasReceiver && !guard) return;
        if (done) done(r);
    });
}

}  // namespace qm::app

#include "platform/bottom_messages.h"

namespace qm::app {

void requestWithProgress(HttpClient& http, const QByteArray& method, const QUrl& url, const HttpHeaders& headers,
                         const QByteArray& body, const QString& failureText, HttpCallback done, QObject* receiver) {
    const int progress = messages().showProgress();
    // The message ends even when the receiver is gone by then; only `done` is dropped.
    const bool hasReceiver = receiver != nullptr;
    QPointer<QObject> guard(receiver);
    auto finish = [progress, failureText, done = std::move(done), hasReceiver, guard](const HttpResponse& r) {
        messages().hideProgress(progress);
        if (!r.ok()) messages().showError(failureText, "(" + r.describe() + ")");
        if (done && (!hasReceiver || guard)) done(r);
    };
    if (method == "POST")
        http.post(url, headers, body, std::move(finish));
    else
        http.get(url, headers, std::move(finish));
}

}  // namespace qm::app
