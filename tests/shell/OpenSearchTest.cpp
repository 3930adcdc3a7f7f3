#include "shell/OpenSearch.h"

#include "core/AppPaths.h"
#include "core/AppUtils.h"
#include "core/FeatureEventPort.h"
#include "core/LogHelper.h"
#include "core/PolicyManager.h"
#include "core/PreferenceStore.h"
#include "core/TelemetryMonitor.h"
#include "fakes/FakeTelemetryServer.h"
#include "models/Connection.h"
#include "shell/ConfigurationParser.h"
#include "shell/Container.h"
#include "shell/EntryActionTelemetry.h"
#include "shell/RefHolder.h"
#include "stores/FileHelper.h"
#include "support/Async.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSslConfiguration>

#include <gtest/gtest.h>

namespace {

const QString kDeviceId = QStringLiteral("4c4c4544004a3410804bb4c04f565032");

DeviceDetails testDevice()
{
    return DeviceDetails{QStringLiteral("Debian GNU/Linux"), QStringLiteral("12"), QStringLiteral("6.1.0-test"),
                         QStringLiteral("build-host"), kDeviceId};
}

std::vector<std::string> keysOf(const Json& object)
{
    std::vector<std::string> keys;
    for (const auto& item : object.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

class OpenSearchTest : public ::testing::Test {
public:
    void SetUp() override
    {
        PreferenceStore::instance().reload();
        setDevelopmentComputer(false);
        OpenSearch::setDeviceDetailsSource([] { return std::optional<DeviceDetails>(testDevice()); });
        ASSERT_TRUE(server.start(true));
        saved = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusted = saved;
        trusted.addCaCertificate(server.certificate());
        QSslConfiguration::setDefaultConfiguration(trusted);
        useSettings(server.baseUrl());
    }
    void TearDown() override
    {
        QSslConfiguration::setDefaultConfiguration(saved);
        OpenSearch::setDeviceDetailsSource({});
        OpenSearch::setSettingsSource({});
        FileHelper::setDevelopmentComputerCheck({});
        FeatureEventPort::set(nullptr);
        ConfigurationParser::setFeatureEventRecorder(nullptr);
        TelemetryMonitor::setEnabled(false);
        TelemetryMonitor::clear();
        PolicyManager::instance().resetForTests();
        RefHolder::setRef(nullptr);
        LogHelper::dispose();
    }

    static void setDevelopmentComputer(bool dev)
    {
        FileHelper::setDevelopmentComputerCheck([dev]() -> QCoro::Task<bool> { co_return dev; });
    }
    static void useSettings(const QString& url)
    {
        OpenSearch::setSettingsSource(
            [url] { return OpenSearchSettings{url, QStringLiteral("uploader"), QStringLiteral("s3cret")}; });
    }
    // The buffered events of one index (reading empties the buffer).
    static QList<Json> drain(const QString& index)
    {
        const auto indexes = runTask(FileHelper::readOpenSearchEvents());
        if (!indexes) {
            return {};
        }
        for (const EventIndex& i : *indexes) {
            if (i.indexName == index) {
                return i.events;
            }
        }
        return {};
    }
    static Json onlyEvent(const QString& index)
    {
        const QList<Json> events = drain(index);
        EXPECT_EQ(events.size(), 1);
        return events.value(0);
    }

    TempHome home;
    FakeTelemetryServer server;
    QSslConfiguration saved;
};

TEST_F(OpenSearchTest, BufferedEventsReachTheServerInBatchesOfAHundred)
{
    for (int i = 0; i < 250; ++i) {
        runTask(OpenSearch::writeFeatureEvent(FeatureEventType::GlobalSearch,
                                              {.featureSubtype = QStringLiteral("s%1").arg(i)}));
    }
    runTask(OpenSearch::sendEvents());

    const QList<FakeTelemetryServer::Batch>& batches = server.batches();
    ASSERT_EQ(batches.size(), 3);
    EXPECT_EQ(batches[0].documents.size(), 100);
    EXPECT_EQ(batches[1].documents.size(), 100);
    EXPECT_EQ(batches[2].documents.size(), 50);
    QSet<QString> ids;
    int n = 0;
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    for (const auto& batch : batches) {
        EXPECT_EQ(batch.index, "feature_events");
        EXPECT_EQ(batch.authorization, QStringLiteral("Basic dXBsb2FkZXI6czNjcmV0")); // uploader:s3cret
        EXPECT_EQ(batch.contentType, QStringLiteral("application/json"));
        EXPECT_TRUE(batch.body.startsWith("{\"index\":{\"_id\":\"")) << batch.body.left(60).toStdString();
        for (const auto& doc : batch.documents) {
            EXPECT_EQ(keysOf(doc.action), std::vector<std::string>{"index"});
            EXPECT_EQ(keysOf(doc.action["index"]), std::vector<std::string>{"_id"});
            const QString id = QString::fromStdString(doc.action["index"]["_id"].get<std::string>());
            EXPECT_TRUE(uuid.match(id).hasMatch()) << id.toStdString();
            ids.insert(id);
            // List order is kept across batches.
            EXPECT_EQ(doc.event["featureSubtype"], "s" + std::to_string(n++));
        }
    }
    EXPECT_EQ(ids.size(), 250);
    // The buffer went with the upload.
    EXPECT_TRUE(drain(OpenSearch::kFeatureIndex).isEmpty());
}

TEST_F(OpenSearchTest, AFeatureEventCarriesOnlyItsSetMembersInOrder)
{
    PreferenceStore::instance().setString(QStringLiteral("languageCode"), QStringLiteral("fr"));
    PreferenceStore::instance().setString(QStringLiteral("countryCode"), QStringLiteral("CA"));
    TelemetryMonitor::setEnabled(true);
    runTask(OpenSearch::writeFeatureEvent(FeatureEventType::OfflineMode, {.featureSubtype = QStringLiteral("On")}));
    PreferenceStore::instance().remove(QStringLiteral("languageCode"));
    PreferenceStore::instance().remove(QStringLiteral("countryCode"));

    const Json e = onlyEvent(OpenSearch::kFeatureIndex);
    EXPECT_EQ(keysOf(e), (std::vector<std::string>{"eventID", "eventDate", "count", "installID", "application",
                                                    "platform", "locale", "featureType", "featureSubtype"}));
    EXPECT_EQ(e["featureType"], "OfflineMode");
    EXPECT_EQ(e["featureSubtype"], "On");
    EXPECT_EQ(e["count"], 1);
    EXPECT_EQ(e["locale"], "fr-CA");
    EXPECT_TRUE(QString::fromStdString(e["eventDate"].get<std::string>()).endsWith(u'Z'));

    const Json& app = e["application"];
    EXPECT_EQ(keysOf(app), (std::vector<std::string>{"name", "version", "dataSource", "architectureType", "productType",
                                                      "integrity", "theme", "language"}));
    EXPECT_EQ(app["name"], "Atelion");
    EXPECT_EQ(app["version"], runTask(AppUtils::getApplicationVersion()).toStdString());
    EXPECT_EQ(app["dataSource"], "notApplicable");
    for (const char* key : {"architectureType", "productType", "integrity", "theme", "language"}) {
        EXPECT_TRUE(app[key].is_null()) << key;
    }
    EXPECT_EQ(e["platform"], (Json{{"name", "Linux"},
                                   {"version", "Debian GNU/Linux - 12 - 6.1.0-test"},
                                   {"architecture", "Unknown"},
                                   {"linux", nullptr}}));

    // The install id is derived from the machine id, never the id itself.
    const QString installId = QString::fromStdString(e["installID"].get<std::string>());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(installId).hasMatch());
    EXPECT_FALSE(installId.contains(kDeviceId));
    EXPECT_EQ(installId, OpenSearch::getPlatformInfo().second);

    // The monitor saw the same event.
    ASSERT_EQ(TelemetryMonitor::events().size(), 1);
    EXPECT_EQ(TelemetryMonitor::events().first().event, e);
}

TEST_F(OpenSearchTest, WithoutDeviceDetailsTheEventStillGoesOut)
{
    OpenSearch::setDeviceDetailsSource([]() -> std::optional<DeviceDetails> { throw std::runtime_error("no access"); });
    runTask(OpenSearch::writeFeatureEvent(FeatureEventType::QuickAccess));
    const Json e = onlyEvent(OpenSearch::kFeatureIndex);
    EXPECT_EQ(e["installID"], "");
    EXPECT_EQ(e["platform"]["version"], " -  - ");
    EXPECT_FALSE(e.contains("featureSubtype"));
}

TEST_F(OpenSearchTest, NothingIsSentWhenNotAllowedOrNotSecureButTheBufferIsEmptied)
{
    struct Case {
        const char* name;
        std::function<void(OpenSearchTest&)> arrange;
    };
    const std::vector<Case> cases = {
        {"sharing off",
         [](OpenSearchTest&) { PreferenceStore::instance().setBool(QStringLiteral("shareAnonymousData"), false); }},
        {"analytics disabled by policy",
         [](OpenSearchTest&) {
             const QString file = AppPaths::roamingDir() + QStringLiteral("/policies.json");
             QDir().mkpath(AppPaths::roamingDir());
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(R"({"disableAnalytics": "1"})");
             f.close();
             runTask(PolicyManager::instance().loadAllPolicies());
             ASSERT_TRUE(PolicyManager::instance().isSet(Policies::disableAnalytics));
         }},
        {"plain http address", [](OpenSearchTest& t) { useSettings(t.server.baseUrl().replace("https:", "http:")); }},
        {"no address", [](OpenSearchTest&) { useSettings(QString()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*this);
        runTask(OpenSearch::writeFeatureEvent(FeatureEventType::ExportEntries));
        runTask(OpenSearch::writeDataSourceEvent(QStringLiteral("ds-1"), QStringLiteral("ostrel")));
        runTask(OpenSearch::sendEvents());
        EXPECT_TRUE(server.batches().isEmpty());
        EXPECT_TRUE(server.journal().isEmpty());
        EXPECT_TRUE(QDir(FileHelper::openSearchFolder()).entryList(QDir::Files).isEmpty());

        PreferenceStore::instance().remove(QStringLiteral("shareAnonymousData"));
        QFile::remove(AppPaths::roamingDir() + QStringLiteral("/policies.json"));
        PolicyManager::instance().resetForTests();
        useSettings(server.baseUrl());
    }
}

TEST_F(OpenSearchTest, ADevelopmentComputerWritesAndUploadsToDevIndexes)
{
    setDevelopmentComputer(true);
    runTask(OpenSearch::writeFeatureEvent(FeatureEventType::ReleaseHistory));
    EXPECT_TRUE(QFile::exists(FileHelper::openSearchFolder() + QStringLiteral("/dev-feature_events")));
    runTask(OpenSearch::sendEvents());
    ASSERT_EQ(server.batches().size(), 1);
    EXPECT_EQ(server.batches()[0].index, "dev-feature_events");
}

TEST_F(OpenSearchTest, AFailedBatchEndsTheUploadOfItsIndex)
{
    struct Case {
        const char* name;
        std::function<void(FakeTelemetryServer&)> fault;
    };
    const std::vector<Case> cases = {
        {"errors reported", [](FakeTelemetryServer& s) { s.setReportErrors(true); }},
        {"server error",
         [](FakeTelemetryServer& s) {
             s.setOverride(QStringLiteral("POST"), QStringLiteral("/feature_events/_bulk"),
                           FakeOverride::answer(500, QByteArray("{}")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearJournal();
        c.fault(server);
        QList<Json> events;
        for (int i = 0; i < 150; ++i) {
            events << Json{{"n", i}};
        }
        EXPECT_FALSE(runTask(OpenSearch::sendBulkEvents(OpenSearch::kFeatureIndex, events)));
        EXPECT_EQ(server.count(QStringLiteral("POST"), QStringLiteral("/feature_events/_bulk")), 1);
        server.setReportErrors(false);
        server.clearOverrides();
    }
    EXPECT_TRUE(runTask(OpenSearch::sendBulkEvents(OpenSearch::kFeatureIndex, {Json{{"n", 1}}})));
}

TEST_F(OpenSearchTest, TheStartEventCarriesThemeLanguageAndDevice)
{
    try {
        runTask(OpenSearch::writeGeneralEvent());
        FAIL() << "written without a state container";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "RefHolder not initialized");
    }
    ProviderContainer container;
    RefHolder::setRef(&container);

    struct Case {
        std::optional<qint64> themeValue;
        const char* languageCode; // nullptr: not stored
        const char* countryCode;
        const char* theme;
        const char* language;
    };
    const Case cases[] = {
        {0, nullptr, nullptr, "Light", "en-US"},
        {1, "de", "DE", "Dark", "de-DE"},
        {2, "de", nullptr, "System", "de"},
        {std::nullopt, "system-default", nullptr, "System", "system-default"},
    };
    PreferenceStore& prefs = PreferenceStore::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        prefs.remove(QStringLiteral("themeValue"));
        prefs.remove(QStringLiteral("languageCode"));
        prefs.remove(QStringLiteral("countryCode"));
        if (c.themeValue) {
            prefs.setInt(QStringLiteral("themeValue"), *c.themeValue);
        }
        if (c.languageCode) {
            prefs.setString(QStringLiteral("languageCode"), QString::fromLatin1(c.languageCode));
        }
        if (c.countryCode) {
            prefs.setString(QStringLiteral("countryCode"), QString::fromLatin1(c.countryCode));
        }
        runTask(OpenSearch::writeGeneralEvent());
        const Json e = onlyEvent(OpenSearch::kGeneralIndex);
        EXPECT_EQ(keysOf(e), (std::vector<std::string>{"eventID", "eventDate", "count", "installID", "application",
                                                        "platform", "locale", "type", "device"}));
        EXPECT_EQ(e["type"], "ApplicationStart");
        EXPECT_EQ(e["application"]["theme"], c.theme);
        EXPECT_EQ(e["application"]["language"], c.language);
        EXPECT_EQ(e["locale"], c.language);
        EXPECT_EQ(e["device"], (Json{{"windowsDevice",
                                      Json{{"manufacturer", "Debian GNU/Linux"},
                                           {"model", nullptr},
                                           {"processor", nullptr},
                                           {"memory", nullptr},
                                           {"graphics", nullptr}}}}));
    }
    prefs.remove(QStringLiteral("themeValue"));
    prefs.remove(QStringLiteral("languageCode"));
    prefs.remove(QStringLiteral("countryCode"));
}

TEST_F(OpenSearchTest, DataSourceEventsNameTheirKindAndUserType)
{
    runTask(OpenSearch::writeDataSourceEvent(QStringLiteral("b-7"), QStringLiteral("varnexBusiness"),
                                             QStringLiteral("Administrator")));
    runTask(OpenSearch::writeDataSourceEvent(QStringLiteral("o-3"), QStringLiteral("ostrel")));
    const QList<Json> events = drain(OpenSearch::kDataSourceIndex);
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(keysOf(events[0]), (std::vector<std::string>{"eventID", "eventDate", "count", "installID", "application",
                                                            "platform", "locale", "type", "dataSourceID", "userType"}));
    EXPECT_EQ(events[0]["type"], "varnexBusiness");
    EXPECT_EQ(events[0]["dataSourceID"], "b-7");
    EXPECT_EQ(events[0]["userType"], "Administrator");
    EXPECT_EQ(events[1]["type"], "ostrel");
    EXPECT_FALSE(events[1].contains("userType"));
    EXPECT_FALSE(events[1].contains("numberOfConnections"));
}

TEST_F(OpenSearchTest, LowerLayersReportFeaturesThroughThePort)
{
    OpenSearch::install();
    auto port = FeatureEventPort::get();
    ASSERT_TRUE(port);
    FeatureEventPort::FeatureEvent known;
    known.type = QStringLiteral("WebsiteToWebBrowserMigration");
    known.featureSubtype = QStringLiteral("1-10");
    port->writeFeatureEvent(known);
    FeatureEventPort::FeatureEvent unknown;
    unknown.type = QStringLiteral("NoSuchFeature");
    port->writeFeatureEvent(unknown);
    ASSERT_TRUE(waitUntil([] { return QFile::exists(FileHelper::openSearchFolder() + QStringLiteral("/feature_events")); }));
    const QList<Json> events = drain(OpenSearch::kFeatureIndex);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0]["featureType"], "WebsiteToWebBrowserMigration");
    EXPECT_EQ(events[0]["featureSubtype"], "1-10");
}

TEST_F(OpenSearchTest, EntryActionsDescribeTheSavedEntry)
{
    struct Case {
        const char* name;
        EntryActionType action;
        std::optional<EntryActionSubType> subAction;
        const char* settings;
        Json expected; // subtype members of the event
    };
    const std::vector<Case> cases = {
        {"new entry linked to a credential", EntryActionType::Create, EntryActionSubType::New,
         R"({"ConnectionType": 32, "DataEntry": {"ConnectionTypeInfos": [{"DataEntryConnectionType": 15}]},
             "CredentialConnectionID": "0f6c1d2e-0000-4000-8000-000000000001"})",
         Json{{"featureSubtype", "Create"}, {"featureSubtype2", "New"}, {"featureSubtype3", "Wi-Fi"},
              {"featureSubtype4", "CredentialEntry"}}},
        {"edited entry with its own credentials", EntryActionType::Edit, std::nullopt,
         R"({"ConnectionType": 26, "Credentials": {"CredentialType": 0}, "CredentialConnectionID": ""})",
         Json{{"featureSubtype", "Edit"}, {"featureSubtype3", "Credential"}, {"featureSubtype4", "SessionSpecific"}}},
        {"entry without settings", EntryActionType::Edit, std::nullopt, nullptr,
         Json{{"featureSubtype", "Edit"}, {"featureSubtype3", "Unsupported"}, {"featureSubtype4", "SessionSpecific"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecryptedEntry entry;
        if (c.settings) {
            entry.setConnection(models::Connection::fromJson(Json::parse(c.settings)));
        }
        runTask(EntryActionTelemetry::emitEvent(c.action, c.subAction, entry));
        const Json e = onlyEvent(OpenSearch::kFeatureIndex);
        EXPECT_EQ(e["featureType"], "EntryAction");
        Json subtypes = Json::object();
        for (const char* key : {"featureSubtype", "featureSubtype2", "featureSubtype3", "featureSubtype4",
                                "featureSubtype5"}) {
            if (e.contains(key)) {
                subtypes[key] = e[key];
            }
        }
        EXPECT_EQ(subtypes, c.expected);
    }
}

} // namespace
