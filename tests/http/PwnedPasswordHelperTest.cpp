#include "http/PwnedPasswordHelper.h"

#include "core/Configuration.h"
#include "core/LogHelper.h"
#include "core/PreferenceStore.h"
#include "fakes/FakeBreachedRangeService.h"
#include "support/Async.h"
#include "support/LogFile.h"
#include "support/ManualTime.h"
#include "support/TempHome.h"

#include <QSet>
#include <QSslConfiguration>

#include <gtest/gtest.h>

namespace {

class PwnedPasswordHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service.start(true));
        saved = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusted = saved;
        trusted.addCaCertificate(service.certificate());
        QSslConfiguration::setDefaultConfiguration(trusted);
        useUrl(service.rangeUrl());
    }
    void TearDown() override
    {
        QSslConfiguration::setDefaultConfiguration(saved);
        PwnedPasswordHelper::setServiceUrlSource({});
        LogHelper::dispose();
    }
    static void useUrl(const QString& url)
    {
        PwnedPasswordHelper::setServiceUrlSource([url] { return url; });
    }
    // A password whose hash prefix differs from every earlier one of the list.
    static QStringList distinctPrefixPasswords(int count)
    {
        QStringList passwords;
        QSet<QString> prefixes;
        for (int i = 0; passwords.size() < count; ++i) {
            const QString p = QStringLiteral("candidate-%1").arg(i);
            const QString prefix = FakeBreachedRangeService::sha1Hex(p).left(5);
            if (!prefixes.contains(prefix)) {
                prefixes.insert(prefix);
                passwords << p;
            }
        }
        return passwords;
    }

    TempHome home;
    FakeBreachedRangeService service;
    QSslConfiguration saved;
};

TEST_F(PwnedPasswordHelperTest, AnswersPerDistinctPasswordFromTheRanges)
{
    service.addBreached(QStringLiteral("password"), 9'000'000);
    service.addBreached(QStringLiteral("Sommer2024!"));
    const QHash<QString, bool> answers = runTask(PwnedPasswordHelper::lookup(
        {QStringLiteral("password"), QStringLiteral(""), QStringLiteral("correct horse battery staple 71"),
         QStringLiteral("password"), QStringLiteral("Sommer2024!")}));
    const QHash<QString, bool> expected{{QStringLiteral("password"), true},
                                        {QStringLiteral("correct horse battery staple 71"), false},
                                        {QStringLiteral("Sommer2024!"), true}};
    EXPECT_EQ(answers, expected);
    // Duplicates are asked once; only prefixes leave the device.
    EXPECT_EQ(service.requestedPrefixes().size(), 3);
    for (const JournalEntry& e : service.journal()) {
        EXPECT_EQ(e.path.size(), QStringLiteral("/range/").size() + 5) << e.path.toStdString();
        EXPECT_TRUE(e.body.isEmpty());
    }

    EXPECT_EQ(runTask(PwnedPasswordHelper::isPwned(QStringLiteral("password"))), std::optional<bool>(true));
    EXPECT_EQ(runTask(PwnedPasswordHelper::isPwned(QStringLiteral("not in any list 5521"))), std::optional<bool>(false));
    EXPECT_EQ(runTask(PwnedPasswordHelper::isPwned(QString())), std::nullopt);
}

TEST_F(PwnedPasswordHelperTest, LowerCaseRangeLinesStillMatch)
{
    service.setLowerCase(true);
    service.addBreached(QStringLiteral("letmein"));
    EXPECT_EQ(runTask(PwnedPasswordHelper::isPwned(QStringLiteral("letmein"))), std::optional<bool>(true));
    EXPECT_EQ(runTask(PwnedPasswordHelper::isPwned(QStringLiteral("letmein-not"))), std::optional<bool>(false));
}

TEST_F(PwnedPasswordHelperTest, PasswordsSharingAPrefixShareOneRequest)
{
    // Two texts with the same first five hash characters (found once, kept here).
    const QString first = QStringLiteral("candidate-0");
    const QString second = QStringLiteral("twin-5821996");
    const QString prefix = FakeBreachedRangeService::sha1Hex(first).left(5);
    ASSERT_EQ(FakeBreachedRangeService::sha1Hex(second).left(5), prefix);
    service.addBreached(second);
    const auto answers = runTask(PwnedPasswordHelper::lookup({first, second}));
    EXPECT_EQ(answers.value(first, true), false);
    EXPECT_EQ(answers.value(second, false), true);
    EXPECT_EQ(service.requestedPrefixes(), QStringList{prefix});
}

TEST_F(PwnedPasswordHelperTest, TwentyFivePrefixesGoInBatchesOfTenTenAndFive)
{
    const QStringList passwords = distinctPrefixPasswords(25);
    QStringList prefixes;
    for (const QString& p : passwords) {
        prefixes << FakeBreachedRangeService::sha1Hex(p).left(5);
    }
    // The first range of each batch answers late; the next batch must wait for it.
    for (int i : {0, 10, 20}) {
        service.setOverride(QStringLiteral("GET"), QStringLiteral("/range/") + prefixes[i], FakeOverride::delay(400));
    }
    auto running = PwnedPasswordHelper::lookup(passwords);
    for (int done : {10, 20}) {
        ASSERT_TRUE(waitUntil([&] { return service.requestedPrefixes().size() >= done; }));
        // Nothing of the next batch is asked while one of this batch is outstanding.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 200) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        EXPECT_EQ(service.requestedPrefixes().size(), done);
    }
    const auto answers = runTask(std::move(running));
    EXPECT_EQ(answers.size(), 25);
    const QStringList asked = service.requestedPrefixes();
    ASSERT_EQ(asked.size(), 25);
    // Each batch holds exactly its ten prefixes, in any order.
    for (int b = 0; b < 3; ++b) {
        const QStringList expected = prefixes.mid(b * 10, 10);
        const QStringList got = asked.mid(b * 10, 10);
        EXPECT_EQ(QSet<QString>(got.begin(), got.end()), QSet<QString>(expected.begin(), expected.end())) << b;
    }
}

TEST_F(PwnedPasswordHelperTest, AnUnavailableRangeLeavesItsPasswordsOut)
{
    const QStringList passwords = distinctPrefixPasswords(2);
    service.addBreached(passwords[1]);
    service.setOverride(QStringLiteral("GET"),
                        QStringLiteral("/range/") + FakeBreachedRangeService::sha1Hex(passwords[0]).left(5),
                        FakeOverride::answer(404));
    const auto answers = runTask(PwnedPasswordHelper::lookup(passwords));
    EXPECT_FALSE(answers.contains(passwords[0]));
    EXPECT_EQ(answers.value(passwords[1], false), true);
    // A status is not a failure of the request: nothing is logged.
    EXPECT_FALSE(readLogFile().contains(QStringLiteral("Pwned password lookup failed")));
}

TEST_F(PwnedPasswordHelperTest, ASilentServiceIsGivenUpAfterTenSecondsAndLoggedWithoutSecrets)
{
    ManualTime time;
    const QString password = QStringLiteral("hunter2-silent");
    const QString hash = FakeBreachedRangeService::sha1Hex(password);
    service.setOverride(QStringLiteral("GET"), QStringLiteral("/range/") + hash.left(5), FakeOverride::delay(1'500));
    auto running = PwnedPasswordHelper::isPwned(password);
    ASSERT_TRUE(waitUntil([&] { return service.requestedPrefixes().size() == 1; }));
    time.timers.advanceMs(9'999);
    QCoreApplication::processEvents();
    time.timers.advanceMs(1);
    EXPECT_EQ(runTask(std::move(running)), std::nullopt);

    const QString log = readLogFile();
    EXPECT_TRUE(log.contains(QStringLiteral("Pwned password lookup failed: "))) << log.toStdString();
    EXPECT_FALSE(log.contains(password));
    EXPECT_FALSE(log.contains(hash.left(5)));
    EXPECT_FALSE(log.contains(hash.left(5).toLower()));
    // The abandoned request still gets its late answer; let it end before the test does.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 2'000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

TEST_F(PwnedPasswordHelperTest, OnlyAnHttpsServiceIsAsked)
{
    const QStringList urls = {service.rangeUrl().replace(QStringLiteral("https:"), QStringLiteral("http:")),
                              QStringLiteral("ftp://127.0.0.1/range/"), QString()};
    for (const QString& url : urls) {
        SCOPED_TRACE(url.toStdString());
        useUrl(url);
        EXPECT_EQ(runTask(PwnedPasswordHelper::isPwned(QStringLiteral("password"))), std::nullopt);
    }
    EXPECT_TRUE(service.journal().isEmpty());
}

TEST_F(PwnedPasswordHelperTest, TheServiceAddressIsTheConfiguredSetting)
{
    ServiceSettings settings;
    settings.production.insert(QStringLiteral("pwned_url"), service.rangeUrl());
    ServiceSettings::setCurrent(settings);
    PreferenceStore::instance().reload();
    Configuration::setPreferences(&PreferenceStore::instance());
    PwnedPasswordHelper::setServiceUrlSource({});
    service.addBreached(QStringLiteral("qwerty"));
    const auto answer = runTask(PwnedPasswordHelper::isPwned(QStringLiteral("qwerty")));
    Configuration::setPreferences(nullptr);
    ServiceSettings::setCurrent(std::nullopt);
    EXPECT_EQ(answer, std::optional<bool>(true));
    EXPECT_EQ(service.requestedPrefixes().size(), 1);
}

TEST(PwnedPasswordHelperSettings, FailsBeforeTheApplicationIsThere)
{
    PwnedPasswordHelper::setServiceUrlSource({});
    Configuration::setPreferences(nullptr);
    try {
        runTask(PwnedPasswordHelper::lookup({QStringLiteral("x")}));
        FAIL() << "looked up without settings";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "RefHolder not initialized");
    }
}

} // namespace
