#include "core/MissingBusinessContextException.h"
#include "core/PreferenceService.h"
#include "core/PreferenceStore.h"
#include "core/SecureValueStore.h"
#include "core/WindowsCredentialsUtils.h"

#include "support/Async.h"
#include "support/LogFile.h"
#include "support/TempHome.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// The credential store of earlier versions, recording what is asked of it.
class FakeCredentialStore : public CredentialStoreBackend {
public:
    QMap<QString, QByteArray> items;
    QStringList deleted;
    ReadResult read(const QString& target) override
    {
        if (items.contains(target)) {
            return {1, items.value(target), 0};
        }
        return {0, {}, WindowsCredentialsUtils::kErrorNotFound};
    }
    int remove(const QString& target) override
    {
        deleted << target;
        return items.remove(target) > 0 ? 1 : 0;
    }
};

class PreferenceServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LogHelper::dispose();
        PreferenceStore::instance().reload();
        PreferenceService::resetForTests();
        credentials = std::make_shared<FakeCredentialStore>();
        WindowsCredentialsUtils::setBackend(credentials);
    }
    void TearDown() override
    {
        WindowsCredentialsUtils::setBackend(nullptr);
        PreferenceService::setBusinessApplicationLookup(nullptr);
        LogHelper::dispose();
    }
    std::optional<QString> secure(const QString& key) { return runTask(SecureValueStore::create()->read(key)); }

    TempHome home;
    std::shared_ptr<FakeCredentialStore> credentials;
};

} // namespace

TEST_F(PreferenceServiceTest, KeyTextsOfMembersAndPlainTexts)
{
    EXPECT_EQ(PreferencesServiceHelper::getPreferencesServiceValue(PreferencesServiceValues::lblUseFavicons),
              QStringLiteral("useRichIcons"));
    EXPECT_EQ(PreferencesServiceHelper::getPreferencesServiceValue(PreferencesServiceValues::skipAutofillWarning),
              QStringLiteral("skipAutofillWarning"));
    EXPECT_EQ(PreferencesServiceHelper::getPreferencesServiceValue(QStringLiteral("company-key-1")),
              QStringLiteral("company-key-1"));
    EXPECT_EQ(PreferenceKey(PreferencesServiceValues::masterKeyLessKey).text(), QStringLiteral("masterKeyLessKey"));
}

TEST_F(PreferenceServiceTest, APlainSecretIsAnsweredThenOnlyKeptInSecureStorage)
{
    PreferenceStore::instance().setString(QStringLiteral("company-key-a"), QStringLiteral("c2VjcmV0"));
    EXPECT_EQ(runTask(PreferenceService::getValue(QStringLiteral("company-key-a"))).toString(), QStringLiteral("c2VjcmV0"));
    EXPECT_FALSE(PreferenceStore::instance().contains(QStringLiteral("company-key-a")));
    EXPECT_EQ(secure(QStringLiteral("company-key-a")), QStringLiteral("c2VjcmV0"));
    EXPECT_EQ(runTask(PreferenceService::getValue(QStringLiteral("company-key-a"))).toString(), QStringLiteral("c2VjcmV0"));
}

TEST_F(PreferenceServiceTest, APlainValueThatIsNoTextIsRemovedWithoutCopy)
{
    PreferenceStore::instance().setBool(QStringLiteral("flag"), true);
    EXPECT_EQ(runTask(PreferenceService::getValue(QStringLiteral("flag"))), QVariant(true));
    EXPECT_FALSE(PreferenceStore::instance().contains(QStringLiteral("flag")));
    EXPECT_FALSE(secure(QStringLiteral("flag")).has_value());
}

TEST_F(PreferenceServiceTest, ACredentialStoreSecretMovesToSecureStorage)
{
    credentials->items.insert(QStringLiteral("company-key-b"), QByteArray("a2V5"));
    EXPECT_EQ(runTask(PreferenceService::getValue(QStringLiteral("company-key-b"))).toString(), QStringLiteral("a2V5"));
    EXPECT_FALSE(credentials->items.contains(QStringLiteral("company-key-b")));
    EXPECT_EQ(secure(QStringLiteral("company-key-b")), QStringLiteral("a2V5"));

    credentials->deleted.clear();
    EXPECT_EQ(runTask(PreferenceService::getValue(QStringLiteral("company-key-b"))).toString(), QStringLiteral("a2V5"));
    // Found in the secure storage: the credential store only gets a delete.
    EXPECT_EQ(credentials->deleted, QStringList{QStringLiteral("company-key-b")});
}

TEST_F(PreferenceServiceTest, AKeyFoundNowhereLogsNotFoundAndWritesNothing)
{
    EXPECT_FALSE(runTask(PreferenceService::getValue(QStringLiteral("nowhere"))).isValid());
    EXPECT_TRUE(readLogFile().contains(QStringLiteral("Error (0): 1168 Not found.")));
    EXPECT_FALSE(runTask(SecureValueStore::create()->containsKey(QStringLiteral("nowhere"))));
}

TEST_F(PreferenceServiceTest, SetValueStoresFlagsPlainAndOnlyTextsSecurely)
{
    EXPECT_TRUE(runTask(PreferenceService::setValue(PreferencesServiceValues::bypassLock, true)));
    EXPECT_EQ(PreferenceStore::instance().getBool(QStringLiteral("bypassLock")), true);

    EXPECT_TRUE(runTask(PreferenceService::setValue(QStringLiteral("n"), 5, true)));
    EXPECT_FALSE(runTask(SecureValueStore::create()->containsKey(QStringLiteral("n"))));

    EXPECT_TRUE(runTask(PreferenceService::setValue(QStringLiteral("t"), QStringLiteral("v"), true)));
    EXPECT_EQ(secure(QStringLiteral("t")), QStringLiteral("v"));
    EXPECT_FALSE(PreferenceStore::instance().contains(QStringLiteral("t")));
}

TEST_F(PreferenceServiceTest, EncryptionKeyOfACloudDataSource)
{
    runTask(PreferenceService::setValue(QStringLiteral("company-key-42"), QStringLiteral("AAEC/w=="), true));
    EXPECT_EQ(runTask(PreferenceService::getEncryptionKey(std::nullopt, BusinessApplicationRef{QStringLiteral("42")})),
              QByteArray::fromHex("000102ff"));

    // Found through the registry lookup when no data source is given.
    std::optional<QString> asked;
    PreferenceService::setBusinessApplicationLookup(
        [&](std::optional<QString> id) -> QCoro::Task<std::optional<BusinessApplicationRef>> {
            asked = id;
            co_return BusinessApplicationRef{QStringLiteral("42")};
        });
    EXPECT_EQ(runTask(PreferenceService::getEncryptionKey(QStringLiteral("app"))), QByteArray::fromHex("000102ff"));
    EXPECT_EQ(asked, QStringLiteral("app"));
}

TEST_F(PreferenceServiceTest, MissingDataSourceOrKeyThrowsMissingBusinessContext)
{
    try {
        runTask(PreferenceService::getEncryptionKey(std::nullopt, BusinessApplicationRef{QStringLiteral("7")}));
        FAIL() << "no exception";
    } catch (const MissingBusinessContextException& e) {
        EXPECT_EQ(e.applicationId(), QStringLiteral("7"));
    }
    EXPECT_TRUE(readLogFile().contains(QStringLiteral("Missing encryption key for application 7.")));

    PreferenceService::setBusinessApplicationLookup(
        [](std::optional<QString>) -> QCoro::Task<std::optional<BusinessApplicationRef>> { co_return std::nullopt; });
    try {
        runTask(PreferenceService::getEncryptionKey(QStringLiteral("gone")));
        FAIL() << "no exception";
    } catch (const MissingBusinessContextException& e) {
        EXPECT_EQ(e.applicationId(), QStringLiteral("gone"));
    }

    runTask(PreferenceService::setValue(QStringLiteral("company-key-bad"), QStringLiteral("not base64!"), true));
    EXPECT_THROW(runTask(PreferenceService::getEncryptionKey(std::nullopt, BusinessApplicationRef{QStringLiteral("bad")})),
                 std::runtime_error);
}
