// The HTTP adapter against the fake server, requests with a progress message, and the bottom
// messages.
#include <QToolButton>
#include <QWidget>

#include "app/app_test_support.h"
#include "app/fake_http_server.h"
#include "platform/http_client.h"
#include "utils/palette.h"

namespace qm::app::test {
namespace {

// Each test gets a fresh fake server and client. url() appends a path to the server's base URL.
class HttpTest : public AppTest {
protected:
    FakeHttpServer server;
    HttpClient http;
    QUrl url(const QString& path) const { return QUrl(server.baseUrl() + path); }

    // Sends one request and waits for its single answer.
    HttpResponse send(const QByteArray& method, const QString& path, const HttpHeaders& headers = {},
                      const QByteArray& body = {}) {
        int calls = 0;
        HttpResponse out;
        auto done = [&](const HttpResponse& r) {
            ++calls;
            out = r;
        };
        // Only "POST" takes the post branch; every other method is sent with get.
        if (method == "POST")
            http.post(url(path), headers, body, done);
        else
            http.get(url(path), headers, done);
        // EXPECT rather than ASSERT, so that after a timeout the call-count check still runs and a
        // default response is returned.
        EXPECT_TRUE(waitUntil([&] { return calls > 0; }, 8000));
        // Runs the loop for another 50 ms after the first callback, so a second call would show up
        // in calls.
        pump(50);
        EXPECT_EQ(calls, 1) << "the callback must run exactly once";
        return out;
    }
};

TEST_F(HttpTest, GetAndPostCarryHeadersAndBodyAndReturnStatusAndBody) {
    server.route("GET", "/api/version", 200, R"({"v":1})");
    server.route("POST", "/api/dbuilds/", 201, R"({"id":"7"})");
    const HttpResponse got = send("GET", "/api/version", {{"user-agent", "Quillmark3.6windows"}});
    EXPECT_TRUE(got.ok());
    EXPECT_EQ(got.body, R"({"v":1})");
    const HttpResponse posted = send("POST", "/api/dbuilds/", {{"Authorization", "Bearer t0k"}}, R"({"a":1})");
    // A 201 counts as answered; the next test shows that a 500 is answered too but not ok().
    EXPECT_TRUE(posted.answered());
    EXPECT_EQ(posted.status, 201);
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].headers.value("user-agent"), "Quillmark3.6windows");
    // The header was sent as "Authorization" and is looked up in lower case. HTTP header names do
    // not depend on case.
    EXPECT_EQ(server.requests()[1].headers.value("authorization"), "Bearer t0k");
    EXPECT_EQ(server.requests()[1].body, R"({"a":1})");
}

TEST_F(HttpTest, ErrorStatusIsAnAnswerAndNoServerIsAFailure) {
    server.route("GET", "/broken", 500, "oops");
    const HttpResponse broken = send("GET", "/broken");
    EXPECT_TRUE(broken.answered());
    EXPECT_FALSE(broken.ok());
    EXPECT_EQ(broken.describe(), "HTTP 500");

    int calls = 0;
    HttpResponse refused;
    // The callback still runs once when nothing listens, with status 0 and answered() false.
    http.get(QUrl("http://127.0.0.1:9/nothing"), {}, [&](const HttpResponse& r) { ++calls, refused = r; });
    ASSERT_TRUE(waitUntil([&] { return calls > 0; }));
    EXPECT_FALSE(refused.answered());
    EXPECT_EQ(refused.status, 0);
}

// One route never answers and the other answers after 900 ms. With a 300 ms timeout, both requests
// end as timed out.
TEST_F(HttpTest, AServerThatNeverAnswersTimesOut) {
    FakeRoute silent;
    silent.never = true;
    server.route("GET", "/silent", silent);
    FakeRoute slow;
    slow.body = "late";
    slow.delayMs = 900;
    server.route("GET", "/slow", slow);
    http.setTimeoutMs(300);
    const HttpResponse r = send("GET", "/silent");
    EXPECT_TRUE(r.timedOut);
    EXPECT_FALSE(r.answered());
    EXPECT_TRUE(send("GET", "/slow").timedOut);
    // Once they have timed out, neither request is left pending.
    EXPECT_EQ(http.pending(), 0);
    EXPECT_EQ(HttpClient::kDefaultTimeoutMs, 10'000);
}

// The route waits 100 ms, so the receiver is already deleted when the answer comes. The request
// still finishes, since pending reaches 0, but the callback is dropped.
TEST_F(HttpTest, ACallbackIsDroppedWhenItsReceiverIsGone) {
    FakeRoute slow;
    slow.delayMs = 100;
    server.route("GET", "/slow", slow);
    bool called = false;
    auto* receiver = new QObject;
    http.get(url("/slow"), {}, [&](const HttpResponse&) { called = true; }, receiver);
    delete receiver;
    ASSERT_TRUE(waitUntil([&] { return http.pending() == 0; }));
    EXPECT_FALSE(called);
}

TEST_F(HttpTest, ProgressMessageEndsWhenTheRequestReturnsAndFailuresTurnRed) {
    QWidget window;
    window.resize(800, 600);
    messages().attach(&window);
    server.route("GET", "/ok", 200, "{}");
    FakeRoute silent;
    silent.never = true;
    server.route("GET", "/silent", silent);
    http.setTimeoutMs(300);

    struct Case {
        const char* path;
        MessageKind after;
    };
    // No route is set for /missing. The test expects it to end in an error, just like the timeout
    // on /silent, while /ok removes the progress message.
    for (const Case& c : {Case{"/ok", MessageKind::none}, Case{"/missing", MessageKind::error},
                          Case{"/silent", MessageKind::error}}) {
        // Clears the previous case's error, so the progress check below sees only this request.
        messages().hideCurrent();
        int calls = 0;
        // "Upload failed" is the text that an error message starts with when this request fails.
        requestWithProgress(http, "GET", url(c.path), {}, {}, "Upload failed", [&](const HttpResponse&) { ++calls; });
        // The progress message appears as soon as the request is made, before any answer comes
        // back.
        EXPECT_EQ(messages().currentKind(), MessageKind::progress) << c.path;
        EXPECT_EQ(messages().currentText(), "Loading.....");
        ASSERT_TRUE(waitUntil([&] { return calls == 1; }, 8000)) << c.path;
        EXPECT_EQ(messages().currentKind(), c.after) << c.path;
        if (c.after == MessageKind::error) {
            EXPECT_TRUE(messages().currentText().startsWith("Upload failed")) << c.path;
            EXPECT_EQ(messages().currentColor(), QColor::fromRgba(qm::palette::red.primary()));
        }
    }
}

using BottomMessagesTest = AppTest;

TEST_F(BottomMessagesTest, KindsHaveTheirColoursAndDurationsAndTheCrossHidesThem) {
    QWidget window;
    window.resize(800, 600);
    messages().attach(&window);
    // Theme 5 is set before the messages are shown; it is reset to 0 at the end so later tests
    // start from the default theme.
    ThemeSwitcher::instance().setTheme(5);

    struct Case {
        std::function<int()> show;
        MessageKind kind;
        QColor color;
        int duration;
    };
    const Case cases[] = {
        {[] { return messages().showError("Failed"); }, MessageKind::error, QColor(0xF4, 0x43, 0x36),
         BottomMessages::kOneDayMs},
        {[] { return messages().showProgress(); }, MessageKind::progress, QColor(0x21, 0x96, 0xF3),
         BottomMessages::kOneDayMs},
        {[] { return messages().showConfirmation("Saved"); }, MessageKind::confirmation, QColor(0x21, 0x96, 0xF3),
         10'000},
        {[] { return messages().showMode("Unreleased Content Mode Activated"); }, MessageKind::mode,
         QColor(0xF4, 0x43, 0x36), BottomMessages::kOneDayMs},
    };
    for (const Case& c : cases) {
        c.show();
        EXPECT_EQ(messages().currentKind(), c.kind);
        EXPECT_EQ(messages().currentColor(), c.color);
        EXPECT_EQ(messages().currentDurationMs(), c.duration);
        ASSERT_NE(messages().bar(), nullptr);
        // QRect::bottom() is top + height - 1, so this puts the bar against the bottom edge of the
        // window.
        EXPECT_EQ(messages().bar()->geometry().bottom(), window.height() - 1);
    }
    // Takes the first QToolButton found under the bar as its close cross.
    auto* cross = messages().bar()->findChild<QToolButton*>();
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->text(), "×");
    cross->click();
    EXPECT_EQ(messages().currentKind(), MessageKind::none);
    ThemeSwitcher::instance().setTheme(0);
}

TEST_F(BottomMessagesTest, AProgressEndOnlyHidesItsOwnMessageAndTextsFollowTheLanguage) {
    QWidget window;
    messages().attach(&window);
    // showProgress returns an id; hideProgress with that id must not remove the error shown after
    // it.
    const int progress = messages().showProgress();
    messages().showError("Unreleased Content Mode Activated");
    messages().hideProgress(progress);
    EXPECT_EQ(messages().currentKind(), MessageKind::error);  // someone else's message stays
    // The message was shown in English. Changing the language afterwards must re-translate the
    // message already on screen.
    Localization::instance().setLanguage("zh");
    EXPECT_EQ(messages().currentText(), "未公开内容模式已开启");
    Localization::instance().setLanguage("en");
}

}  // namespace
}  // namespace qm::app::test
