#include "../cloud/CloudTestSupport.h"

#include "shell/AutofillHelper.h"
#include "http/OSTRELHttpRequests.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QDirIterator>

using models::OstrelVault;
using models::Vault;

namespace {

// The documents folder of a fresh home, with helpers to lay out and list files.
class AutofillFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        LogHelper::dispose();
        docs = AutofillHelper::documentsFolder();
        ASSERT_TRUE(docs.startsWith(home.path())) << docs.toStdString();
    }
    void TearDown() override { LogHelper::dispose(); }

    void file(const QString& relative) { ASSERT_TRUE(writeTestFile(docs + u'/' + relative, "x")); }
    void folder(const QString& relative) { ASSERT_TRUE(QDir().mkpath(docs + u'/' + relative)); }
    // Every file and folder below the documents folder, relative and sorted.
    QStringList tree() const
    {
        QStringList out;
        QDirIterator it(docs, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(docs).relativeFilePath(it.next());
        out.sort();
        return out;
    }
    // One user's cloud folders: two files, the kept folder U (holding a file) and
    // another folder.
    void cloudUser(const QString& root, const QString& user)
    {
        file(root + u'/' + user + QStringLiteral("/vault-1"));
        file(root + u'/' + user + QStringLiteral("/vault-2"));
        file(root + u'/' + user + u'/' + user + QStringLiteral("/kept"));
        file(root + u'/' + user + QStringLiteral("/old/inner"));
    }

    TempHome home;
    QString docs;
    AutofillHelper helper;
};

BusinessApplication cloudApp(const QString& userId)
{
    BusinessApplication app;
    app.id = QStringLiteral("app-1");
    app.userId = userId;
    return app;
}

OstrelApplication serverApp(const QString& userId)
{
    OstrelApplication app;
    app.id = QStringLiteral("srv-1");
    app.userID = userId;
    return app;
}

} // namespace

TEST_F(AutofillFolders, DeletingACloudUsersFilesKeepsOnlyTheEntryNamedAfterTheUser)
{
    cloudUser(QStringLiteral("business-autofill"), QStringLiteral("U"));
    cloudUser(QStringLiteral("business-autofill-passkeys"), QStringLiteral("U"));
    cloudUser(QStringLiteral("business-autofill"), QStringLiteral("other"));

    const QStringList before = tree();
    EXPECT_FALSE(runTask(helper.deleteAutofillFiles(QStringLiteral("U"))));
    EXPECT_EQ(tree(), before) << "neither a cloud application nor a server: nothing changes";

    EXPECT_FALSE(runTask(helper.deleteAutofillFiles(QStringLiteral("U"), cloudApp(QStringLiteral("U")))));
    const QStringList after = tree();
    for (const QString& root : {QStringLiteral("business-autofill"), QStringLiteral("business-autofill-passkeys")}) {
        EXPECT_TRUE(after.contains(root + QStringLiteral("/U/U/kept")));
        EXPECT_FALSE(after.contains(root + QStringLiteral("/U/vault-1")));
        EXPECT_FALSE(after.contains(root + QStringLiteral("/U/old")));
    }
    EXPECT_TRUE(after.contains(QStringLiteral("business-autofill/other/vault-1"))) << "another user stays";

    // A server user: both folders go whole.
    file(QStringLiteral("ostrel-autofill/S/v"));
    file(QStringLiteral("ostrel-autofill-passkeys/S/v"));
    file(QStringLiteral("ostrel-autofill/T/v"));
    EXPECT_FALSE(runTask(helper.deleteAutofillFiles(QStringLiteral("S"), std::nullopt, true)));
    EXPECT_FALSE(QFileInfo::exists(docs + QStringLiteral("/ostrel-autofill/S")));
    EXPECT_FALSE(QFileInfo::exists(docs + QStringLiteral("/ostrel-autofill-passkeys/S")));
    EXPECT_TRUE(QFileInfo::exists(docs + QStringLiteral("/ostrel-autofill/T/v")));
    // Missing folders are no error.
    EXPECT_NO_THROW(runTask(helper.deleteAutofillFiles(QStringLiteral("nobody"), std::nullopt, true)));
    EXPECT_NO_THROW(runTask(helper.deleteAutofillFiles(QStringLiteral("nobody"), cloudApp(QStringLiteral("nobody")))));
}

TEST_F(AutofillFolders, IdsThatWouldLeaveTheirRootAreRefused)
{
    // Each id, joined below a root, would reach one of these.
    file(QStringLiteral("x/precious"));
    file(QStringLiteral("business-autofill/U/vault"));
    file(QStringLiteral("business-autofill/U/U/kept"));
    file(QStringLiteral("ostrel-autofill/S/vault"));
    const QStringList before = tree();
    const QList<QString> unsafe = {QString(),          QStringLiteral("."),   QStringLiteral(".."),
                                   QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral("..\\x"),
                                   QStringLiteral("U") + QChar(u'\0')};
    for (const QString& id : unsafe) {
        runTask(helper.deleteAutofillFiles(id, cloudApp(id)));
        runTask(helper.deleteAutofillFiles(id, std::nullopt, true));
        runTask(helper.deleteAutofillVaultFile(id, QStringLiteral("U")));
        runTask(helper.deleteAutofillVaultFile(QStringLiteral("vault"), id));
        runTask(helper.deleteAutofillOstrelVaultFile(id, QStringLiteral("S")));
        runTask(helper.deleteAutofillOstrelVaultFile(QStringLiteral("vault"), id));
        EXPECT_EQ(tree(), before) << "id " << id.toStdString();
    }
    EXPECT_GE(readLogFile().count(QStringLiteral("refused an unsafe")), unsafe.size() * 6);
}

TEST_F(AutofillFolders, LinksAreRemovedAsLinksNeverFollowed)
{
    file(QStringLiteral("outside/precious"));
    folder(QStringLiteral("business-autofill/U"));
    folder(QStringLiteral("ostrel-autofill/S"));
    folder(QStringLiteral("business-autofill-passkeys"));
    ASSERT_TRUE(QFile::link(docs + QStringLiteral("/outside"), docs + QStringLiteral("/business-autofill/U/linked")));
    ASSERT_TRUE(QFile::link(docs + QStringLiteral("/outside"), docs + QStringLiteral("/ostrel-autofill/S/linked")));
    ASSERT_TRUE(QFile::link(docs + QStringLiteral("/outside"), docs + QStringLiteral("/my-autofill-link")));
    // A user folder that is itself a link is not emptied.
    ASSERT_TRUE(QFile::link(docs + QStringLiteral("/outside"), docs + QStringLiteral("/business-autofill-passkeys/U")));

    runTask(helper.deleteAutofillFiles(QStringLiteral("U"), cloudApp(QStringLiteral("U"))));
    EXPECT_FALSE(QFileInfo(docs + QStringLiteral("/business-autofill/U/linked")).isSymLink());
    runTask(helper.deleteAutofillOstrelVaultFile(QStringLiteral("linked"), QStringLiteral("S")));
    EXPECT_FALSE(QFileInfo(docs + QStringLiteral("/ostrel-autofill/S/linked")).isSymLink());
    runTask(helper.cleanAllAutofillFiles());
    EXPECT_FALSE(QFileInfo(docs + QStringLiteral("/my-autofill-link")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(docs + QStringLiteral("/outside/precious")));
}

TEST_F(AutofillFolders, DeletingOneVaultsFiles)
{
    file(QStringLiteral("business-autofill/U/V"));
    file(QStringLiteral("business-autofill-passkeys/U/V"));
    file(QStringLiteral("business-autofill/U/W"));
    file(QStringLiteral("ostrel-autofill/S/V"));
    file(QStringLiteral("ostrel-autofill-passkeys/S/V"));
    EXPECT_FALSE(runTask(helper.deleteAutofillVaultFile(QStringLiteral("V"), QStringLiteral("U"))));
    EXPECT_FALSE(runTask(helper.deleteAutofillOstrelVaultFile(QStringLiteral("V"), QStringLiteral("S"))));
    EXPECT_EQ(tree(), (QStringList{"business-autofill", "business-autofill-passkeys", "business-autofill-passkeys/U",
                                   "business-autofill/U", "business-autofill/U/W", "ostrel-autofill",
                                   "ostrel-autofill-passkeys", "ostrel-autofill-passkeys/S", "ostrel-autofill/S"}));
}

TEST_F(AutofillFolders, FilesExistWhenAFolderHoldsMoreThanOnePlainFile)
{
    struct Case {
        const char* what;
        QStringList entries; // relative to the documents folder; a trailing "/" makes a folder
        bool expected;
    };
    const QList<Case> cases = {
        {"nothing", {}, false},
        {"one file", {"business-autofill/U/a"}, false},
        {"two files", {"business-autofill/U/a", "business-autofill/U/b"}, true},
        {"one file and a folder", {"business-autofill/U/a", "business-autofill/U/sub/"}, false},
        {"two passkey files", {"business-autofill-passkeys/U/a", "business-autofill-passkeys/U/b"}, true},
        {"one in each folder", {"business-autofill/U/a", "business-autofill-passkeys/U/b"}, false},
        {"files of another user", {"business-autofill/V/a", "business-autofill/V/b"}, false},
        {"files deeper down", {"business-autofill/U/sub/a", "business-autofill/U/sub/b"}, false},
    };
    for (const auto& c : cases) {
        QDir(docs).removeRecursively();
        for (const QString& e : c.entries) {
            if (e.endsWith(u'/'))
                folder(e);
            else
                file(e);
        }
        EXPECT_EQ(helper.businessAutofillFilesExists(cloudApp(QStringLiteral("U"))), c.expected) << c.what;
        // The server folders follow the same rule under their own names.
        QDir(docs).removeRecursively();
        for (QString e : c.entries) {
            e.replace(QStringLiteral("business-"), QStringLiteral("ostrel-"));
            if (e.endsWith(u'/'))
                folder(e);
            else
                file(e);
        }
        EXPECT_EQ(helper.ostrelAutofillFilesExists(serverApp(QStringLiteral("U"))), c.expected) << c.what << " (server)";
    }
    EXPECT_FALSE(helper.businessAutofillFilesExists(cloudApp(QStringLiteral(".."))));
}

TEST_F(AutofillFolders, CleaningEverythingSparesGlobalEntriesAndOtherFiles)
{
    file(QStringLiteral("personal-autofill"));
    file(QStringLiteral("business-autofill/U/a"));
    file(QStringLiteral("business-autofill-passkeys/U/a"));
    file(QStringLiteral("ostrel-autofill/S/a"));
    file(QStringLiteral("global-autofill-settings"));
    file(QStringLiteral("my-autofill/inner"));
    file(QStringLiteral("notes.txt"));
    file(QStringLiteral("Autofill-upper"));

    runTask(helper.cleanAllAutofillFilesForBusiness());
    EXPECT_FALSE(QFileInfo::exists(docs + QStringLiteral("/business-autofill")));
    EXPECT_TRUE(QFileInfo::exists(docs + QStringLiteral("/business-autofill-passkeys/U/a")));

    runTask(helper.cleanAllAutofillFiles());
    EXPECT_EQ(tree(), (QStringList{"Autofill-upper", "global-autofill-settings", "notes.txt"}));
}

TEST(AutofillHelperDocuments, ADocumentsPathHoldingTheWordDoesNotMatchEveryEntry)
{
    TempHome home;
    const QByteArray oldHome = qgetenv("HOME");
    const QString autofillHome = home.path() + QStringLiteral("/autofill-home");
    qputenv("HOME", autofillHome.toUtf8());
    const QString docs = AutofillHelper::documentsFolder();
    ASSERT_TRUE(docs.startsWith(autofillHome)) << docs.toStdString();
    ASSERT_TRUE(writeTestFile(docs + QStringLiteral("/notes.txt"), "x"));
    ASSERT_TRUE(writeTestFile(docs + QStringLiteral("/my-autofill"), "x"));
    runTask(AutofillHelper().cleanAllAutofillFiles());
    EXPECT_TRUE(QFileInfo::exists(docs + QStringLiteral("/notes.txt")));
    EXPECT_FALSE(QFileInfo::exists(docs + QStringLiteral("/my-autofill")));
    qputenv("HOME", oldHome);
}

TEST(AutofillHelperWriters, WriteNothingAndSyncCancellationIsRemembered)
{
    TempHome home;
    AutofillHelper helper;
    EXPECT_EQ(runTask(helper.createBusinessAutofillFiles(cloudApp(QStringLiteral("U")))), (std::pair<bool, int>{false, 0}));
    runTask(helper.syncOstrelAutofillFilesSilent(serverApp(QStringLiteral("S"))));
    runTask(helper.deleteBusinessAutofillEntry(Json::object()));
    EXPECT_FALSE(QFileInfo::exists(AutofillHelper::documentsFolder() + QStringLiteral("/business-autofill")));

    AutofillHelper::cancelAutofillSync(QStringLiteral("a"));
    AutofillHelper::cancelAutofillSync(QString());
    AutofillHelper::cancelAutofillSync(std::nullopt);
    EXPECT_TRUE(AutofillHelper::isAutofillSyncCancelled(QStringLiteral("a")));
    EXPECT_FALSE(AutofillHelper::isAutofillSyncCancelled(QString()));
    AutofillHelper::resumeAutofillSync(QStringLiteral("a"));
    AutofillHelper::resumeAutofillSync(std::nullopt);
    EXPECT_FALSE(AutofillHelper::isAutofillSyncCancelled(QStringLiteral("a")));
}

TEST(AutofillHelperServerList, SelectorOrderPutsOnePrivateVaultFirst)
{
    const auto vault = [](const char* name, bool isPrivate) {
        Json j{{"id", name}, {"name", name}, {"isPrivate", isPrivate}};
        return OstrelVault::fromJson(j);
    };
    const auto names = [](const QList<OstrelVault>& vaults) {
        QStringList out;
        for (const auto& v : vaults)
            out << v.name().value_or(QString());
        return out;
    };
    struct Case {
        QList<OstrelVault> input;
        QStringList expected;
    };
    const QList<Case> cases = {
        {{vault("beta", false), vault("Alpha", true), vault("gamma", false)}, {"Alpha", "beta", "gamma"}},
        {{vault("beta", false), vault("delta", false), vault("Alpha", false)}, {"Alpha", "beta", "delta"}},
        {{vault("zed", true), vault("beta", false), vault("Mine", true)}, {"Mine", "beta"}},
        {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names(AutofillHelper::orderOstrelSelectorVaults(c.input)), c.expected);
}

namespace {

// The vault model and permissions as a test decides them.
class DecidedVaultServices : public AutofillVaultServices {
public:
    bool userVaultAvailable = true;
    QStringList mayAdd;
    std::optional<Json> account;
    bool isUserVaultAvailable(const models::SystemSettings&, const models::AuthenticatedUser&) override
    {
        return userVaultAvailable;
    }
    bool canAddEntries(const Vault& vault) override { return mayAdd.contains(vault.id().value_or(QString())); }
    QCoro::Task<std::optional<Json>> getUserAccount(OstrelApplication) override
    {
        auto a = account;
        co_return a;
    }
};

Json cloudFixture()
{
    return Json::parse(R"({
      "user": {"id": "u-1", "email": "alice@example.test", "vaultId": "own"},
      "serverConfigurations": {}, "version": "1",
      "vaults": [
        {"id": "zulu", "name": "zulu", "type": 1, "tick": 1, "entries": []},
        {"id": "own", "name": "Mine", "type": 0, "tick": 1, "entries": []},
        {"id": "alpha", "name": "Alpha", "type": 1, "tick": 1, "entries": []},
        {"id": "no-add", "name": "No add", "type": 1, "tick": 1, "entries": []},
        {"id": "archived", "name": "Archived", "type": 1, "state": 1, "tick": 1, "entries": []},
        {"id": "restricted", "name": "Restricted", "type": 2, "tick": 1, "entries": []},
        {"id": "00000000-0000-0000-0000-000000910ba1", "name": "System", "type": 3, "tick": 1, "entries": []}
      ]})");
}

class CloudAutofillLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        LogHelper::dispose();
        PreferenceStore::instance().reload();
        PreferenceService::resetForTests();
        cloud.route("GET", "/api/system-settings", [this](const FakeHttpServer::RouteRequest&) {
            return FakeReply::json(Json{{"allowUserVault", allowUserVault}});
        });
        ASSERT_TRUE(cloud.start());
        ports.registry.clouds = {CloudAppInfo{QStringLiteral("app-1"), cloud.baseUrl(), cloud.varnexHash()}};
        ports.registry.selectedId = QStringLiteral("app-1");
        ports.registry.selectedType = 2;
        ports.tokens->records.insert(QStringLiteral("app-1"), cloud.signIn());
        BusinessRequests::clearClientsForTests();
        app.id = QStringLiteral("app-1");
        app.url = cloud.baseUrl();
        app.hash = cloud.varnexHash();
        services->mayAdd = {"zulu", "own", "alpha", "archived", "restricted", "00000000-0000-0000-0000-000000910ba1"};
        AutofillVaultServices::set(services);
    }
    void TearDown() override
    {
        AutofillVaultServices::set(nullptr);
        BusinessRequests::clearClientsForTests();
        VarnexStaleKeyGuard::resetForTests();
        VarnexPromptLoginGuard::resetForTests();
        LogHelper::dispose();
    }
    QStringList ids(const std::optional<QList<Vault>>& vaults)
    {
        QStringList out;
        for (const auto& v : vaults.value_or(QList<Vault>()))
            out << v.id().value_or(QString());
        return out;
    }

    TempHome home;
    FakeCloudService cloud{cloudFixture()};
    HttpPortsScope ports;
    BusinessApplication app;
    std::shared_ptr<DecidedVaultServices> services = std::make_shared<DecidedVaultServices>();
    bool allowUserVault = true;
    AutofillHelper helper;
};

} // namespace

TEST_F(CloudAutofillLists, VaultsOfferedForAutofill)
{
    EXPECT_EQ(ids(runTask(helper.getAllBusinessVaults(app))), (QStringList{"zulu", "own", "alpha"}));
    EXPECT_EQ(ids(runTask(helper.getSelectorVaults(app))), (QStringList{"own", "alpha", "zulu"}));
    const auto sent = cloud.entries("GET", "/api/vaults");
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.last().header(QStringLiteral("varnex-platform")), QStringLiteral("10"));
    EXPECT_EQ(sent.last().header(QStringLiteral("Accept")), QStringLiteral("application/json, text/plain, */*"));

    // The user-vault rule drops the own vault, so the selector has none at its head.
    services->userVaultAvailable = false;
    EXPECT_EQ(ids(runTask(helper.getSelectorVaults(app))), (QStringList{"alpha", "zulu"}));
    // Without the rule switched on, the vault model is not asked.
    allowUserVault = false;
    EXPECT_EQ(ids(runTask(helper.getSelectorVaults(app))), (QStringList{"own", "alpha", "zulu"}));
}

TEST_F(CloudAutofillLists, FailuresGiveNoListAndALogLineWithoutBody)
{
    cloud.setOverride("GET", "/api/vaults", FakeOverride::answer(500, QByteArray(R"({"secret":"echoed"})")));
    EXPECT_FALSE(runTask(helper.getSelectorVaults(app)).has_value());
    QString log = readLogFile();
    EXPECT_TRUE(log.contains(QStringLiteral("[BUSINESS AUTOFILL] /vaults failed with status 500 for app app-1"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("echoed")));
    cloud.clearOverrides();

    cloud.setOverride("GET", "/api/users/current", FakeOverride::answer(403));
    EXPECT_FALSE(runTask(helper.getAllBusinessVaults(app)).has_value());
    log = readLogFile();
    EXPECT_TRUE(log.contains(QStringLiteral("[BUSINESS AUTOFILL] /users/current failed with status 403 for app app-1")));
    EXPECT_TRUE(log.contains(QStringLiteral("[BUSINESS AUTOFILL] Current user unresolved for app app-1: vault permissions can't be evaluated")));
    cloud.clearOverrides();

    cloud.setOverride("GET", "/api/vaults", FakeOverride::answer(200, QByteArray("{\"not\": \"a list\"}")));
    EXPECT_FALSE(runTask(helper.getAllBusinessVaults(app)).has_value());
    EXPECT_TRUE(readLogFile().contains(QStringLiteral("Error VaultServiceV3.getAll: ")));
    cloud.clearOverrides();

    // No vault services registered: permissions cannot be evaluated.
    AutofillVaultServices::set(nullptr);
    EXPECT_FALSE(runTask(helper.getAllBusinessVaults(app)).has_value());
}

namespace {

class ServerAutofillLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        LogHelper::dispose();
        server.route("GET", "/api/security/repositories", [this](const FakeHttpServer::RouteRequest&) {
            return FakeReply::json(answer, status);
        });
        ASSERT_TRUE(server.start());
        ports.registry.servers = {ServerAppInfo{QStringLiteral("srv-1"), server.baseUrl(), QStringLiteral("2024.1")}};
        ports.registry.selectedId = QStringLiteral("srv-1");
        ports.registry.selectedType = 1;
        OSTRELHttpRequests::clearClientsForTests();
        app.id = QStringLiteral("srv-1");
        app.serverUrl = server.baseUrl();
        app.userID = QStringLiteral("S");
        services->account = Json{{"id", "S"}};
        AutofillVaultServices::set(services);
    }
    void TearDown() override
    {
        AutofillVaultServices::set(nullptr);
        OSTRELHttpRequests::clearClientsForTests();
        LogHelper::dispose();
    }
    static QStringList names(const std::optional<QList<OstrelVault>>& vaults)
    {
        QStringList out;
        for (const auto& v : vaults.value_or(QList<OstrelVault>()))
            out << v.name().value_or(QString());
        return out;
    }

    TempHome home;
    FakeHttpServer server;
    HttpPortsScope ports;
    OstrelApplication app;
    std::shared_ptr<DecidedVaultServices> services = std::make_shared<DecidedVaultServices>();
    Json answer;
    int status = 200;
    AutofillHelper helper;
};

} // namespace

TEST_F(ServerAutofillLists, RepositoriesOfferedForAutofill)
{
    answer = Json::parse(R"({"result": 1, "data": [
        {"id": "b", "name": "beta"},
        {"id": "a", "name": "Alpha", "isPrivate": true},
        {"id": "off", "name": "Offline not allowed", "isAllowedOffline": false},
        {"id": "00000000-0000-0000-0000-000000910BA1", "name": "System"},
        {"id": "", "name": "No id"},
        {"name": "Missing id"},
        {"id": "g", "name": "gamma", "isAllowedOffline": true}
    ]})");
    EXPECT_EQ(names(runTask(helper.getAllOstrelVaults(app, false))), (QStringList{"beta", "Alpha", "gamma"}));
    EXPECT_EQ(names(runTask(helper.getOstrelSelectorVaults(app))), (QStringList{"Alpha", "beta", "gamma"}));
    const auto sent = server.entries("GET", "/api/security/repositories");
    ASSERT_FALSE(sent.isEmpty());
    // No stored token: the bearer value is empty (the client trims the blank away).
    EXPECT_EQ(sent.last().header(QStringLiteral("Authorization")).value_or(QString()).trimmed(), QStringLiteral("Bearer"));

    answer = Json::parse(R"({"result": 1, "data": []})");
    const auto empty = runTask(helper.getAllOstrelVaults(app, false));
    ASSERT_TRUE(empty.has_value()) << "an empty list is a list";
    EXPECT_TRUE(empty->isEmpty());
}

TEST_F(ServerAutofillLists, FailuresGiveNoList)
{
    struct Case {
        const char* what;
        int status;
        Json answer;
        bool account;
        QString logged;
    };
    const QList<Case> cases = {
        {"result 2", 200, Json{{"result", 2}, {"data", Json::array()}}, true,
         QStringLiteral("SaveResult received from api/security/repositories request in AutofillHelper -> getAllOstrelVaults.")},
        {"HTTP 500, its body not logged", 500, Json{{"accessToken", "abc123"}}, true,
         QStringLiteral("Request to api/security/repositories failed with status code ")},
        {"no current user", 200, Json{{"result", 1}, {"data", Json::array()}}, false,
         QStringLiteral("Can't get the current user in AutofillHelper -> getAllOstrelVaults.")},
        {"a vault the reader refuses", 200, Json::parse(R"({"result": 1, "data": [{"id": 5, "name": []}]})"), true,
         QStringLiteral("Error decoding json from api/security/repositories")},
    };
    for (const auto& c : cases) {
        status = c.status;
        answer = c.answer;
        services->account = c.account ? std::optional<Json>(Json{{"id", "S"}}) : std::nullopt;
        LogHelper::dispose();
        QFile::remove(LogHelper::getLogFilePath());
        EXPECT_FALSE(runTask(helper.getOstrelSelectorVaults(app)).has_value()) << c.what;
        const QString log = readLogFile();
        EXPECT_TRUE(log.contains(c.logged)) << c.what << ": " << log.toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("abc123"))) << c.what;
    }
}
