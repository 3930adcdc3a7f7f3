#include "fakes/FakeServer.h"
#include "http/HttpClient.h"
#include "support/Async.h"

#include <gtest/gtest.h>

#include <QTimer>

namespace {

// Records which step saw what, to check the chain's order and phases.
class RecordingInterceptor : public HttpInterceptor {
public:
    explicit RecordingInterceptor(QString name, QStringList* log) : m_name(std::move(name)), m_log(log) {}
    QCoro::Task<InterceptorStep> onRequest(HttpRequest&) override
    {
        m_log->append(m_name + ":request");
        co_return InterceptorStep::next();
    }
    QCoro::Task<InterceptorStep> onResponse(HttpResponse& r) override
    {
        m_log->append(m_name + ":response " + QString::number(r.status.value_or(0)));
        co_return InterceptorStep::next();
    }
    QCoro::Task<InterceptorStep> onError(HttpRequestError& e) override
    {
        m_log->append(m_name + ":error " + httpErrorKindName(e.kind()));
        co_return InterceptorStep::next();
    }

private:
    QString m_name;
    QStringList* m_log;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }
    std::shared_ptr<HttpClient> client(StatusRule rule = &HttpClient::accept2xxOr401, int receiveMs = 5000)
    {
        return HttpClient::create({server.baseUrl() + "/api", 5000, receiveMs, true, rule});
    }
    FakeServer server;
};

TEST_F(HttpClientTest, AcceptedStatusesReachResponseStepsOthersReachErrorSteps)
{
    struct Case {
        int status;
        bool accepted;
    };
    const QList<Case> cases = {{200, true}, {204, true}, {299, true}, {401, true}, {199, false},
                               {300, false}, {403, false}, {409, false}, {412, false}, {500, false}};
    for (const auto& c : cases) {
        server.setOverride("GET", "/api/status", FakeOverride::answer(c.status, QByteArray("{}")));
        QStringList log;
        auto http = client();
        http->addInterceptor(std::make_shared<RecordingInterceptor>("a", &log));
        http->addInterceptor(std::make_shared<RecordingInterceptor>("b", &log));
        HttpRequest request;
        request.url = "/status";
        HttpOutcome outcome = runTask(http->send(request));
        SCOPED_TRACE(c.status);
        if (c.status == 199) {
            // 1xx is not a final answer on the wire; the client sees no usable status.
            EXPECT_FALSE(outcome.ok());
            continue;
        }
        EXPECT_EQ(outcome.ok(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(log, (QStringList{"a:request", "b:request", QStringLiteral("a:response %1").arg(c.status),
                                        QStringLiteral("b:response %1").arg(c.status)}));
        } else {
            EXPECT_EQ(outcome.error->kind(), HttpErrorKind::BadResponse);
            ASSERT_TRUE(outcome.error->response());
            EXPECT_EQ(outcome.error->response()->status, c.status);
            EXPECT_EQ(log, (QStringList{"a:request", "b:request", "a:error badResponse", "b:error badResponse"}));
        }
    }
}

TEST_F(HttpClientTest, MethodsBodiesAndHeadersReachTheServer)
{
    auto http = client(&HttpClient::acceptAll);
    struct Case {
        QByteArray method;
        QByteArray body;
    };
    for (const auto& c : QList<Case>{{"DELETE", "{\"ids\":[1,2]}"}, {"PATCH", "{\"name\":\"x\"}"}, {"PUT", "[]"}, {"POST", "{}"}}) {
        HttpRequest request;
        request.method = c.method;
        request.url = "/things/7";
        request.body = c.body;
        request.headers.set("Content-Type", "application/json");
        request.headers.set("X-Custom", "yes");
        runTask(http->send(request));
        const JournalEntry& seen = server.journal().last();
        EXPECT_EQ(seen.method, QString::fromLatin1(c.method));
        EXPECT_EQ(seen.path, "/api/things/7");
        EXPECT_EQ(seen.body, c.body);
        EXPECT_EQ(seen.header("x-custom"), QString("yes"));
    }

    HttpRequest head;
    head.method = "HEAD";
    head.url = server.baseUrl() + "/"; // an absolute address ignores the base
    HttpOutcome outcome = runTask(http->send(head));
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.response->status, 200);
    EXPECT_EQ(server.journal().last().method, "HEAD");
    EXPECT_EQ(server.journal().last().path, "/");
}

TEST_F(HttpClientTest, MultipartSendsFieldsInOrderAndTheFilePart)
{
    auto http = client(&HttpClient::acceptAll);
    HttpRequest request;
    request.method = "POST";
    request.url = "/upload";
    request.multipart = QList<MultipartField>{{"first", "1", {}, {}}, {"second", "2", {}, {}},
                                              {"Attachment", QByteArray("\x00\x01\x02", 3), "notes.bin", {}}};
    runTask(http->send(request));
    const JournalEntry& seen = server.journal().last();
    EXPECT_TRUE(seen.header("content-type")->startsWith("multipart/form-data; boundary="));
    const QByteArray body = seen.body;
    const auto first = body.indexOf("name=\"first\"");
    const auto second = body.indexOf("name=\"second\"");
    const auto file = body.indexOf("name=\"Attachment\"; filename=\"notes.bin\"");
    EXPECT_GE(first, 0);
    EXPECT_GT(second, first);
    EXPECT_GT(file, second);
    EXPECT_TRUE(body.contains(QByteArray("\x00\x01\x02", 3)));
}

TEST_F(HttpClientTest, TransportFailuresAreNotDressedUpAsStatuses)
{
    // A dropped connection: no status, a connection error.
    server.setOverride("GET", "/api/drop", FakeOverride::drop());
    auto http = client();
    HttpRequest request;
    request.url = "/drop";
    HttpOutcome dropped = runTask(http->send(request));
    ASSERT_FALSE(dropped.ok());
    EXPECT_EQ(dropped.error->kind(), HttpErrorKind::ConnectionError);
    EXPECT_FALSE(dropped.error->response());

    // Nobody listening.
    auto nowhere = HttpClient::create({"http://127.0.0.1:1/api", 5000, 5000, true, &HttpClient::accept2xx});
    HttpOutcome refused = runTask(nowhere->send(request));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error->kind(), HttpErrorKind::ConnectionError);
}

TEST_F(HttpClientTest, ReceiveTimeoutEndsASlowAnswer)
{
    server.setOverride("GET", "/api/public-instance-information", FakeOverride::delay(1500));
    auto http = client(&HttpClient::accept2xxOr401, 200);
    HttpRequest request;
    request.url = "/public-instance-information";
    HttpOutcome outcome = runTask(http->send(request));
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error->kind(), HttpErrorKind::ReceiveTimeout);

    // A per-request limit overrides the client's.
    request.receiveTimeoutMs = 3000;
    server.setOverride("GET", "/api/public-instance-information", FakeOverride::delay(100));
    HttpOutcome second = runTask(http->send(request));
    EXPECT_TRUE(second.ok()) << second.error->toString().toStdString();
}

TEST_F(HttpClientTest, CancelTokenAbortsWithTheCancellationKind)
{
    server.setOverride("GET", "/api/slow", FakeOverride::delay(2000));
    auto http = client();
    HttpRequest request;
    request.url = "/slow";
    request.cancelToken = std::make_shared<HttpCancelToken>();
    QTimer::singleShot(50, request.cancelToken.get(), &HttpCancelToken::cancel);
    HttpOutcome outcome = runTask(http->send(request));
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error->kind(), HttpErrorKind::Cancel);
}

TEST_F(HttpClientTest, RequestErrorTextCarriesNoQueryNorBody)
{
    server.setOverride("POST", "/api/secret", FakeOverride::answer(500, QByteArray("{\"password\":\"hunter2\"}")));
    auto http = client();
    HttpRequest request;
    request.method = "POST";
    request.url = "/secret?code=abc123";
    request.body = "{\"password\":\"hunter2\"}";
    HttpOutcome outcome = runTask(http->send(request));
    ASSERT_FALSE(outcome.ok());
    const QString text = outcome.error->toString();
    EXPECT_TRUE(text.contains("status 500"));
    EXPECT_FALSE(text.contains("hunter2"));
    EXPECT_FALSE(text.contains("abc123"));
}

} // namespace
