#include "StoreTestHome.h"

#include "core/FlushbarHelper.h"
#include "core/MethodChannel.h"
#include "core/SecureValueStore.h"
#include "stores/NativeService.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

class MemoryStore : public SecureValueStore {
public:
    explicit MemoryStore(QMap<QString, QString>* backing) : items(backing) {}
    QMap<QString, QString>* items;
    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        if (items->contains(key)) {
            co_return items->value(key);
        }
        co_return std::nullopt;
    }
    QCoro::Task<> write(QString key, std::optional<QString> value) override
    {
        if (value) {
            items->insert(key, *value);
        }
        co_return;
    }
    QCoro::Task<bool> remove(QString key) override { co_return items->remove(key) > 0; }
    QCoro::Task<bool> containsKey(QString key) override { co_return items->contains(key); }
};

class RecordingBars : public FlushbarHelper::Presenter {
public:
    QStringList messages;
    QList<int> durations;
    void showFlushbar(const QString& message, const QColor&, const FlushbarOptions& options) override
    {
        messages << message;
        durations << options.durationMs.value_or(-1); // -1: the presenter's own default
    }
    QColor successColor() const override { return Qt::green; }
    QColor errorColor() const override { return Qt::red; }
};

struct NativeServiceFixture : ::testing::Test {
    StoreTestHome home;
    MethodChannelHub hub;
    RecordingBars bars;
    QMap<QString, QString> secrets;

    void SetUp() override
    {
        NativeService::setChannels(&hub);
        FlushbarHelper::setPresenter(&bars);
        NativeService::setSecureStorageFactory([this] { return std::make_unique<MemoryStore>(&secrets); });
    }
    void TearDown() override
    {
        NativeService::setChannels(nullptr);
        FlushbarHelper::setPresenter(nullptr);
        NativeService::setSecureStorageFactory({});
    }
    void answerExport(std::function<Json()> answer)
    {
        hub.channel(NativeService::kCredentialsExchangeChannel)
            .setHostHandler([answer](const QString&, const Json&) -> QCoro::Task<Json> { co_return answer(); });
    }
};

TEST_F(NativeServiceFixture, WithoutHandlersTheCallsTakeTheirFailurePaths)
{
    EXPECT_NO_THROW(runTask(NativeService::signalNativeReady()));
    EXPECT_FALSE(runTask(NativeService::ExportCredentials(Json{{"items", Json::array()}})));
    ASSERT_EQ(bars.messages.size(), 1);
    EXPECT_TRUE(bars.messages[0].startsWith(QStringLiteral("Credential export failed with unexpected error: ")));
    EXPECT_EQ(bars.durations[0], 6000);
    EXPECT_TRUE(home.log().contains(QStringLiteral("Credential export failed with unexpected error: ")));
    EXPECT_THROW(runTask(NativeService::OpenAppPermissions()), MethodChannelError);
}

TEST_F(NativeServiceFixture, ExportAnswersAndNativeErrors)
{
    struct Case {
        const char* name;
        std::function<Json()> answer;
        bool result;
        QString bar; // empty: no bar
    };
    const Case cases[] = {
        {"true", [] { return Json(true); }, true, QString()},
        {"not a boolean", [] { return Json("yes"); }, false, QString()},
        {"export error", [] () -> Json { throw MethodChannelError(QStringLiteral("EXPORT_ERROR"), QStringLiteral("m")); },
         false, QString()},
        {"no valid credentials",
         [] () -> Json { throw MethodChannelError(QStringLiteral("NO_VALID_CREDENTIALS"), QStringLiteral("m")); }, false,
         QStringLiteral("Unable to export. None of the selected credentials are valid.")},
        {"other code", [] () -> Json { throw MethodChannelError(QStringLiteral("X"), QStringLiteral("disk")); }, false,
         QStringLiteral("Credential export failed: disk")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bars.messages.clear();
        answerExport(c.answer);
        EXPECT_EQ(runTask(NativeService::ExportCredentials(Json::object())), c.result);
        EXPECT_EQ(bars.messages, c.bar.isEmpty() ? QStringList() : QStringList{c.bar});
    }
    EXPECT_TRUE(home.log().contains(QStringLiteral("Credential export failed: X - disk")));
}

TEST_F(NativeServiceFixture, PermissionListenerAndDeviceKey)
{
    int notified = 0;
    runTask(NativeService::registerPermissionListener([&]() -> QCoro::Task<> {
        ++notified;
        co_return;
    }));
    auto& settings = hub.channel(NativeService::kSettingsChannel);
    EXPECT_EQ(runTask(settings.invokeOnModule(QStringLiteral("notifyPermissionChange"))), Json());
    EXPECT_EQ(runTask(settings.invokeOnModule(QStringLiteral("other"))), Json());
    EXPECT_EQ(notified, 1);

    EXPECT_FALSE(runTask(NativeService::getKeyInSecureStorage()).has_value());
    runTask(NativeService::storeKeyInSecureStorage(QStringLiteral("a2V5")));
    EXPECT_EQ(secrets.value(QStringLiteral("deviceKey")), QStringLiteral("a2V5"));
    EXPECT_EQ(runTask(NativeService::getKeyInSecureStorage()), std::optional<QString>(QStringLiteral("a2V5")));
}

} // namespace
