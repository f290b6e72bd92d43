#pragma once
// The HTTP adapter: GET and POST with headers, answering with status and body. Every request
// ends exactly once, on the UI thread: with the server's answer (any status), or with a failure
// (connection refused, DNS, TLS, ...) or a timeout after 10 s. Nothing waits forever.
//
// Outside services are reached only through this adapter; their base addresses come from
// AppSettings so tests can point them at a fake server on 127.0.0.1.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "utils/json_text.h"

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace qm::app {

struct HttpResponse {
    int status = 0;          // HTTP status; 0 when no answer came
    QByteArray body;
    QString error;           // empty when an answer came (whatever its status)
    bool timedOut = false;

    bool answered() const { return error.isEmpty(); }
    bool ok() const { return answered() && status == 200; }
    // The failure as one line for logs and messages ("timed out", "HTTP 500", ...).
    QString describe() const;
};

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;
using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpClient : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 10'000;

    explicit HttpClient(QObject* parent = nullptr);
    // The program's client.
    static HttpClient& instance();

    // `done` is called once; a receiver may be given so the call is dropped when it is gone.
    void get(const QUrl& url, const HttpHeaders& headers, HttpCallback done, QObject* receiver = nullptr);
    void post(const QUrl& url, const HttpHeaders& headers, const QByteArray& body, HttpCallback done,
              QObject* receiver = nullptr);

    // Tests: a shorter limit.
    void setTimeoutMs(int ms) { timeoutMs_ = ms; }
    int timeoutMs() const { return timeoutMs_; }
    // Requests started and not yet ended.
    int pending() const { return pending_; }

private:
    void track(QNetworkReply* reply, HttpCallback done, QObject* receiver);
    QNetworkRequest request(const QUrl& url, const HttpHeaders& headers) const;

    QNetworkAccessManager* nam_;
    int timeoutMs_ = kDefaultTimeoutMs;
    int pending_ = 0;
};

}  // namespace qm::app

namespace qm::app {

// A request the user waits for: shows the progress message ("Loading.....") while it runs, ends
// it when the request returns, and on a failure (no answer, timeout, or a status other than
// 200) shows `failureText` in red with the cause. `done` gets the response in every case.
void requestWithProgress(HttpClient& http, const QByteArray& method, const QUrl& url, const HttpHeaders& headers,
                         const QByteArray& body, const QString& failureText, HttpCallback done,
                         QObject* receiver = nullptr);

// A server's answer body as JSON; a discarded value when it is not JSON or is nested too deep to
// walk safely.
template <typename J = nlohmann::json>
J parseAnswer(const QByteArray& body) {
    try {
        return qm::parseJsonText<J>(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    } catch (const nlohmann::json::parse_error&) {
    } catch (const qm::JsonDepthError&) {
    }
    return J(nlohmann::json::value_t::discarded);
}

}  // namespace qm::app
