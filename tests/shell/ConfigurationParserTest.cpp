#include "core/PreferenceStore.h"
#include "core/WindowsAppDataPaths.h"
#include "http/AtelionSecureStorage.h"
#include "shell/ConfigurationKeyMapping.h"
#include "shell/ConfigurationParser.h"

#include "support/Async.h"
#include "support/LogFile.h"
#include "support/TempHome.h"
#include "support/TestFiles.h"
#include "core/Json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The registry, in memory, recording registrations.
class FakeRegistrar : public DataSourceRegistrar {
public:
    QStringList registeredServers;
    QStringList registeredClouds;
    QStringList createdServers; // "url|name"
    QStringList createdClouds;  // "url|name"
    QStringList queries;
    QString refuse; // an address whose registration answers false

    QCoro::Task<QList<QVariantMap>> ostrelServerUrlRows() override
    {
        queries << QStringLiteral("servers");
        QList<QVariantMap> rows;
        for (const QString& u : registeredServers) {
            rows << QVariantMap{{QStringLiteral("serverUrl"), u}};
        }
        co_return rows;
    }
    QCoro::Task<QList<QVariantMap>> varnexUrlRows() override
    {
        queries << QStringLiteral("clouds");
        QList<QVariantMap> rows;
        for (const QString& u : registeredClouds) {
            rows << QVariantMap{{QStringLiteral("url"), u}};
        }
        co_return rows;
    }
    QCoro::Task<bool> createPendingOstrelApplication(QString serverUrl, QString name) override
    {
        if (serverUrl == refuse) {
            co_return false;
        }
        createdServers << serverUrl + '|' + name;
        co_return true;
    }
    QCoro::Task<bool> createPendingBusinessApplication(VarnexBusinessConfiguration entry, QString name) override
    {
        createdClouds << entry.url.value_or(QString()) + '|' + name;
        co_return true;
    }
};

void writeFile(const QString& path, const QByteArray& content) { ASSERT_TRUE(writeTestFile(path, content)); }
QByteArray readFile(const QString& path) { return readTestFile(path); }

QString workingFile() { return WindowsAppDataPaths::currentRoamingDirectory() + QStringLiteral("/Config.cfg"); }

Json lockingOptions()
{
    return Json::parse(PreferenceStore::instance().getString(QStringLiteral("lockingOptions"), QString()).toStdString(),
                       nullptr, false);
}

class ConfigurationParserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LogHelper::dispose();
        PreferenceStore::instance().reload();
        registrar = std::make_shared<FakeRegistrar>();
        ConfigurationParser::setRegistrar(registrar);
    }
    void TearDown() override
    {
        ConfigurationParser::setRegistrar(nullptr);
        ConfigurationParser::setLanguageChangedHandler(nullptr);
        ConfigurationParser::setFeatureEventRecorder(nullptr);
        LogHelper::dispose();
    }
    ConfigurationLoadResult applyFile(const QByteArray& json)
    {
        writeFile(workingFile(), json);
        return runTask(ConfigurationParser::parseConfigurationFile());
    }
    PreferenceStore& prefs() { return PreferenceStore::instance(); }

    TempHome home;
    std::shared_ptr<FakeRegistrar> registrar;
};

} // namespace

TEST_F(ConfigurationParserTest, NoFileIsNotFoundAndWritesNothing)
{
    EXPECT_EQ(runTask(ConfigurationParser::parseConfigurationFile()), ConfigurationLoadResult::notFound);
    EXPECT_FALSE(QFileInfo::exists(workingFile()));
    EXPECT_FALSE(QFileInfo::exists(PreferenceStore::defaultFilePath()));
    EXPECT_TRUE(registrar->queries.isEmpty());
}

TEST_F(ConfigurationParserTest, OneServerOneCloudAndAClipboardTimer)
{
    QStringList events;
    ConfigurationParser::setFeatureEventRecorder([&](const QString& t, const QString& s) { events << t + '/' + s; });
    writeFile(workingFile(), R"({
        "ostrel": [{"serverUrl": "https://ostrel.example.com", "name": "Main server", "serverVersion": "2024.3"}],
        "clouds": [{"url": "https://acme.quenduvar.example", "organizationId": "org", "type": "business",
                    "version": "2020", "name": ""}],
        "configs": {"clipboardTimer": 90},
        "version": "1"
    })");
    EXPECT_EQ(runTask(ConfigurationParser::parseConfigurationFile()), ConfigurationLoadResult::applied);

    EXPECT_EQ(registrar->createdServers, QStringList{QStringLiteral("https://ostrel.example.com|Main server")});
    EXPECT_EQ(registrar->createdClouds, QStringList{QStringLiteral("https://acme.quenduvar.example|Quenduvar Cloud")});
    EXPECT_EQ(events, QStringList{QStringLiteral("ConfigurationApplied/ConfigFile")});

    PreferenceStore fresh(PreferenceStore::defaultFilePath());
    EXPECT_EQ(fresh.getBool(QStringLiteral("datasourcesCreatedFromDeployConfig")), true);
    EXPECT_EQ(fresh.getInt(QStringLiteral("clipboardTimer")), 0); // 90 s is no choice: 30 s
    EXPECT_EQ(fresh.getString(QStringLiteral("languageCode")), QStringLiteral("en"));
    EXPECT_EQ(fresh.getString(QStringLiteral("countryCode")), QStringLiteral("US"));
    EXPECT_EQ(fresh.getBool(QStringLiteral("minimizeOnClose")), false);
    EXPECT_EQ(fresh.getBool(QStringLiteral("removeSensitiveFromKeyboard")), false);
    EXPECT_EQ(fresh.getInt(QStringLiteral("useRichIcons")), 0);
    EXPECT_EQ(fresh.getBool(QStringLiteral("useEntriesSyncSpaceAccess")), false);
    EXPECT_EQ(fresh.getBool(QStringLiteral("varnexEmbeddedBrowser")), true);
    EXPECT_EQ(fresh.getBool(QStringLiteral("useWindowsAuthentication")), false);
    EXPECT_EQ(fresh.getBool(QStringLiteral("autoSearch")), false);
    EXPECT_EQ(fresh.getInt(QStringLiteral("highlightSpecialCharacters")), 1);
    EXPECT_EQ(fresh.getInt(QStringLiteral("resolveEntriesEnabled")), 1);
    EXPECT_EQ(fresh.getBool(QStringLiteral("shareAnonymousData")), true);
    const Json lock = lockingOptions();
    ASSERT_TRUE(lock.is_object());
    EXPECT_EQ(lock["usePIN"], false);
    EXPECT_EQ(lock["lockWhenPause"], false);
    EXPECT_EQ(lock["selectedInactiveTime"], 0);
    EXPECT_FALSE(readLogFile().contains(QStringLiteral("Configuration validation errors:")));

    // Applied again (the start-up only does so until "configDone"), nothing is registered twice.
    registrar->registeredServers << QStringLiteral("https://ostrel.example.com");
    registrar->registeredClouds << QStringLiteral("acme.quenduvar.example");
    registrar->createdServers.clear();
    registrar->createdClouds.clear();
    EXPECT_EQ(runTask(ConfigurationParser::parseConfigurationFile()), ConfigurationLoadResult::applied);
    EXPECT_TRUE(registrar->createdServers.isEmpty());
    EXPECT_TRUE(registrar->createdClouds.isEmpty());
}

TEST_F(ConfigurationParserTest, SourcesAreCopiedInOrderOfPrecedence)
{
    const QString l = WindowsAppDataPaths::currentLocalDirectory();
    const QString l2 = WindowsAppDataPaths::legacyLocalDirectory();
    const QString p = WindowsAppDataPaths::currentProgramDataDirectory();
    const QString p2 = WindowsAppDataPaths::legacyProgramDataDirectory();
    struct Case {
        QStringList files; // relative to the four folders
        const char* expectedSource;
        const char* expectedKind;
    };
    const Case cases[] = {
        {{"L/Config.cfg", "L2/Config.cfg", "P/DefaultConfig.cfg", "P/config.ready"}, "L", "local-copy"},
        {{"L2/Config.cfg", "P/DefaultConfig.cfg", "P/config.ready"}, "L2", "local-copy"},
        {{"P/DefaultConfig.cfg", "P/config.ready", "P2/DefaultConfig.cfg", "P2/config.ready"}, "P", "system-copy"},
        {{"P/DefaultConfig.cfg", "P2/DefaultConfig.cfg", "P2/config.ready"}, "P2", "system-copy"},
        {{"P/DefaultConfig.cfg"}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        TempHome inner;
        LogHelper::dispose();
        const QMap<QString, QString> roots{{"L", WindowsAppDataPaths::currentLocalDirectory()},
                                           {"L2", WindowsAppDataPaths::legacyLocalDirectory()},
                                           {"P", WindowsAppDataPaths::currentProgramDataDirectory()},
                                           {"P2", WindowsAppDataPaths::legacyProgramDataDirectory()}};
        for (const QString& f : c.files) {
            const QString root = f.section('/', 0, 0);
            writeFile(roots.value(root) + '/' + f.section('/', 1), "{\"from\": \"" + root.toUtf8() + "\"}");
        }
        const auto result = runTask(ConfigurationParser::parseConfigurationFile());
        if (!c.expectedSource) {
            EXPECT_EQ(result, ConfigurationLoadResult::notFound);
            EXPECT_FALSE(QFileInfo::exists(workingFile()));
            continue;
        }
        EXPECT_EQ(result, ConfigurationLoadResult::applied);
        const Json copied = Json::parse(readFile(workingFile()).toStdString(), nullptr, false);
        EXPECT_EQ(copied["from"], c.expectedSource);
        EXPECT_EQ(copied["configSource"], c.expectedKind);
        EXPECT_EQ(copied["preventStartup"], false);
        EXPECT_TRUE(copied["userConfigCreated"].is_string());
        for (const QString& f : c.files) {
            EXPECT_TRUE(QFileInfo::exists(roots.value(f.section('/', 0, 0)) + '/' + f.section('/', 1))); // sources stay
        }
    }
    Q_UNUSED(l);
    Q_UNUSED(l2);
    Q_UNUSED(p);
    Q_UNUSED(p2);
}

TEST_F(ConfigurationParserTest, ASourceThatIsNoObjectIsCopiedAsItIsAndFails)
{
    writeFile(WindowsAppDataPaths::currentLocalDirectory() + "/Config.cfg", "[1, 2]");
    EXPECT_EQ(runTask(ConfigurationParser::parseConfigurationFile()), ConfigurationLoadResult::failed);
    EXPECT_EQ(readFile(workingFile()), QByteArray("[1, 2]"));
    EXPECT_TRUE(readLogFile().contains(QStringLiteral("Error parsing configuration: ")));
}

TEST_F(ConfigurationParserTest, DuplicatesAndRegisteredAddressesAreSkipped)
{
    registrar->registeredServers << QStringLiteral("https://srv.example.com");
    // The registry keeps cloud addresses as host names.
    registrar->registeredClouds << QStringLiteral("Other.Example.com");
    EXPECT_EQ(applyFile(R"({
        "ostrel": ["https://srv.example.com/", "https://vault.new.example.com", "HTTPS://VAULT.NEW.EXAMPLE.COM//"],
        "clouds": ["https://Acme.Example.com/", "acme.example.com", "https://other.example.com"]
    })"),
              ConfigurationLoadResult::applied);
    EXPECT_EQ(registrar->createdServers, QStringList{QStringLiteral("https://vault.new.example.com|New.example.com")});
    EXPECT_EQ(registrar->createdClouds, QStringList{QStringLiteral("https://Acme.Example.com/|Acme.example.com")});
    // No "configs": no setting is written.
    EXPECT_FALSE(prefs().contains(QStringLiteral("clipboardTimer")));
    EXPECT_FALSE(prefs().contains(QStringLiteral("lockingOptions")));
    EXPECT_EQ(prefs().getBool(QStringLiteral("datasourcesCreatedFromDeployConfig")), true);
}

TEST_F(ConfigurationParserTest, OnlyValidHttpsAddressesAreRegistered)
{
    registrar->refuse = QStringLiteral("https://refused.example.com");
    EXPECT_EQ(applyFile(R"({
        "ostrel": [{"serverUrl": "ftp://files.example.com"}, {"serverUrl": "http://plain.example.com"},
                   {"serverUrl": ""}, {"name": "no address"}, {"serverUrl": "https://refused.example.com"},
                   {"serverUrl": "https://ok.example.com"}],
        "clouds": [{"url": "http://plain-cloud.example.com"}, {"url": "not a url"}],
        "configs": {"clipboardTimer": 10, "lockingOption": "pin"}
    })"),
              ConfigurationLoadResult::applied);
    EXPECT_EQ(registrar->createdServers, QStringList{QStringLiteral("https://ok.example.com|Quenduvar Server")});
    EXPECT_TRUE(registrar->createdClouds.isEmpty());
    const QString log = readLogFile();
    for (const char* line : {"Configuration validation errors:", "  - OSTREL[0]: serverUrl is not a valid URL: ftp://files.example.com",
                             "  - OSTREL[2]: serverUrl is required", "  - OSTREL[3]: serverUrl is required",
                             "  - Cloud[1]: url is not a valid URL: not a url",
                             "  - clipboardTimer must be between 30 and 300 seconds",
                             "  - lockingOption must be one of: password, biometric, windowsCredentials",
                             "\u2717 Failed to create OSTREL application: https://refused.example.com",
                             "an https address is required: http://plain.example.com",
                             "an https address is required: http://plain-cloud.example.com"}) {
        EXPECT_TRUE(log.contains(QString::fromUtf8(line))) << line;
    }
}

TEST_F(ConfigurationParserTest, EntryListsInEveryAcceptedForm)
{
    struct Case {
        const char* json;
        QStringList servers;
        ConfigurationLoadResult result;
    };
    const Case cases[] = {
        {R"({"ostrel": "https://server.one.example.com"})", {"https://server.one.example.com|One.example.com"}, ConfigurationLoadResult::applied},
        {R"({"ostrel": {"serverUrl": "https://a.example.com", "name": "A"}})", {"https://a.example.com|A"}, ConfigurationLoadResult::applied},
        {R"({"ostrel": "[\"https://b.example.com\", \"  \"]"})", {"https://b.example.com|B.example.com"}, ConfigurationLoadResult::applied},
        {R"({"ostrel": "[not json"})", {}, ConfigurationLoadResult::applied},
        {R"({"ostrel": 5})", {}, ConfigurationLoadResult::applied},
        {R"({"ostrel": ["https://c.example.com", 7]})", {}, ConfigurationLoadResult::failed},
        // A field of the wrong kind fails the whole file: nothing of it is applied.
        {R"({"ostrel": ["https://c.example.com", {"name": 5, "serverUrl": "https://f.example.com"}]})", {},
         ConfigurationLoadResult::failed},
        {R"({"varnexes": ["https://d.example.com"]})", {}, ConfigurationLoadResult::applied},
        // The whole file may be Base64 of the JSON.
        {"eyJvc3RyZWwiOiAiaHR0cHM6Ly9lLmV4YW1wbGUuY29tIn0=", {"https://e.example.com|E.example.com"}, ConfigurationLoadResult::applied},
    };
    for (const Case& c : cases) {
        registrar->createdServers.clear();
        EXPECT_EQ(applyFile(c.json), c.result) << c.json;
        EXPECT_EQ(registrar->createdServers, c.servers) << c.json;
    }
    EXPECT_EQ(registrar->createdClouds, QStringList{QStringLiteral("https://d.example.com|D.example.com")});
}

TEST_F(ConfigurationParserTest, SettingsConversions)
{
    EXPECT_EQ(applyFile(R"({"configs": {"useFavicon": "TRUE", "highlightSpecialCharacters": false,
        "resolveEntriesEnabled": 3.7, "reduceToTrayOnClose": "yes", "useCloudEmbeddedBrowser": "false",
        "autoSearch": 1, "clipboardTimer": 240, "clearClipboardSensitiveData": true, "unknownKey": true,
        "lockInactivityDelay": 45, "backgroundLockDelay": 900, "useBackgroundLock": true, "useLockWhenInactive": true,
        "lockingOption": "windowsCredentials"}})"),
              ConfigurationLoadResult::applied);
    EXPECT_EQ(prefs().getInt(QStringLiteral("useRichIcons")), 1);
    EXPECT_EQ(prefs().getInt(QStringLiteral("highlightSpecialCharacters")), 0);
    EXPECT_EQ(prefs().getInt(QStringLiteral("resolveEntriesEnabled")), 3);
    EXPECT_EQ(prefs().getBool(QStringLiteral("minimizeOnClose")), std::nullopt); // wrong type, skipped silently
    EXPECT_EQ(prefs().getBool(QStringLiteral("varnexEmbeddedBrowser")), false);
    EXPECT_EQ(prefs().getBool(QStringLiteral("autoSearch")), std::nullopt);
    EXPECT_EQ(prefs().getInt(QStringLiteral("clipboardTimer")), 4);
    EXPECT_EQ(prefs().getBool(QStringLiteral("removeSensitiveFromKeyboard")), true);
    EXPECT_FALSE(prefs().contains(QStringLiteral("unknownKey")));
    const Json lock = lockingOptions();
    EXPECT_EQ(lock["useWindowsCredentials"], true);
    EXPECT_EQ(lock["usePIN"], false);
    EXPECT_EQ(lock["selectedInactiveTime"], 0);
    EXPECT_EQ(lock["selectedPauseTime"], 3);
    EXPECT_EQ(lock["lockWhenPause"], true);
    EXPECT_EQ(lock["lockWhenInactive"], true);
    const QString log = readLogFile();
    EXPECT_TRUE(log.contains(QStringLiteral("\u26A0\uFE0F Invalid lock inactivity delay: 45s, defaulting to 30s")));
    EXPECT_TRUE(log.contains(QStringLiteral("\u2717 Skipped autoSearch - unexpected type: int")));
    EXPECT_FALSE(log.contains(QStringLiteral("Skipped minimizeOnClose")));
}

TEST_F(ConfigurationParserTest, LanguageIsCanonicalAndOnlyWrittenWhenItChanges)
{
    QStringList switched;
    ConfigurationParser::setLanguageChangedHandler([&](const QString& l, const QString& c) { switched << l + '-' + c; });
    runTask(ConfigurationParser::applySharedPreferences(Json::parse(R"({"language": "iw-IL"})")));
    EXPECT_EQ(prefs().getString(QStringLiteral("languageCode")), QStringLiteral("he"));
    EXPECT_EQ(prefs().getString(QStringLiteral("countryCode")), QStringLiteral("IL"));
    runTask(ConfigurationParser::applySharedPreferences(Json::parse(R"({"language": "he-IL"})")));
    runTask(ConfigurationParser::applySharedPreferences(Json::parse(R"({"language": "in"})")));
    EXPECT_EQ(prefs().getString(QStringLiteral("languageCode")), QStringLiteral("id"));
    EXPECT_EQ(prefs().getString(QStringLiteral("countryCode")), QString());
    runTask(ConfigurationParser::applySharedPreferences(Json::parse(R"({"language": "my-BU"})")));
    EXPECT_EQ(prefs().getString(QStringLiteral("countryCode")), QStringLiteral("MM"));
    EXPECT_EQ(switched, (QStringList{QStringLiteral("he-IL"), QStringLiteral("id-"), QStringLiteral("my-MM")}));
}

TEST_F(ConfigurationParserTest, LockMethodRules)
{
    Json stored = Json::object();
    stored["usePIN"] = true;
    stored["lockWhenInactive"] = true;
    prefs().setString(QStringLiteral("lockingOptions"), QString::fromStdString(stored.dump()));

    // Without "lockingOption" the user's method stays.
    runTask(ConfigurationParser::applySharedPreferences(Json::parse(R"({"useLockWhenInactive": true})")));
    EXPECT_EQ(lockingOptions()["usePIN"], true);
    EXPECT_EQ(lockingOptions()["lockWhenInactive"], true);

    // "password" needs an application password, or nothing locks.
    prefs().remove(QStringLiteral("lockingOptions"));
    runTask(ConfigurationParser::applySharedPreferences(
        Json::parse(R"({"lockingOption": "password", "useBackgroundLock": true})")));
    EXPECT_EQ(lockingOptions()["usePIN"], false);
    EXPECT_EQ(lockingOptions()["lockWhenPause"], false);
    EXPECT_TRUE(readLogFile().contains(QStringLiteral("no application password is set")));

    runTask(AtelionSecureStorage(false).write(QStringLiteral("masterPassword"), QStringLiteral("$argon2id$hash")));
    runTask(ConfigurationParser::applySharedPreferences(
        Json::parse(R"({"lockingOption": "password", "useBackgroundLock": true})")));
    EXPECT_EQ(lockingOptions()["usePIN"], true);
    EXPECT_EQ(lockingOptions()["lockWhenPause"], true);

    // An empty "configs" rewrites every setting with its default.
    prefs().setBool(QStringLiteral("shareAnonymousData"), false);
    runTask(ConfigurationParser::applySharedPreferences(Json::object()));
    EXPECT_EQ(prefs().getBool(QStringLiteral("shareAnonymousData")), true);
    EXPECT_EQ(lockingOptions()["usePIN"], true); // no "lockingOption": the method stays
    EXPECT_EQ(lockingOptions()["lockWhenPause"], false);
}

TEST(ConfigurationHelpers, AddressFormsNamesAndKeys)
{
    EXPECT_EQ(ConfigurationParser::varnexUrlForComparison(std::nullopt), QString());
    EXPECT_EQ(ConfigurationParser::varnexUrlForComparison(QStringLiteral("  ")), QString());
    EXPECT_EQ(ConfigurationParser::varnexUrlForComparison(QStringLiteral(" HTTPS://Acme.Example.com/x ")),
              QStringLiteral("acme.example.com"));
    EXPECT_EQ(ConfigurationParser::varnexUrlForComparison(QStringLiteral(" Acme.Example.com ")),
              QStringLiteral("Acme.Example.com"));

    EXPECT_EQ(AtelionConfiguration::deriveName(QStringLiteral("https://ostrel.server.vault.www.acme.com")),
              QStringLiteral("Acme.com"));
    EXPECT_EQ(AtelionConfiguration::deriveName(QStringLiteral("https://www.www.acme.com")), QStringLiteral("Www.acme.com"));
    EXPECT_EQ(AtelionConfiguration::deriveName(QStringLiteral("acme.com")), QString());

    EXPECT_EQ(ConfigurationParser::normalizeUrlsFromRows(
                  {{{"u", " HTTPS://A.example.com// "}}, {{"u", 5}}, {{"u", "  "}}, {{"v", "x"}}}, QStringLiteral("u")),
              QSet<QString>{QStringLiteral("https://a.example.com")});

    EXPECT_EQ(ConfigurationKeyMapping::getPrefsKey(QStringLiteral("useVarnexEmbeddedBrowser")), QStringLiteral("varnexEmbeddedBrowser"));
    EXPECT_EQ(ConfigurationKeyMapping::getExportKey(QStringLiteral("varnexEmbeddedBrowser")), QStringLiteral("useCloudEmbeddedBrowser"));
    EXPECT_EQ(ConfigurationKeyMapping::getPrefsKey(QStringLiteral("autoSearch")), QStringLiteral("autoSearch"));
    EXPECT_EQ(ConfigurationKeys::getMetadata(QStringLiteral("minimizeOnClose"))->labelKey, QStringLiteral("lblTrayiconTaskbar"));
    EXPECT_EQ(ConfigurationKeys::getMetadata(QStringLiteral("useFavicon"))->descriptionKey, QString());
    EXPECT_FALSE(ConfigurationKeys::getMetadata(QString()).has_value());
    EXPECT_FALSE(ConfigurationKeys::getMetadata(QStringLiteral("autoSearch")).has_value());
}

namespace {

// How many times a file was put in place in its folder (a save writes a temporary file
// and renames it over the old one) while `action` ran.
int savesOf(const QString& path, const std::function<void()>& action)
{
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(fd, 0);
    QDir().mkpath(QFileInfo(path).absolutePath());
    inotify_add_watch(fd, QFile::encodeName(QFileInfo(path).absolutePath()).constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
    action();
    int saves = 0;
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        for (char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(p);
            if (event->len > 0 && QFile::decodeName(event->name) == QFileInfo(path).fileName()) {
                ++saves;
            }
            p += sizeof(inotify_event) + event->len;
        }
    }
    ::close(fd);
    return saves;
}

QByteArray nested(const QByteArray& open, const QByteArray& close, int depth)
{
    return open.repeated(depth) + close.repeated(depth);
}

} // namespace

TEST_F(ConfigurationParserTest, DeeplyNestedFilesFailWithAClearErrorInsteadOfCrashing)
{
    const QByteArray deep = nested("[", "]", 100'000);
    const QByteArray cases[] = {
        "{\"configs\":{\"x\":" + deep + "}}",
        "{\"ostrel\":" + deep + "}",
        // The settings and the lists may come as JSON texts inside the file.
        "{\"configs\":\"{\\\"x\\\":" + deep + "}\"}",
        "{\"ostrel\":\"" + deep + "\"}",
        nested("{\"a\":", "}", 100'000),
    };
    for (const QByteArray& content : cases) {
        LogHelper::dispose();
        const ConfigurationLoadResult result = applyFile(content);
        SCOPED_TRACE(content.left(40).toStdString());
        const QString log = readLogFile();
        if (content.startsWith("{\"configs\":{") || content.startsWith("{\"ostrel\":[") || content.startsWith("{\"a\"")) {
            EXPECT_EQ(result, ConfigurationLoadResult::failed);
            EXPECT_TRUE(log.contains(QStringLiteral("nested deeper than 256 levels"))) << log.toStdString();
        } else {
            // A settings text that cannot be read leaves the rest of the file to apply.
            EXPECT_NE(result, ConfigurationLoadResult::notFound);
        }
        EXPECT_TRUE(registrar->createdServers.isEmpty());
    }
}

TEST_F(ConfigurationParserTest, HugeNumbersAreClampedNotCast)
{
    EXPECT_EQ(applyFile(R"({"configs": {"clipboardTimer": 1e300, "useRichIcons": 1e300,
        "highlightSpecialCharacters": -1e300, "resolveEntriesEnabled": 18446744073709551615,
        "lockInactivityDelay": 1e300, "backgroundLockDelay": -1e300, "useLockWhenInactive": true,
        "lockingOption": "windowsCredentials"}})"),
              ConfigurationLoadResult::applied);
    EXPECT_EQ(prefs().getInt(QStringLiteral("clipboardTimer")), 0);
    EXPECT_EQ(prefs().getInt(QStringLiteral("useRichIcons")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(prefs().getInt(QStringLiteral("highlightSpecialCharacters")), std::numeric_limits<qint64>::min());
    EXPECT_EQ(prefs().getInt(QStringLiteral("resolveEntriesEnabled")), std::numeric_limits<qint64>::max());
    const Json lock = lockingOptions();
    EXPECT_EQ(lock["selectedInactiveTime"], 0);
    EXPECT_EQ(lock["selectedPauseTime"], 0);
}

TEST_F(ConfigurationParserTest, ApplyingTheSettingsWritesThePreferenceFileOnce)
{
    prefs().setBool(QStringLiteral("seed"), true);
    writeFile(workingFile(), R"({"configs": {"useFavicon": "TRUE", "highlightSpecialCharacters": false,
        "resolveEntriesEnabled": 3, "clipboardTimer": 240, "clearClipboardSensitiveData": true,
        "languageCode": "de-DE", "lockInactivityDelay": 60, "useLockWhenInactive": true,
        "lockingOption": "windowsCredentials"}})");
    const int saves = savesOf(PreferenceStore::defaultFilePath(), [] {
        EXPECT_EQ(runTask(ConfigurationParser::parseConfigurationFile()), ConfigurationLoadResult::applied);
    });
    EXPECT_EQ(saves, 1);
    // Everything arrived in that one write.
    PreferenceStore reread(PreferenceStore::defaultFilePath());
    EXPECT_EQ(reread.getInt(QStringLiteral("clipboardTimer")), 4);
    EXPECT_EQ(reread.getInt(QStringLiteral("resolveEntriesEnabled")), 3);
    EXPECT_EQ(reread.getString(QStringLiteral("languageCode")), QStringLiteral("de"));
    EXPECT_EQ(reread.getBool(QStringLiteral("seed")), true);
    EXPECT_TRUE(reread.contains(QStringLiteral("lockingOptions")));
}

TEST(ConfigurationHelpers, TheFileFormWrittenBackKeepsItsKeyOrderAndNames)
{
    const AtelionConfiguration config = AtelionConfiguration::fromJson(Json::parse(
        R"({"configs": "  {\"b\": 1, \"a\": 2}", "ostrel": ["https://vault.", "https://vault.acme.com"],
            "clouds": "https://www.vault.example.com"})"));
    EXPECT_EQ(config.toJson().dump(),
              R"({"clouds":[{"url":"https://www.vault.example.com","organizationId":null,"type":"business","version":"2020","name":"Vault.example.com"}],)"
              R"("ostrel":[{"name":null,"serverUrl":"https://vault.","serverVersion":null},{"name":"Acme.com","serverUrl":"https://vault.acme.com","serverVersion":null}],)"
              R"("configs":{"b":1,"a":2}})");
    EXPECT_EQ(AtelionConfiguration{}.toJson().dump(), R"({"clouds":null,"ostrel":null,"configs":null})");
    EXPECT_THROW(AtelionConfiguration::fromJson(Json::parse(R"({"ostrel": [{"name": 5}]})")), std::invalid_argument);
    EXPECT_THROW(AtelionConfiguration::fromJson(Json::parse(R"({"clouds": [{"url": true}]})")), std::invalid_argument);
    // An empty or blank address text gives no list.
    EXPECT_EQ(AtelionConfiguration::fromJson(Json::parse(R"({"ostrel": "  "})")).ostrel, std::nullopt);
}
