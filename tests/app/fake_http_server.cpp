/*
 * Serves fake routes over raw TCP sockets on the Qt event loop. The constructor listens on a
 * loopback port the system picks and hooks each new connection's readyRead and disconnected
 * signals. onReadyRead collects bytes per socket in buffers_ until the headers and the
 * Content-Length body are complete, records the request, then looks up routes_ by "METHOD path".
 * answer writes one response with Connection: close and disconnects. Nothing happens unless events
 * are processed, which is why waitFor and the tests pump the loop.
 */
#include "app/fake_http_server.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace qm::app::test {

FakeHttpServer::FakeHttpServer(QObject* parent) : QObject(parent), server_(new QTcpServer(this)) {
    // Port 0 lets the system choose a free port; port() and baseUrl() read it back afterwards.
    server_->listen(QHostAddress::LocalHost, 0);
    connect(server_, &QTcpServer::newConnection, this, [this] {
        // Drains every pending connection, since one signal may stand for several.
        while (QTcpSocket* s = server_->nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, this, [this, s] { onReadyRead(s); });
            connect(s, &QTcpSocket::disconnected, this, [this, s] {
                // Drops the socket's partial buffer so the hash keeps no key for a dead socket;
                // deleteLater defers deletion until control returns to the event loop.
                buffers_.remove(s);
                s->deleteLater();
            });
        }
    });
}

FakeHttpServer::~FakeHttpServer() { server_->close(); }

QString FakeHttpServer::baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

quint16 FakeHttpServer::port() const { return server_->serverPort(); }

void FakeHttpServer::route(const QByteArray& method, const QString& path, FakeRoute answer) {
    // A second route for the same method and path replaces the first, because QHash::insert
    // overwrites.
    routes_.insert(QString::fromLatin1(method) + " " + path, std::move(answer));
}

void FakeHttpServer::route(const QByteArray& method, const QString& path, int status, const QByteArray& body) {
    FakeRoute r;
    r.status = status;
    r.body = body;
    route(method, path, r);
}

void FakeHttpServer::withContentDefaults(const QString& version, const QString& ns) {
    route("GET", "/api/version", 200,
          QStringLiteral(R"({"data":{"id":1,"attributes":{"version":"%1"}}})").arg(version).toUtf8());
    // Lookup is by exact text, so the client must request this path exactly as spelled here.
    route("GET", "/api/notificaiton", 200,
          QStringLiteral(R"({"data":{"id":1,"attributes":{)"
                         R"("emergencyen":"Server maintenance tonight","historyen":"3.6: new characters",)"
                         R"("emergencycn":"今晚服务器维护","historycn":"3.6：新角色",)"
                         R"("emergencyjp":"今夜サーバーメンテナンス","historyjp":"3.6：新キャラクター"}}})")
              .toUtf8());
    // With the default ns this is /hit/test/windowscounter, matching the hitCounterNamespace that
    // AppTest sets.
    route("GET", "/hit/" + ns + "/windowscounter", 200, R"({"count":42})");
}

// Scans every recorded request, whatever its method or query.
int FakeHttpServer::count(const QString& path) const {
    int n = 0;
    for (const auto& r : requests_)
        if (r.path == path) ++n;
    return n;
}

// After the deadline it counts once more, so a request recorded during the last pump still counts.
bool FakeHttpServer::waitFor(const QString& path, int n, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (count(path) < n && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return count(path) >= n;
}

void FakeHttpServer::onReadyRead(QTcpSocket* socket) {
    QByteArray& buf = buffers_[socket];
    buf += socket->readAll();
    // Nothing is parsed until the blank line ending the headers has arrived; partial reads stay in
    // buf.
    const int headerEnd = buf.indexOf("\r\n\r\n");
    if (headerEnd < 0) return;

    RecordedRequest req;
    // Lines are split on LF only; trimmed() removes the CR left on each one.
    const QList<QByteArray> lines = buf.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    req.method = requestLine.value(0);
    const QString target = QString::fromUtf8(requestLine.value(1));
    // For "/a?x=1&y=2" the path is "/a" and the query "x=1&y=2"; with no '?' the query is empty.
    req.path = target.section('?', 0, 0);
    req.query = target.section('?', 1);
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const int colon = line.indexOf(':');
        // colon > 0 skips lines with no header name; a repeated header keeps its last value,
        // because QMap::insert replaces.
        if (colon > 0) req.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    // A missing or non-numeric Content-Length counts as 0.
    const int length = req.headers.value("content-length", "0").toInt();
    if (buf.size() < headerEnd + 4 + length) return;  // the body is still coming
    // With headerEnd 100 and Content-Length 5, the body starts at 104 and runs to 108, so buf had
    // to hold at least 109 bytes.
    req.body = buf.mid(headerEnd + 4, length);
    // The buffer is cleared whole, so any bytes after this body are discarded along with it.
    buf.clear();

    // Recorded before routing, so count() and waitFor also see 404s and requests that are never
    // answered.
    requests_.append(req);
    emit requestReceived(req.path);

    const auto it = routes_.constFind(QString::fromLatin1(req.method) + " " + req.path);
    FakeRoute route;
    if (it == routes_.constEnd()) {
        route.status = 404;
        route.body = R"({"error":"not found"})";
    } else {
        route = *it;
    }
    // A never route leaves the socket open without a reply, so the client has to time out.
    if (route.never) return;
    if (route.delayMs > 0) {
        // The socket is the timer's context, so the answer is not sent if the socket is destroyed
        // first; the route is captured by value.
        QTimer::singleShot(route.delayMs, socket, [this, socket, route] { answer(socket, route); });
    } else {
        answer(socket, route);
    }
}

void FakeHttpServer::answer(QTcpSocket* socket, const FakeRoute& route) {
    // The reason phrase is always "Fake"; Content-Length is the body's byte count.
    QByteArray out = "HTTP/1.1 " + QByteArray::number(route.status) + " Fake\r\n";
    out += "Content-Type: " + route.contentType + "\r\n";
    out += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += route.body;
    socket->write(out);
    // Disconnecting after each answer matches the Connection: close header, so every connection
    // carries one exchange.
    socket->disconnectFromHost();
}

}  // namespace qm::app::test
