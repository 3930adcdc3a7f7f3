#include "http/Http.h"

#include "core/AppUtils.h"
#include "core/LogHelper.h"
#include "support/Async.h"
#include "support/TempHome.h"

#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

QString readLog()
{
    QFile f(LogHelper::getLogFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// A local server that records what it received and answers with a chosen status.
class PostServer {
public:
    PostServer()
    {
        server.route("/<arg>", [this](const QString&, const QHttpServerRequest& request) {
            headers = request.headers();
            body = request.body();
            QHttpServerResponse response(QByteArray("answer with token abc123"), status);
            return response;
        });
        port = server.listen(QHostAddress::LocalHost, 0);
    }
    QString url(const char* path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path); }
    QByteArray header(const QByteArray& name) const
    {
        for (const auto& [k, v] : headers)
            if (k.compare(name, Qt::CaseInsensitive) == 0)
                return v;
        return {};
    }

    QHttpServer server;
    quint16 port = 0;
    QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

} // namespace

TEST(HttpPost, SendsThePlatformHeadersIntoTheCallersMapAndTheBodyAsUtf8)
{
    TempHome home;
    LogHelper::dispose();
    PostServer server;
    ASSERT_NE(server.port, 0);
    QMap<QString, QString> headers{{QStringLiteral("Content-Type"), QStringLiteral("application/x-www-form-urlencoded")},
                                   {QStringLiteral("varnex-platform"), QStringLiteral("7")}};
    const Http::Response response =
        runTask(Http::post(server.url("/auth"), headers, QStringLiteral("username=J%C3%B6rg&note=Zoë")));
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.bodyText(), QStringLiteral("answer with token abc123"));
    ASSERT_TRUE(response.request.has_value());
    EXPECT_EQ(response.request->method, QStringLiteral("POST"));
    EXPECT_EQ(headers.value(QStringLiteral("varnex-platform")), QStringLiteral("10"));
    EXPECT_EQ(headers.value(QStringLiteral("varnex-platform-version")), runTask(AppUtils::getApplicationVersion()));
    EXPECT_EQ(server.header("varnex-platform"), "10");
    EXPECT_EQ(server.header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(server.body, QStringLiteral("username=J%C3%B6rg&note=Zoë").toUtf8());
    EXPECT_FALSE(readLog().contains(QStringLiteral("handleHttp")));
    LogHelper::dispose();
}

TEST(HttpPost, FailedStatusesAreLoggedWithoutBodies)
{
    struct Case {
        QHttpServerResponse::StatusCode status;
        bool logged;
    };
    const Case cases[] = {
        {QHttpServerResponse::StatusCode::Ok, false},
        {QHttpServerResponse::StatusCode::Unauthorized, false},
        {QHttpServerResponse::StatusCode::NotFound, true},
        {QHttpServerResponse::StatusCode::PreconditionFailed, true},
        {QHttpServerResponse::StatusCode::InternalServerError, true},
    };
    for (const auto& c : cases) {
        TempHome home;
        LogHelper::dispose();
        PostServer server;
        server.status = c.status;
        QMap<QString, QString> headers;
        const Http::Response response = runTask(Http::post(server.url("/send"), headers, QStringLiteral("secret")));
        EXPECT_EQ(response.statusCode, int(c.status));
        const QString log = readLog();
        EXPECT_EQ(log.contains(QStringLiteral("Error handleHttpResponse(). Code: %1").arg(int(c.status))), c.logged)
            << int(c.status);
        EXPECT_FALSE(log.contains(QStringLiteral("abc123")));
        EXPECT_FALSE(log.contains(QStringLiteral("secret")));
        LogHelper::dispose();
    }
}

TEST(HttpPost, UnreachableHostGivesAnEmpty500AndTwoLogLines)
{
    TempHome home;
    LogHelper::dispose();
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    QMap<QString, QString> headers;
    const Http::Response response =
        runTask(Http::post(QStringLiteral("http://127.0.0.1:%1/x").arg(port), headers, QString()));
    EXPECT_EQ(response.statusCode, 500);
    EXPECT_TRUE(response.body.isEmpty());
    EXPECT_TRUE(response.headers.isEmpty());
    EXPECT_FALSE(response.request.has_value());
    const QString log = readLog();
    EXPECT_EQ(log.count(QStringLiteral("Error handleHttpRequest(). ")), 1);
    EXPECT_EQ(log.count(QStringLiteral("Error handleHttpResponse(). Code: 500")), 1);
    LogHelper::dispose();
}

TEST(HttpPost, AnUnparsableUrlFailsBeforeSending)
{
    QMap<QString, QString> headers;
    EXPECT_THROW(runTask(Http::post(QStringLiteral("not a url"), headers, QString())), std::invalid_argument);
    EXPECT_THROW(runTask(Http::post(QStringLiteral("http://exa mple.com/"), headers, QString())),
                 std::invalid_argument);
}
