#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for app tests, started by the test itself on a free port.
// Routes answer by method and path (query ignored); every request is recorded. A route can
// answer late or never (to drive timeouts). Unknown paths get 404.
//
//     FakeHttpServer server;                       // listens at once
//     server.route("GET", "/api/version", 200, R"({"data":{"attributes":{"version":"3.7"}}})");
//     qm::app::AppSettings s = qm::app::appSettings();
//     s.contentServer = server.baseUrl();
//
// withContentDefaults() adds the version, notice and hit-counter routes of the start-up.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

class QTcpServer;
class QTcpSocket;

namespace qm::app::test {

struct RecordedRequest {
    QByteArray method;
    QString path;   // without the query
    QString query;  // without the "?"
    QMap<QByteArray, QByteArray> headers;  // names lower-cased
    QByteArray body;
};

struct FakeRoute {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    int delayMs = 0;        // answer after this long
    bool never = false;     // keep the connection open without answering
};

class FakeHttpServer : public QObject {
    Q_OBJECT
public:
    explicit FakeHttpServer(QObject* parent = nullptr);
    ~FakeHttpServer() override;

    // "http://127.0.0.1:<port>"
    QString baseUrl() const;
    quint16 port() const;

    void route(const QByteArray& method, const QString& path, FakeRoute answer);
    void route(const QByteArray& method, const QString& path, int status, const QByteArray& body);
    // Version "3.7" (or the given text), notices in three languages, the hit counter of
    // namespace "test".
    void withContentDefaults(const QString& version = QStringLiteral("3.7"), const QString& ns = QStringLiteral("test"));

    const QList<RecordedRequest>& requests() const { return requests_; }
    // How many requests reached `path` (any method).
    int count(const QString& path) const;
    // Waits (running the event loop) until `path` was asked `n` times or `timeoutMs` passed.
    bool waitFor(const QString& path, int n = 1, int timeoutMs = 5000);

signals:
    void requestReceived(const QString& path);

private:
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const FakeRoute& route);

    QTcpServer* server_;
    QHash<QString, FakeRoute> routes_;  // key: "METHOD path"
    QHash<QTcpSocket*, QByteArray> buffers_;
    QList<RecordedRequest> requests_;
};

}  // namespace qm::app::test
