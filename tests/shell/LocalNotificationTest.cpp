#include "core/LogHelper.h"
#include "shell/DesktopLocalNotificationHelper.h"
#include "shell/WindowScope.h"

#include "support/Async.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class FakeNotifications : public DesktopNotificationService {
public:
    struct Shown {
        int id;
        QString title;
        QString body;
        Json payload;
    };
    bool initialized = true;
    int calls = 0;
    int failOn = -1;
    QList<Shown> shown;
    bool isInitialized() const override { return initialized; }
    QCoro::Task<> show(int id, QString title, QString body, QString payload) override
    {
        if (calls++ == failOn) {
            throw std::runtime_error("service gone");
        }
        shown.append({id, title, body, Json::parse(payload.toStdString())});
        co_return;
    }
};

OstrelApplication server(std::optional<qint64> enabled)
{
    OstrelApplication app;
    app.id = QStringLiteral("srv");
    app.name = QStringLiteral("Main server");
    app.enabledLocalNotifications = enabled;
    return app;
}

} // namespace

TEST(DesktopLocalNotificationHelper, ShowsEachNotificationAndLogsAFailureOfOne)
{
    FakeNotifications service;
    service.failOn = 1;
    DesktopLocalNotificationHelper helper(&service, [](QString) -> QCoro::Task<std::optional<OstrelApplication>> {
        co_return server(std::nullopt);
    });
    ProviderContainer container;
    WindowScope scope(container);
    WindowScope::setMain(&scope);
    LogHelper::init();
    const Json fields = Json::array({{{"name", "lblRepositoryID"}, {"value", "v1"}, {"type", "text"}}});
    runTask(helper.showLocalNotification({{"lblTitle", "lblType", "lblSub", fields},
                                          {"lblTitle", "lblType", "lblSub", std::nullopt},
                                          {"lblTitle", "lblType", "lblSub", std::nullopt}},
                                         QStringLiteral("srv")));
    WindowScope::setMain(nullptr);
    LogHelper::dispose();

    ASSERT_EQ(service.shown.size(), 2);
    EXPECT_NE(service.shown[0].id, service.shown[1].id);
    // Before the localisations exist the keys come back as they are.
    EXPECT_EQ(service.shown[0].title, QStringLiteral("NewNotificationForX"));
    EXPECT_EQ(service.shown[0].body, QStringLiteral("lblTitle - lblType/lblSub"));
    EXPECT_EQ(service.shown[0].payload["ostrelAppId"], "srv");
    EXPECT_EQ(service.shown[0].payload["fields"], fields);
    EXPECT_TRUE(service.shown[1].payload["fields"].is_null());
    QFile log(LogHelper::getLogFilePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("Failed to show local notification (app=srv, id="));
}

TEST(DesktopLocalNotificationHelper, AnUnsetChoiceShowsOnlyWhileTheMainWindowExists)
{
    struct Case {
        std::optional<qint64> enabled;
        bool mainWindow;
        int shown;
    };
    const Case cases[] = {{std::nullopt, true, 1}, {std::nullopt, false, 0}, {0, true, 0}, {1, false, 1}};
    for (const auto& c : cases) {
        FakeNotifications service;
        DesktopLocalNotificationHelper helper(&service, [&](QString) -> QCoro::Task<std::optional<OstrelApplication>> {
            co_return server(c.enabled);
        });
        ProviderContainer container;
        WindowScope scope(container);
        WindowScope::setMain(c.mainWindow ? &scope : nullptr);
        runTask(helper.showLocalNotification({{"t", "a", "b", std::nullopt}}, QStringLiteral("srv")));
        WindowScope::setMain(nullptr);
        EXPECT_EQ(service.shown.size(), c.shown);
    }
    FakeNotifications off;
    off.initialized = false;
    DesktopLocalNotificationHelper helper(&off, [](QString) -> QCoro::Task<std::optional<OstrelApplication>> {
        co_return server(1);
    });
    runTask(helper.showLocalNotification({{"t", "a", "b", std::nullopt}}, QStringLiteral("srv")));
    EXPECT_TRUE(off.shown.isEmpty());
}
