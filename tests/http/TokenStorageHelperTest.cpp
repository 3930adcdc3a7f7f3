#include "core/Clock.h"
#include "http/TokenStorageHelper.h"

#include "support/Async.h"
#include "support/LogFile.h"
#include "support/TempHome.h"
#include "core/Json.h"

#include <QMap>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A secure storage in memory; it can be told to refuse writes.
class MemoryStore : public SecureValueStore {
public:
    QMap<QString, QString>* items;
    bool failWrites = false;
    explicit MemoryStore(QMap<QString, QString>* backing) : items(backing) {}
    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        if (items->contains(key)) {
            co_return items->value(key);
        }
        co_return std::nullopt;
    }
    QCoro::Task<> write(QString key, std::optional<QString> value) override
    {
        if (failWrites) {
            throw std::runtime_error("disk full");
        }
        if (value) {
            items->insert(key, *value);
        }
        co_return;
    }
    QCoro::Task<bool> remove(QString key) override
    {
        items->remove(key);
        co_return true;
    }
    QCoro::Task<bool> containsKey(QString key) override { co_return items->contains(key); }
};

QString jwt(const QByteArray& payloadJson)
{
    const auto b64 = [](const QByteArray& b) {
        return QString::fromLatin1(b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    return b64("{\"alg\":\"none\"}") + '.' + b64(payloadJson) + '.' + QStringLiteral("sig");
}

class TokenStorage : public ::testing::Test {
protected:
    void SetUp() override
    {
        LogHelper::dispose();
        Clock::setInstance(&clock);
    }
    void TearDown() override
    {
        Clock::setInstance(nullptr);
        LogHelper::dispose();
    }
    TempHome home;
    ManualClock clock{1'700'000'000'000};
    QMap<QString, QString> items;
};

} // namespace

TEST_F(TokenStorage, RecordsRoundTripUnderTheirKeys)
{
    TokenStorageHelper helper(std::make_unique<MemoryStore>(&items));
    Json record = Json::object();
    record["accessToken"] = "a";
    record["refreshToken"] = "r";
    record["companyKey"] = "k";
    runTask(helper.saveTokens(QStringLiteral("quenduvar_account.9"), record));
    EXPECT_EQ(runTask(helper.getTokens(QStringLiteral("quenduvar_account.9"))), record);

    runTask(helper.savePreAuthTokens(QStringLiteral("7"), record));
    EXPECT_TRUE(items.contains(QStringLiteral("ostrel-preauth-7")));
    EXPECT_EQ(runTask(helper.getPreAuthTokens(QStringLiteral("7"))), record);
    runTask(helper.deletePreAuthTokens(QStringLiteral("7")));
    EXPECT_FALSE(runTask(helper.getPreAuthTokens(QStringLiteral("7"))).has_value());

    runTask(helper.deleteTokens(QStringLiteral("quenduvar_account.9")));
    EXPECT_FALSE(runTask(helper.getTokens(QStringLiteral("quenduvar_account.9"))).has_value());
}

TEST_F(TokenStorage, ARecordThatIsNoObjectReadsAsNothingAndIsLogged)
{
    items.insert(QStringLiteral("src"), QStringLiteral("[]"));
    items.insert(QStringLiteral("quenduvar_account.1"), QStringLiteral("\"text\""));
    TokenStorageHelper helper(std::make_unique<MemoryStore>(&items));
    EXPECT_FALSE(runTask(helper.getTokens(QStringLiteral("src"))).has_value());
    EXPECT_FALSE(runTask(helper.getTokens(QStringLiteral("quenduvar_account.1"))).has_value());
    const QString log = readLogFile();
    EXPECT_TRUE(log.contains(QStringLiteral("TokenStorageHelper.getTokens - Error reading tokens for src: ")));
    EXPECT_EQ(items.value(QStringLiteral("src")), QStringLiteral("[]")); // the bad text stays
}

TEST_F(TokenStorage, OnlySaveTokensFailsLoudlyAndNoLogLineHoldsAToken)
{
    auto store = std::make_unique<MemoryStore>(&items);
    store->failWrites = true;
    TokenStorageHelper helper(std::move(store));
    Json record = Json::object();
    record["accessToken"] = "SECRET-ACCESS-TOKEN";
    EXPECT_NO_THROW(runTask(helper.savePreAuthTokens(QStringLiteral("3"), record)));
    EXPECT_THROW(runTask(helper.saveTokens(QStringLiteral("src"), record)), std::runtime_error);
    const QString log = readLogFile();
    EXPECT_TRUE(log.contains(QStringLiteral("TokenStorageHelper.savePreAuthTokens - Error saving tokens for 3: disk full")));
    EXPECT_TRUE(log.contains(QStringLiteral("TokenStorageHelper.saveTokens - Error saving tokens for src: disk full")));
    EXPECT_FALSE(log.contains(QStringLiteral("SECRET-ACCESS-TOKEN")));
}

TEST_F(TokenStorage, RecordsGoThroughTheRealSecureStorage)
{
    TokenStorageHelper helper;
    Json record = Json::object();
    record["idToken"] = "i";
    runTask(helper.saveTokens(QStringLiteral("42"), record));
    EXPECT_EQ(runTask(TokenStorageHelper().getTokens(QStringLiteral("42"))), record);
}

TEST_F(TokenStorage, ExpiryRules)
{
    const qint64 nowS = clock.nowMs() / 1000;
    struct Case {
        QString token;
        bool expired;
        bool hasExpiry;
    };
    const Case cases[] = {
        {QString(), true, false},
        {QStringLiteral("no-dots-here"), true, false},
        {QStringLiteral("a.b"), true, false},
        {jwt("{\"sub\":\"x\"}"), true, false},
        {jwt("{\"exp\":null}"), true, false},
        {jwt("{\"exp\":" + QByteArray::number(nowS + 29) + "}"), true, true},
        {jwt("{\"exp\":" + QByteArray::number(nowS + 30) + "}"), false, true},
        {jwt("{\"exp\":" + QByteArray::number(nowS + 31) + "}"), false, true},
        {jwt("{\"exp\":" + QByteArray::number(nowS + 3600) + ".5}"), true, false},
        {jwt("{\"exp\":99999999999999999}"), true, false},
        {jwt("[1,2]"), true, false},
        {QStringLiteral("x.%%%.y"), true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TokenStorageHelper::isTokenExpired(c.token), c.expired) << c.token.toStdString();
        EXPECT_EQ(TokenStorageHelper::getTokenExpiration(c.token).has_value(), c.hasExpiry) << c.token.toStdString();
    }
    EXPECT_EQ(TokenStorageHelper::getTokenExpiration(jwt("{\"exp\":1700000100}")),
              QDateTime::fromMSecsSinceEpoch(1'700'000'100'000, Qt::UTC));
    EXPECT_TRUE(readLogFile().contains(QStringLiteral("TokenStorageHelper.getTokenExpiration - Error parsing JWT token: Invalid token")));
}
