#include <gtest/gtest.h>

#include "core/JsonPath.h"
#include "crypto/EntriesUtils.h"
#include "models/Connection.h"
#include "models/MiscHelper.h"
#include "support/Async.h"

#include <QSet>

using namespace models;
namespace EU = EntriesUtils;

namespace {

using MutableEntry = std::shared_ptr<DecryptedEntry>;

qint64 code(ConnectionType type) { return qint64(type); }

// An entry with its id, settings and metadata given as JSON.
MutableEntry makeEntry(const QString& id, Json connection, Json metadata = Json::object())
{
    auto entry = std::make_shared<DecryptedEntry>();
    entry->setId(id);
    if (!connection.contains("ID"))
        connection["ID"] = id.toStdString();
    entry->setConnection(Connection::fromJson(connection));
    entry->setMetadata(EntryMetaData::fromJson(metadata));
    return entry;
}

Json meta(const QString& parentId, std::optional<qint64> type = std::nullopt)
{
    Json json = Json::object();
    json["parentId"] = parentId.toStdString();
    if (type)
        json["connectionType"] = *type;
    return json;
}

MutableEntry makeRoot(const QString& id = QStringLiteral("root"))
{
    Json metadata = Json::object();
    metadata["parentId"] = nullptr;
    return makeEntry(id, {{"ConnectionType", code(ConnectionType::Root)}}, metadata);
}

MutableEntry makeFolder(const QString& id, const QString& parentId, Json extra = Json::object())
{
    Json connection = {{"ConnectionType", code(ConnectionType::Group)}};
    connection.update(extra);
    return makeEntry(id, connection, meta(parentId, code(ConnectionType::Group)));
}

MutableEntry makeCredential(const QString& id, const QString& user, const QString& password,
                            const QString& domain = QString())
{
    Json credentials = {{"UserName", user.toStdString()}, {"SafePassword", password.toStdString()}};
    if (!domain.isEmpty())
        credentials["Domain"] = domain.toStdString();
    return makeEntry(id, {{"ConnectionType", code(ConnectionType::Credential)}, {"Credentials", credentials}},
                     meta(QStringLiteral("root"), code(ConnectionType::Credential)));
}

EntryList list(std::initializer_list<MutableEntry> entries)
{
    EntryList out;
    for (const auto& entry : entries)
        out.append(entry);
    return out;
}

std::optional<QString> passwordText(const EntryPassword& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    return std::nullopt;
}

// Records the calls of the entries facade and answers by the simple rules it follows.
class FakeEntriesSource : public EntriesSource {
public:
    EntryList getAncestors(const DecryptedEntry& entry, const EntryList& entries) override
    {
        ++ancestorCalls;
        // Root first, then the chain upward, the root again at the end.
        EntryList chain = EU::getAncestors(entry, entries);
        if (!chain.isEmpty())
            chain.prepend(chain.last());
        return chain;
    }
    EntryList orderEntries(EntryList entries) override
    {
        // The root (first here) goes last; the rest keeps its nearest-first order.
        if (!entries.isEmpty() && entries.first()->isRoot())
            entries.append(entries.takeFirst());
        return entries;
    }
    QCoro::Task<EntryList> getAll(QString vaultId) override
    {
        requestedVaults.append(vaultId);
        EntryList copy = all;
        co_return copy;
    }

    EntryList all;
    QStringList requestedVaults;
    int ancestorCalls = 0;
};

class FakeCloudSource : public CloudEntriesSource {
public:
    bool isRoot(const DecryptedEntry& entry) override { return entry.isRoot(); }
    QCoro::Task<std::optional<QString>> resolvePassword(QString vaultId, DecryptedEntryPtr, QString value) override
    {
        resolveCalls.append(vaultId + QLatin1Char('|') + value);
        std::optional<QString> answer = resolvedPassword;
        co_return answer;
    }
    QCoro::Task<std::optional<QString>> getPasswordOrSensitiveKey(QString vaultId, QString entryId,
                                                                  bool password) override
    {
        keyCalls.append(vaultId + QLatin1Char('|') + entryId + (password ? QStringLiteral("|password")
                                                                         : QStringLiteral("|sensitive")));
        std::optional<QString> answer = key;
        co_return answer;
    }
    std::shared_ptr<const ResolvedEntryView> resolveEntry(DecryptedEntryPtr entry, const EntryList&) override;

    std::optional<QString> resolvedPassword = QStringLiteral("1234");
    std::optional<QString> key;
    QStringList resolveCalls;
    QStringList keyCalls;
};

// A resolved view whose resolved connection is given by the test (the raw one with a
// mark on the user names, standing for filled-in variables).
class View : public ResolvedEntryView {
public:
    View(DecryptedEntryPtr raw, std::optional<Connection> resolved) : raw_(std::move(raw)), resolved_(std::move(resolved)) {}
    const DecryptedEntry& rawEntry() const override { return *raw_; }
    const Connection* resolvedConnection() const override { return resolved_ ? &*resolved_ : nullptr; }

private:
    DecryptedEntryPtr raw_;
    std::optional<Connection> resolved_;
};

// The resolved settings: every text "X" of the raw JSON becomes "X*".
Json markTexts(Json json)
{
    if (json.is_string())
        return json.get<std::string>() + "*";
    if (json.is_object() || json.is_array())
        for (auto& item : json)
            item = markTexts(item);
    return json;
}

std::shared_ptr<const ResolvedEntryView> FakeCloudSource::resolveEntry(DecryptedEntryPtr entry, const EntryList&)
{
    Json resolved = markTexts(entry->connection()->toJson());
    resolved["ConnectionType"] = entry->connection()->toJson()["ConnectionType"];
    return std::make_shared<View>(entry, Connection::fromJson(resolved));
}

class EntriesUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EntriesPorts::setEntriesSource(&entries);
        EntriesPorts::setCloudEntriesSource(&cloud);
    }
    void TearDown() override
    {
        EntriesPorts::setEntriesSource(nullptr);
        EntriesPorts::setCloudEntriesSource(nullptr);
    }
    FakeEntriesSource entries;
    FakeCloudSource cloud;
};

// --- per-kind tables ----------------------------------------------------------------

struct KindCase {
    ConnectionType type;
    const char* record;
    const char* user;
    const char* domain;
    const char* password;
};

// The kinds with their own sub-record, as the application reads them.
const KindCase kKindCases[] = {
    {ConnectionType::VNC, "VNC", "MsUser", "MsDomain", "SafePassword"},
    {ConnectionType::AppleRemoteDesktop, "VNC", "MsUser", "MsDomain", "MsSafePassword"},
    {ConnectionType::Telnet, "Terminal", "Username", "Domain", "SafePassword"},
    {ConnectionType::SSHTunnel, "Terminal", "Username", "Domain", "SafePassword"},
    {ConnectionType::SSHShell, "Terminal", "Username", "Domain", "SafePassword"},
    {ConnectionType::PortForward, "Terminal", "Username", "Domain", "SafePassword"},
    {ConnectionType::Sftp, "Ftp", "UserName", nullptr, "SafePassword"},
    {ConnectionType::FtpNative, "Ftp", "UserName", nullptr, "SafePassword"},
    {ConnectionType::Scp, "Scp", "UserName", nullptr, "SafePassword"},
    {ConnectionType::RDPConfigured, "RDP", "UserName", "Domain", "SafePassword"},
    {ConnectionType::Host, "HostDetails", "UserName", "Domain", "SafePassword"},
    {ConnectionType::CommandLine, "Cmd", "UserName", "Domain", "SafePassword"},
    {ConnectionType::VPN, "VPN", "UserName", "Domain", "VPNSafePassword"},
    {ConnectionType::ProxyTunnel, "ProxyTunnel", "Username", nullptr, "SafePassword"},
    {ConnectionType::SMB, "SMB", "UserName", "Domain", "SafePassword"},
    {ConnectionType::VMWare, "VMWare", "UserName", "Domain", "SafePassword"},
    {ConnectionType::WebDav, "WebDav", "UserName", nullptr, "SafePassword"},
    {ConnectionType::PowerShellRemoteConsole, "PowerShell", "UserName", "Domain", "SafePassword"},
    {ConnectionType::Putty, "Putty", "LoginName", "Domain", "SafePassword"},
    {ConnectionType::ADConsole, "ActiveDirectoryConsole", "UserName", "Domain", "SafePassword"},
    {ConnectionType::HyperV, "HyperV", "UserName", "Domain", "SafePassword"},
    {ConnectionType::WindowsAdminCenter, "WindowsAdminCenter", "UserName", "Domain", "SafePassword"},
    {ConnectionType::IDrac, "IDrac", "UserName", "Domain", "SafePassword"},
    {ConnectionType::Ilo, "ILO", "UserName", "Domain", "SafePassword"},
    {ConnectionType::Contact, "MetaInformation", "ContactUsername", nullptr, "SafeContactPassword"},
    {ConnectionType::WebBrowser, "Web", "UserName", "Domain", "SafePassword"},
    {ConnectionType::TeamViewer, "TeamViewer", nullptr, nullptr, "SafePassword"},
    {ConnectionType::AddOn, "AddOn", "UserName", "Domain", "SafePassword"},
};

// Settings of a kind whose sub-record holds each named member under a value that names
// it, so that a lookup of the wrong member shows.
Json kindSettings(const KindCase& kind)
{
    Json record = Json::object();
    for (const char* key : {kind.user, kind.domain, kind.password})
        if (key)
            record[key] = std::string(kind.record) + "." + key;
    // A second password member of the same record must not be taken instead.
    if (std::string(kind.record) == "VNC")
        record[std::string(kind.password) == "SafePassword" ? "MsSafePassword" : "SafePassword"] = "wrong";
    return {{"ConnectionType", code(kind.type)}, {kind.record, record}};
}

QString expected(const KindCase& kind, const char* key)
{
    return QString::fromLatin1(kind.record) + QLatin1Char('.') + QLatin1String(key);
}

TEST_F(EntriesUtilsTest, EveryKindReadsItsOwnMembers)
{
    for (const auto& kind : kKindCases) {
        SCOPED_TRACE(std::string(enumMemberName(kind.type)));
        const auto entry = makeEntry(QStringLiteral("e"), kindSettings(kind), meta(QStringLiteral("root")));
        const auto user = EU::getUsernameByEntry(*entry, EntryList{});
        const auto domain = EU::getDomainByEntry(*entry, EntryList{});
        EXPECT_EQ(user, kind.user ? std::optional(expected(kind, kind.user)) : std::nullopt);
        EXPECT_EQ(domain, kind.domain ? std::optional(expected(kind, kind.domain)) : std::nullopt);
        EXPECT_EQ(passwordText(EU::getPasswordByEntry(*entry, EntryList{})), expected(kind, kind.password));
    }
}

TEST_F(EntriesUtilsTest, DataEntryKindsAndCredentialTypesReadTheirMembers)
{
    const Json dataEntry = {{"WebUserName", "web-user"},
                            {"Domain", "web-domain"},
                            {"SafeWebPassword", "web-pw"},
                            {"SafeWifiBaseStationPassword", "wifi-pw"},
                            {"SafeCreditCardPassword", "card-pw"},
                            {"SafeCreditCardPin", "card-pin"},
                            {"EmailPOP3EncryptedPassword", "pop"},
                            {"EmailIMAPEncryptedPassword", "imap"},
                            {"EmailSMTPEncryptedPassword", "smtp"}};
    struct DataCase {
        DataEntryConnectionType kind;
        std::optional<QString> user, domain;
        EntryPassword password;
    };
    CreditCardResult card;
    card.password = QStringLiteral("card-pw");
    card.pin = QStringLiteral("card-pin");
    const DataCase dataCases[] = {
        {DataEntryConnectionType::Web, QStringLiteral("web-user"), QStringLiteral("web-domain"), QStringLiteral("web-pw")},
        {DataEntryConnectionType::Wifi, std::nullopt, std::nullopt, QStringLiteral("wifi-pw")},
        {DataEntryConnectionType::CreditCard, std::nullopt, std::nullopt, card},
        {DataEntryConnectionType::EmailAccount, std::nullopt, std::nullopt,
         EmailAccountPasswordResult{QStringLiteral("pop"), QStringLiteral("imap"), QStringLiteral("smtp")}},
        {DataEntryConnectionType::SecureNote, std::nullopt, std::nullopt, std::monostate{}},
    };
    for (const auto& c : dataCases) {
        SCOPED_TRACE(std::string(enumMemberName(c.kind)));
        Json data = dataEntry;
        data["ConnectionTypeInfos"] = Json::array({{{"DataEntryConnectionType", qint64(c.kind)}}});
        const auto entry = makeEntry(QStringLiteral("d"), {{"ConnectionType", code(ConnectionType::DataEntry)}, {"DataEntry", data}},
                                     meta(QStringLiteral("root"), 32));
        EXPECT_EQ(EU::getUsernameByEntry(*entry, EntryList{}), c.user);
        EXPECT_EQ(EU::getDomainByEntry(*entry, EntryList{}), c.domain);
        EXPECT_EQ(EU::getPasswordByEntry(*entry, EntryList{}), c.password);
    }
    // Without type information a data entry has nothing.
    const auto bare = makeEntry(QStringLiteral("b"), {{"ConnectionType", code(ConnectionType::DataEntry)}, {"DataEntry", dataEntry}});
    EXPECT_EQ(EU::getUsernameByEntry(*bare, EntryList{}), std::nullopt);
    EXPECT_EQ(EU::getPasswordByEntry(*bare, EntryList{}), EntryPassword{});

    const Json credentials = {{"UserName", "user"},
                              {"Domain", "dom"},
                              {"SafePassword", "pw"},
                              {"PrivateKeyOverrideUsername", "key-user"},
                              {"SafePrivateKeyOverridePassword", "key-pw"},
                              {"ClientID", "client"},
                              {"SafeClientSecret", "secret"},
                              {"SafeAPIKey", "api"},
                              {"PasswordList", Json::array({{{"SafePassword", "item-pw"}}})}};
    struct CredentialCase {
        std::optional<CredentialResolverConnectionType> type;
        QString user;
        std::optional<QString> password;
        bool list;
    };
    using C = CredentialResolverConnectionType;
    const CredentialCase credentialCases[] = {
        {C::PrivateKey, QStringLiteral("key-user"), QStringLiteral("key-pw"), false},
        {C::AzureServicePrincipal, QStringLiteral("client"), QStringLiteral("secret"), false},
        {C::PasswordList, QStringLiteral("user"), std::nullopt, true},
        {C::ApiKey, QStringLiteral("user"), QStringLiteral("api"), false},
        {C::OTP, QStringLiteral("user"), std::nullopt, false},
        {C::Default, QStringLiteral("user"), QStringLiteral("pw"), false},
        {C::KeePass, QStringLiteral("user"), QStringLiteral("pw"), false},
        {std::nullopt, QStringLiteral("user"), QStringLiteral("pw"), false},
    };
    for (const auto& c : credentialCases) {
        Json settings = credentials;
        if (c.type)
            settings["CredentialType"] = qint64(*c.type);
        const auto entry = makeEntry(QStringLiteral("c"), {{"ConnectionType", code(ConnectionType::Credential)}, {"Credentials", settings}});
        EXPECT_EQ(EU::getUsernameByEntry(*entry, EntryList{}), c.user);
        EXPECT_EQ(EU::getDomainByEntry(*entry, EntryList{}), QStringLiteral("dom")) << "every credential type";
        const auto password = EU::getPasswordByEntry(*entry, EntryList{});
        EXPECT_EQ(passwordText(password), c.password);
        EXPECT_EQ(std::holds_alternative<PasswordListResult>(password), c.list);
    }
}

TEST_F(EntriesUtilsTest, FoldersShortcutsAndFormats)
{
    // A folder answers from its folder details, then from its root details.
    const auto folder = makeFolder(QStringLiteral("f"), QStringLiteral("root"),
                                   {{"GroupDetails", {{"Domain", "g-dom"}}},
                                    {"Root", {{"UserName", "r-user"}, {"SafePassword", "r-pw"}}}});
    EXPECT_EQ(EU::getUsernameByEntry(*folder, EntryList{}), QStringLiteral("r-user"));
    EXPECT_EQ(passwordText(EU::getPasswordByEntry(*folder, EntryList{})), QStringLiteral("r-pw"));
    const auto folderOwn = makeFolder(QStringLiteral("g"), QStringLiteral("root"),
                                      {{"GroupDetails", {{"UserName", "g-user"}}}, {"Root", {{"UserName", "r-user"}}}});
    EXPECT_EQ(EU::getUsernameByEntry(*folderOwn, EntryList{}), QStringLiteral("g-user"));

    // A shortcut with a credential link: the linked user name and password, no domain.
    const auto credential = makeCredential(QStringLiteral("cred"), QStringLiteral("linked"), QStringLiteral("linked-pw"),
                                           QStringLiteral("linked-dom"));
    const auto shortcut = makeEntry(QStringLiteral("s"),
                                    {{"ConnectionType", code(ConnectionType::Shortcut)},
                                     {"CredentialConnectionID", "cred"},
                                     {"RDP", {{"Domain", "own"}}}},
                                    meta(QStringLiteral("root"), EU::kShortcutMetadataType));
    const EntryList all = list({credential, shortcut});
    EXPECT_EQ(EU::getUsernameByEntry(*shortcut, all), QStringLiteral("linked"));
    EXPECT_EQ(passwordText(EU::getPasswordByEntry(*shortcut, all)), QStringLiteral("linked-pw"));
    EXPECT_EQ(EU::getDomainByEntry(*shortcut, all), std::nullopt);
    // The resolved variants give nothing for a shortcut.
    const View shortcutView(shortcut, *shortcut->connection());
    EXPECT_EQ(EU::getUsernameByResolvedEntry(shortcutView, all), std::nullopt);
    EXPECT_EQ(EU::getDomainByResolvedEntry(shortcutView, all), std::nullopt);

    // Formats, including the lone separators of missing parts.
    using F = ConnectionUserNameFormat;
    struct FormatCase {
        F format;
        Json rdp;
        std::optional<QString> result;
    };
    const FormatCase formats[] = {
        {F::DomainBackslashUser, Json::object(), QStringLiteral("\\")},
        {F::UserAtDomain, Json::object(), QStringLiteral("@")},
        {F::DomainBackslashUser, {{"UserName", "u"}, {"Domain", "d"}}, QStringLiteral("d\\u")},
        {F::UserAtDomain, {{"UserName", "u"}, {"Domain", "d"}}, QStringLiteral("u@d")},
        {F::User, {{"UserName", "u"}, {"Domain", "d"}}, QStringLiteral("u")},
        {F::AssociatedEmail, {{"UserName", "u"}}, QStringLiteral("mail@example.com")},
        {F::UPN, {{"UserName", "u"}}, QStringLiteral("u@corp")},
        {F::Default, {{"UserName", "u"}}, std::nullopt},
        {F::LowerCase, {{"UserName", "u"}}, std::nullopt},
    };
    for (const auto& c : formats) {
        const auto entry = makeEntry(QStringLiteral("r"),
                                     {{"ConnectionType", code(ConnectionType::RDPConfigured)},
                                      {"UserNameFormat", qint64(c.format)},
                                      {"RDP", c.rdp},
                                      {"MetaInformation", {{"AssociatedEmail", "mail@example.com"}, {"UPN", "u@corp"}}}});
        EXPECT_EQ(EU::getUsernameFormatByEntry(*entry, EntryList{}), c.result) << int(c.format);
    }
}

TEST_F(EntriesUtilsTest, ResolvedVariantsReadResolvedValuesAndResolveTheLink)
{
    const auto rdp = makeEntry(QStringLiteral("r"), {{"ConnectionType", code(ConnectionType::RDPConfigured)},
                                                     {"UserNameFormat", qint64(ConnectionUserNameFormat::UserAtDomain)},
                                                     {"RDP", {{"UserName", "u"}, {"Domain", "d"}}}});
    const View view(rdp, Connection::fromJson(markTexts(rdp->connection()->toJson())));
    EXPECT_EQ(EU::getUsernameByResolvedEntry(view, EntryList{}), QStringLiteral("u*"));
    EXPECT_EQ(EU::getUsernameFormatByResolvedEntry(view, EntryList{}), QStringLiteral("u*@d*"));

    const auto credential = makeCredential(QStringLiteral("cred"), QStringLiteral("lu"), QStringLiteral("pw"),
                                           QStringLiteral("ld"));
    const auto linked = makeEntry(QStringLiteral("l"), {{"ConnectionType", code(ConnectionType::RDPConfigured)},
                                                        {"CredentialConnectionID", "cred"}});
    const View linkedView(linked, *linked->connection());
    EXPECT_EQ(EU::getUsernameByResolvedEntry(linkedView, list({credential})), QStringLiteral("lu*"));
    EXPECT_EQ(EU::getDomainByResolvedEntry(linkedView, list({credential})), QStringLiteral("ld*"));

    // Contact, add-on and the root answer nothing in the resolved variants.
    for (auto type : {ConnectionType::Contact, ConnectionType::AddOn}) {
        const auto entry = makeEntry(QStringLiteral("x"), {{"ConnectionType", code(type)},
                                                           {"MetaInformation", {{"ContactUsername", "c"}}},
                                                           {"AddOn", {{"UserName", "a"}}}});
        const View v(entry, *entry->connection());
        EXPECT_EQ(EU::getUsernameByResolvedEntry(v, EntryList{}), std::nullopt);
    }
}

// --- links and inheritance ----------------------------------------------------------

TEST_F(EntriesUtilsTest, LinksAndInheritance)
{
    const auto root = makeRoot();
    const auto folder = makeFolder(QStringLiteral("f"), QStringLiteral("root"),
                                   {{"GroupDetails", {{"UserName", "folder-user"}, {"SafePassword", "folder-pw"}}}});
    const auto inheriting = makeEntry(QStringLiteral("e"),
                                      {{"ConnectionType", code(ConnectionType::RDPConfigured)},
                                       {"CredentialConnectionID", EU::kInheritedCredentialId.toStdString()},
                                       {"RDP", {{"UserName", "own"}}}},
                                      meta(QStringLiteral("f")));
    const EntryList all = list({root, folder, inheriting});

    // The inherited id names no entry: the entry answers from its own record…
    EXPECT_EQ(EU::getLinkedCredential(*inheriting, all), nullptr);
    EXPECT_EQ(EU::getUsernameByEntry(*inheriting, all), QStringLiteral("own"));
    // …while the entry whose credentials apply is the folder.
    EXPECT_EQ(EU::getInheritedOrLinkedEntry(inheriting, all), folder);

    // An index without the link id finds nothing, even though the list holds the entry.
    const auto credential = makeCredential(QStringLiteral("cred"), QStringLiteral("lu"), QStringLiteral("lp"));
    const auto linking = makeEntry(QStringLiteral("l"), {{"ConnectionType", code(ConnectionType::RDPConfigured)},
                                                         {"CredentialConnectionID", "cred"}, {"RDP", {{"UserName", "own"}}}});
    const EntryList withCredential = list({credential, linking});
    const EU::ConnectionIndex emptyIndex;
    EXPECT_EQ(EU::getLinkedCredential(*linking, withCredential), credential);
    EXPECT_EQ(EU::getLinkedCredential(*linking, withCredential, &emptyIndex), nullptr);
    EXPECT_EQ(EU::getUsernameByEntry(*linking, withCredential, &emptyIndex), QStringLiteral("own"));

    // A data entry links through its data-entry record (known by metadata type 32).
    const auto data = makeEntry(QStringLiteral("d"),
                                {{"ConnectionType", code(ConnectionType::DataEntry)},
                                 {"CredentialConnectionID", "nothing"},
                                 {"DataEntry", {{"CredentialConnectionID", "cred"}}}},
                                meta(QStringLiteral("root"), 32));
    EXPECT_EQ(EU::getLinkedCredential(*data, withCredential), credential);
}

TEST_F(EntriesUtilsTest, LinkCycleEndsWithTheEntryItself)
{
    const auto a = makeEntry(QStringLiteral("a"), {{"ConnectionType", code(ConnectionType::Credential)}, {"CredentialConnectionID", "b"}});
    const auto b = makeEntry(QStringLiteral("b"), {{"ConnectionType", code(ConnectionType::Credential)}, {"CredentialConnectionID", "a"}});
    EXPECT_EQ(EU::getInheritedOrLinkedEntry(a, list({a, b})), a);
    EXPECT_EQ(EU::getInheritedOrLinkedEntry(b, list({a, b})), b);

    // A chain that ends normally gives its last entry.
    const auto c = makeEntry(QStringLiteral("c"), {{"ConnectionType", code(ConnectionType::RDPConfigured)}, {"CredentialConnectionID", "d"}});
    const auto d = makeEntry(QStringLiteral("d"), {{"ConnectionType", code(ConnectionType::Credential)}, {"CredentialConnectionID", "unknown"}});
    EXPECT_EQ(EU::getInheritedOrLinkedEntry(c, list({c, d})), d);
    // No list: the entry itself.
    EXPECT_EQ(EU::getInheritedOrLinkedEntry(c, std::nullopt), c);
}

TEST_F(EntriesUtilsTest, InheritanceWithoutRegisteredSourceFails)
{
    EntriesPorts::setEntriesSource(nullptr);
    const auto root = makeRoot();
    const auto entry = makeEntry(QStringLiteral("e"), {{"ConnectionType", code(ConnectionType::RDPConfigured)},
                                                       {"CredentialConnectionID", EU::kInheritedCredentialId.toStdString()}},
                                 meta(QStringLiteral("root")));
    EXPECT_THROW(EU::getInheritedOrLinkedEntry(entry, list({root, entry})), std::logic_error);
}

TEST_F(EntriesUtilsTest, CredentialSourceAmongAncestors)
{
    const auto shortcut = makeEntry(QStringLiteral("s"), {{"ConnectionType", code(ConnectionType::Shortcut)},
                                                          {"CredentialConnectionID", "x"}},
                                    meta(QStringLiteral("root"), EU::kShortcutMetadataType));
    const auto listFolder = makeEntry(QStringLiteral("pl"), {{"ConnectionType", code(ConnectionType::Credential)},
                                                             {"Credentials", {{"CredentialType", qint64(CredentialResolverConnectionType::PasswordList)},
                                                                              {"PasswordList", Json::array({{{"SafePassword", "x"}}})}}}});
    const auto emptyCard = makeEntry(QStringLiteral("cc"), {{"ConnectionType", code(ConnectionType::DataEntry)},
                                                            {"DataEntry", {{"ConnectionTypeInfos", Json::array({{{"DataEntryConnectionType", qint64(DataEntryConnectionType::CreditCard)}}})},
                                                                           {"SafeCreditCardPin", ""}}}});
    const auto pinCard = makeEntry(QStringLiteral("pc"), {{"ConnectionType", code(ConnectionType::DataEntry)},
                                                          {"DataEntry", {{"ConnectionTypeInfos", Json::array({{{"DataEntryConnectionType", qint64(DataEntryConnectionType::CreditCard)}}})},
                                                                         {"SafeCreditCardPin", "1"}}}});
    const auto linkedFolder = makeFolder(QStringLiteral("lf"), QStringLiteral("root"), {{"CredentialConnectionID", EU::kNoCredentialId.toStdString()}});
    EXPECT_EQ(EU::getEntryByCredentialSource(EntryList{}), nullptr);
    // Shortcuts are skipped; a password list and an empty card are no valid password.
    EXPECT_EQ(EU::getEntryByCredentialSource(list({shortcut, listFolder, emptyCard, pinCard})), pinCard);
    EXPECT_EQ(EU::getEntryByCredentialSource(list({shortcut, listFolder, linkedFolder, pinCard})), linkedFolder);
    EXPECT_EQ(EU::getEntryByCredentialSource(list({shortcut, listFolder, emptyCard})), nullptr);
}

TEST_F(EntriesUtilsTest, RecursiveInheritanceStopsAfterTwentyFourSteps)
{
    // root <- f0 <- f1 … <- f(n-1) <- entry, every folder inheriting from its parent.
    const auto chain = [](int folders) {
        EntryList all{makeRoot()};
        QString parent = QStringLiteral("root");
        for (int i = 0; i < folders; ++i) {
            const QString id = QStringLiteral("f%1").arg(i);
            all.append(makeFolder(id, parent, {{"CredentialConnectionID", EU::kInheritedCredentialId.toStdString()}}));
            parent = id;
        }
        all.append(makeEntry(QStringLiteral("entry"), {{"ConnectionType", code(ConnectionType::RDPConfigured)},
                                                       {"CredentialConnectionID", EU::kInheritedCredentialId.toStdString()}},
                             meta(parent)));
        return all;
    };
    const EntryList deep = chain(30);
    EXPECT_EQ(EU::getRecursiveInheritedCredentialEntry(deep.last(), deep), nullptr);
    // A short chain climbs to the root.
    const EntryList shallow = chain(3);
    EXPECT_EQ(EU::getRecursiveInheritedCredentialEntry(shallow.last(), shallow), shallow.first());

    // A farther ancestor with a link is passed over; a folder with embedded credentials wins.
    const auto root = makeRoot();
    const auto top = makeFolder(QStringLiteral("top"), QStringLiteral("root"), {{"CredentialConnectionID", "cred"}});
    const auto mid = makeFolder(QStringLiteral("mid"), QStringLiteral("top"), {{"GroupDetails", {{"Domain", "corp"}}}});
    const auto low = makeFolder(QStringLiteral("low"), QStringLiteral("mid"));
    const auto entry = makeEntry(QStringLiteral("e"), {{"ConnectionType", code(ConnectionType::RDPConfigured)}}, meta(QStringLiteral("low")));
    EXPECT_EQ(EU::getRecursiveInheritedCredentialEntry(entry, list({root, top, mid, low, entry})), mid);
    // A direct parent with a link (not inherited) is the answer itself.
    const auto direct = makeEntry(QStringLiteral("e2"), {{"ConnectionType", code(ConnectionType::RDPConfigured)}}, meta(QStringLiteral("top")));
    EXPECT_EQ(EU::getRecursiveInheritedCredentialEntry(direct, list({root, top, direct})), top);

    // The vault-wide form fetches the vault's entries first.
    entries.all = list({root, top, mid, low, entry});
    EXPECT_EQ(runTask(EU::getAncestorDecryptedEntry(QStringLiteral("vault-1"), entry)), mid);
    EXPECT_EQ(entries.requestedVaults, QStringList{QStringLiteral("vault-1")});
}

TEST_F(EntriesUtilsTest, InheritedOneTimePassword)
{
    const auto root = makeRoot();
    const auto source = makeEntry(QStringLiteral("otp-source"), {{"ConnectionType", code(ConnectionType::Credential)}});
    const auto pointing = makeFolder(QStringLiteral("p"), QStringLiteral("root"),
                                     {{"OTP", {{"SourceMode", qint64(CredentialSourceMode::CredentialEntry)}, {"ConnectionID", "otp-source"}}}});
    const auto keyed = makeFolder(QStringLiteral("k"), QStringLiteral("root"), {{"OTP", {{"SafeKey", "key"}}}});
    const auto underPointing = makeEntry(QStringLiteral("a"), {{"ConnectionType", code(ConnectionType::RDPConfigured)}}, meta(QStringLiteral("p")));
    const auto underKeyed = makeEntry(QStringLiteral("b"), {{"ConnectionType", code(ConnectionType::RDPConfigured)}}, meta(QStringLiteral("k")));
    EXPECT_EQ(EU::getInheritedOtpEntry(*underPointing, list({root, source, pointing, keyed})), source);
    EXPECT_EQ(EU::getInheritedOtpEntry(*underKeyed, list({root, pointing, keyed})), keyed);
    // The source entry is not in the list: nothing.
    EXPECT_EQ(EU::getInheritedOtpEntry(*underPointing, list({root, pointing})), nullptr);
}

// --- tree ---------------------------------------------------------------------------

TEST_F(EntriesUtilsTest, TreeRelations)
{
    const auto root = makeRoot();
    const auto top = makeEntry(QStringLiteral("t"), {{"ConnectionType", code(ConnectionType::RDPConfigured)}},
                               meta(EU::kEmptyGuid));
    // A top-level entry's ancestors end with the root twice.
    EXPECT_EQ(EU::getAncestors(*top, list({root, top})), list({root, root}));

    const auto folder = makeFolder(QStringLiteral("f"), QStringLiteral("root"));
    const auto child = makeEntry(QStringLiteral("c"), {{"ConnectionType", code(ConnectionType::RDPConfigured)}}, meta(QStringLiteral("f")));
    EXPECT_TRUE(EU::isDescendant(*folder, *child, list({root, folder, child})));
    EXPECT_TRUE(EU::isDescendant(*root, *child, list({root, folder, child})));
    EXPECT_FALSE(EU::isDescendant(*child, *child, list({root, folder, child})));

    // Parent links that loop end the walk.
    const auto x = makeFolder(QStringLiteral("x"), QStringLiteral("y"));
    const auto y = makeFolder(QStringLiteral("y"), QStringLiteral("x"));
    EXPECT_EQ(EU::getAncestors(*x, list({x, y, root})), list({y, x, root}));

    // A server shortcut lies only below the folders its folder paths name.
    const auto serverFolder = makeFolder(QStringLiteral("sf"), QStringLiteral("root"), {{"Group", "Team\\Linux"}});
    auto shortcut = makeEntry(QStringLiteral("sc"), {{"ConnectionType", code(ConnectionType::RDPConfigured)}, {"Group", "Other;Team\\Linux"}},
                              meta(QStringLiteral("sf")));
    shortcut->setIsShortcutOstrel(true);
    EXPECT_TRUE(EU::isChild(*serverFolder, *shortcut));
    shortcut->connection()->setGroup(QStringLiteral("Other"));
    EXPECT_FALSE(EU::isChild(*serverFolder, *shortcut));
    shortcut->connection()->setGroup(std::nullopt);
    EXPECT_FALSE(EU::isChild(*serverFolder, *shortcut));
}

TEST_F(EntriesUtilsTest, ServerFolderPaths)
{
    const auto root = makeRoot();
    const auto team = makeEntry(QStringLiteral("team"), {{"ConnectionType", code(ConnectionType::Group)}, {"Name", "Team"}, {"Group", "Team"}});
    const auto linux = makeEntry(QStringLiteral("linux"), {{"ConnectionType", code(ConnectionType::Group)}, {"Name", "Linux"}, {"Group", "Team\\Linux"}});
    const auto wrong = makeEntry(QStringLiteral("wrong"), {{"ConnectionType", code(ConnectionType::Group)}, {"Name", "Linux"}, {"Group", "Linux"}});
    const auto host = makeEntry(QStringLiteral("host"), {{"ConnectionType", code(ConnectionType::RDPConfigured)}, {"Group", "Team\\Linux"}});
    const auto topHost = makeEntry(QStringLiteral("top"), {{"ConnectionType", code(ConnectionType::RDPConfigured)}, {"Group", ""}});
    const EntryList all = list({root, team, linux, wrong, host, topHost});
    EXPECT_EQ(EU::getParentFromGroup(*team, all), root);
    EXPECT_EQ(EU::getParentFromGroup(*linux, all), team);
    EXPECT_EQ(EU::getParentFromGroup(*host, all), linux);
    EXPECT_FALSE(EU::isChildFromGroup(*team, *wrong));
    // The root would accept it, but an empty folder path has no parent.
    EXPECT_TRUE(EU::isChildFromGroup(*root, *topHost));
    EXPECT_EQ(EU::getParentFromGroup(*topHost, all), nullptr);
    // Two folders of the same path are not parent and child.
    const auto twin = makeEntry(QStringLiteral("twin"), {{"ConnectionType", code(ConnectionType::Group)}, {"Name", "Team"}, {"Group", "Team"}});
    EXPECT_FALSE(EU::isChildFromGroup(*team, *twin));
}

TEST_F(EntriesUtilsTest, IndexAndContacts)
{
    const auto first = makeEntry(QStringLiteral("a"), {{"ConnectionType", code(ConnectionType::RDPConfigured)}, {"ID", "same"}});
    const auto second = makeEntry(QStringLiteral("b"), {{"ConnectionType", code(ConnectionType::RDPConfigured)}, {"ID", "same"}});
    const auto index = EU::indexByConnectionId(EntryList{first, nullptr, second});
    EXPECT_EQ(index.size(), 1);
    EXPECT_EQ(index.value(QStringLiteral("same")), first);
    EXPECT_TRUE(EU::indexByConnectionId(std::nullopt).isEmpty());

    const auto root = makeRoot();
    const auto folder = makeFolder(QStringLiteral("f"), QStringLiteral("root"));
    const auto contact = [](const QString& id, ContactConnectionType type) {
        return makeEntry(id, {{"ConnectionType", code(ConnectionType::Contact)}, {"MetaInformation", {{"ContactType", qint64(type)}}}},
                         meta(QStringLiteral("f")));
    };
    const auto c1 = contact(QStringLiteral("c1"), ContactConnectionType(0));
    const auto c2 = contact(QStringLiteral("c2"), ContactConnectionType(1));
    const auto other = makeEntry(QStringLiteral("o"), {{"ConnectionType", code(ConnectionType::RDPConfigured)}}, meta(QStringLiteral("f")));
    const EntryList all = list({root, folder, c1, other, c2});
    // The folder is listed once, after the first contact.
    EXPECT_EQ(EU::findContactsAndParents(all, std::nullopt), list({c1, folder, root, c2}));
    EXPECT_EQ(EU::findContactsAndParents(all, ContactConnectionType(1)), list({c2, folder, root}));
    EXPECT_EQ(EU::findContactsAndParents(std::nullopt, std::nullopt), std::nullopt);
}

TEST_F(EntriesUtilsTest, CopiesGetFreshIdsAndRewrittenLinks)
{
    auto copied = makeFolder(QStringLiteral("folder"), QStringLiteral("root"),
                             {{"CredentialConnectionID", EU::kInheritedCredentialId.toStdString()}});
    auto credential = makeCredential(QStringLiteral("cred"), QStringLiteral("u"), QStringLiteral("p"));
    credential->metadata()->setParentId(QStringLiteral("folder"));
    auto inside = makeEntry(QStringLiteral("in"), {{"ConnectionType", code(ConnectionType::RDPConfigured)}, {"CredentialConnectionID", "cred"}},
                            meta(QStringLiteral("folder")));
    auto outside = makeEntry(QStringLiteral("out"), {{"ConnectionType", code(ConnectionType::RDPConfigured)}, {"CredentialConnectionID", "elsewhere"}},
                             meta(QStringLiteral("folder")));
    auto data = makeEntry(QStringLiteral("data"), {{"ConnectionType", code(ConnectionType::DataEntry)}, {"DataEntry", {{"CredentialConnectionID", "cred"}}}},
                          meta(QStringLiteral("folder"), 32));
    QList<MutableEntry> entries{copied, nullptr, credential, inside, outside, data};
    EU::updateEntriesIdAndLinkId(entries);

    QSet<QString> ids;
    for (const auto& [entry, old] : std::initializer_list<std::pair<MutableEntry, const char*>>{
             {copied, "folder"}, {credential, "cred"}, {inside, "in"}, {outside, "out"}, {data, "data"}}) {
        EXPECT_EQ(entry->originalID(), QString::fromLatin1(old));
        EXPECT_NE(entry->connection()->id(), QString::fromLatin1(old));
        EXPECT_EQ(entry->id(), entry->connection()->id());
        ids.insert(*entry->id());
    }
    EXPECT_EQ(ids.size(), 5);
    for (const auto& child : {credential, inside, outside, data})
        EXPECT_EQ(child->metadata()->parentId(), copied->id());
    EXPECT_EQ(copied->metadata()->parentId(), QStringLiteral("root")) << "the copied entry keeps its parent";
    EXPECT_EQ(inside->connection()->credentialConnectionID(), credential->id());
    EXPECT_EQ(data->connection()->dataEntry()->credentialConnectionID(), credential->id());
    EXPECT_EQ(outside->connection()->credentialConnectionID(), std::nullopt);
    EXPECT_EQ(copied->connection()->credentialConnectionID(), std::nullopt) << "the inherited id is cleared";
}

// --- paths --------------------------------------------------------------------------

// True when every member of the path is a key of the record engine's tables, starting
// at the settings record.
bool pathFitsConnection(const QString& expression)
{
    const auto path = JsonPath::parse(expression);
    if (!path)
        return false;
    const RecordType* type = &Connection::staticType();
    for (const auto& segment : path->segments()) {
        if (!type)
            return false;
        const int index = type->indexOfKey(segment.name);
        if (index < 0 || std::string_view(type->field(index).key) != segment.name)
            return false;
        const FieldDef& field = type->field(index);
        type = field.recordType ? &field.recordType() : nullptr;
    }
    return true;
}

TEST_F(EntriesUtilsTest, PasswordPathsNameRecordKeys)
{
    for (const auto& kind : kKindCases) {
        const auto entry = makeEntry(QStringLiteral("e"), kindSettings(kind));
        const auto path = EU::getPasswordJsonPathByEntry(*entry, EntryList{});
        ASSERT_TRUE(std::holds_alternative<QString>(path)) << std::string(enumMemberName(kind.type));
        EXPECT_TRUE(pathFitsConnection(std::get<QString>(path))) << std::get<QString>(path).toStdString();
    }
    using C = CredentialResolverConnectionType;
    for (auto type : {C::PrivateKey, C::AzureServicePrincipal, C::PasswordList, C::ApiKey, C::OTP, C::Default, C::KeePass}) {
        const auto entry = makeEntry(QStringLiteral("c"), {{"ConnectionType", code(ConnectionType::Credential)},
                                                           {"Credentials", {{"CredentialType", qint64(type)}}}});
        const auto path = std::get<QString>(EU::getPasswordJsonPathByEntry(*entry, EntryList{}));
        EXPECT_TRUE(pathFitsConnection(path)) << path.toStdString();
        if (type == C::OTP)
            EXPECT_EQ(path, QStringLiteral("$.Credentials.SafePassword"));
    }
    const auto dataPath = [](DataEntryConnectionType kind) {
        const auto entry = makeEntry(QStringLiteral("d"), {{"ConnectionType", code(ConnectionType::DataEntry)},
                                                           {"DataEntry", {{"ConnectionTypeInfos", Json::array({{{"DataEntryConnectionType", qint64(kind)}}})}}}});
        return EU::getPasswordJsonPathByEntry(*entry, EntryList{});
    };
    EXPECT_TRUE(pathFitsConnection(std::get<QString>(dataPath(DataEntryConnectionType::Wifi))));
    EXPECT_TRUE(pathFitsConnection(std::get<QString>(dataPath(DataEntryConnectionType::Web))));
    const auto card = std::get<CreditCardJsonResult>(dataPath(DataEntryConnectionType::CreditCard));
    const auto mail = std::get<EmailAccountPasswordJsonResult>(dataPath(DataEntryConnectionType::EmailAccount));
    EXPECT_EQ(card.paths.size(), 2);
    EXPECT_EQ(mail.paths.size(), 3);
    for (const auto& path : card.paths + mail.paths)
        EXPECT_TRUE(pathFitsConnection(path)) << path.toStdString();
    EXPECT_EQ(dataPath(DataEntryConnectionType::SecureNote), EntryPasswordPath{});

    // The root, a shortcut and a linked entry.
    EXPECT_EQ(EU::getPasswordJsonPathByEntry(*makeRoot(), EntryList{}), EntryPasswordPath{});
    const auto credential = makeCredential(QStringLiteral("cred"), QStringLiteral("u"), QStringLiteral("p"));
    const auto linked = makeEntry(QStringLiteral("l"), {{"ConnectionType", code(ConnectionType::VNC)}, {"CredentialConnectionID", "cred"}});
    EXPECT_EQ(EU::getPasswordJsonPathByEntry(*linked, list({credential})), EntryPasswordPath{QStringLiteral("$.Credentials.SafePassword")});
    const auto shortcut = makeEntry(QStringLiteral("s"), {{"ConnectionType", code(ConnectionType::VNC)}, {"CredentialConnectionID", "cred"}},
                                    meta(QStringLiteral("root"), EU::kShortcutMetadataType));
    EXPECT_EQ(EU::getPasswordJsonPathByEntry(*shortcut, list({credential})), EntryPasswordPath{});
}

TEST_F(EntriesUtilsTest, PasswordPathFindsThePasswordInCleanSettings)
{
    struct Case {
        ConnectionType type;
        const char* record;
        const char* member;
    };
    for (const auto& c : {Case{ConnectionType::RDPConfigured, "RDP", "SafePassword"},
                          Case{ConnectionType::VPN, "VPN", "VPNSafePassword"},
                          Case{ConnectionType::AppleRemoteDesktop, "VNC", "MsSafePassword"}}) {
        const auto entry = makeEntry(QStringLiteral("e"), {{"ConnectionType", code(c.type)}, {c.record, {{c.member, "protected"}}}});
        const auto path = JsonPath::parse(std::get<QString>(EU::getPasswordJsonPathByEntry(*entry, EntryList{})));
        ASSERT_TRUE(path);
        const Json clean = MiscHelper::getCleanConnectionJson(*entry->connection());
        const auto found = path->evaluate(clean);
        ASSERT_EQ(found.size(), 1u) << c.record;
        EXPECT_EQ(*found.front(), "protected");
    }
}

// --- supported types ----------------------------------------------------------------

TEST_F(EntriesUtilsTest, SupportedTypes)
{
    auto credential = makeEntry(QStringLiteral("c"), {{"ConnectionType", code(ConnectionType::Credential)}, {"Credentials", Json::object()}});
    EXPECT_TRUE(EU::isEntrySupported(*credential));
    EXPECT_EQ(credential->connection()->credentials()->credentialType(), CredentialResolverConnectionType::Default);

    struct Case {
        Json settings;
        bool supported;
    };
    const auto vpn = [](VPNApplication application) {
        return Json{{"ConnectionType", code(ConnectionType::VPN)}, {"VPN", {{"Application", qint64(application)}}}};
    };
    const auto data = [](DataEntryConnectionType kind) {
        return Json{{"ConnectionType", code(ConnectionType::DataEntry)},
                    {"DataEntry", {{"ConnectionTypeInfos", Json::array({{{"DataEntryConnectionType", qint64(kind)}}})}}}};
    };
    const Case cases[] = {
        {vpn(VPNApplication::CustomPowerShell), true},
        {vpn(VPNApplication::Custom), true},
        {vpn(VPNApplication::Microsoft), false},
        {{{"ConnectionType", code(ConnectionType::VPN)}}, false},
        {data(DataEntryConnectionType::Web), false},
        {data(DataEntryConnectionType::CreditCard), true},
        {{{"ConnectionType", code(ConnectionType::DataEntry)}, {"DataEntry", Json::object()}}, false},
        {{{"ConnectionType", code(ConnectionType::Credential)}, {"Credentials", {{"CredentialType", qint64(CredentialResolverConnectionType::KeePass)}}}}, false},
        {{{"ConnectionType", code(ConnectionType::RDPConfigured)}}, true},
        {{{"ConnectionType", code(ConnectionType::Root)}}, true},
        {{{"ConnectionType", code(ConnectionType::Dameware)}}, false},
    };
    for (const auto& c : cases) {
        auto entry = makeEntry(QStringLiteral("e"), c.settings);
        EXPECT_EQ(EU::isEntrySupported(*entry), c.supported) << c.settings.dump();
        EXPECT_EQ(EU::isEntryTypeSupported(*entry), c.supported) << c.settings.dump();
    }
    EXPECT_EQ(EU::supportedConnectionTypes().size(), 18);
    EXPECT_EQ(EU::supportedCredentialConnectionTypes().size(), 8);
    EXPECT_EQ(EU::supportedDataEntryConnectionTypes().size(), 16);
}

// --- keys and door codes ------------------------------------------------------------

TEST_F(EntriesUtilsTest, MissingKeyIdsAreFetchedOnce)
{
    auto entry = makeEntry(QStringLiteral("e"), {{"ConnectionType", code(ConnectionType::RDPConfigured)}});
    cloud.key = QStringLiteral("key-1");
    runTask(EU::setEntryPasswordKey(entry, QStringLiteral("v")));
    EXPECT_EQ(entry->metadata()->passwordKey(), QStringLiteral("key-1"));
    runTask(EU::setEntryPasswordKey(entry, QStringLiteral("v")));
    cloud.key = std::nullopt;
    runTask(EU::setEntrySensitiveKey(entry, QStringLiteral("v")));
    EXPECT_EQ(entry->metadata()->sensitiveKey(), std::nullopt);
    EXPECT_EQ(cloud.keyCalls, (QStringList{QStringLiteral("v|e|password"), QStringLiteral("v|e|sensitive")}));
}

TEST_F(EntriesUtilsTest, DoorCodeRevealTouchesOnlyTheViewsRow)
{
    auto entry = makeEntry(QStringLiteral("e"), {{"ConnectionType", code(ConnectionType::DataEntry)}});
    const QString protectedCode = QStringLiteral(R"({"Type":1,"Data":"AAAA"})");
    DataEntryDoorCodeValue row;
    row.setSafeCode(protectedCode);
    row.setIsProtected(true);
    const Json entryBefore = entry->connection()->toJson();

    // The entry has no password key: the cloud service resolves the code.
    const auto shown = runTask(EU::resolveDoorCode(row, entry, QStringLiteral("vault")));
    EXPECT_EQ(shown.doorCode(), QStringLiteral("1234"));
    EXPECT_EQ(shown.safeCode(), QStringLiteral("1234"));
    EXPECT_EQ(shown.isProtected(), false);
    EXPECT_EQ(cloud.resolveCalls, QStringList{QStringLiteral("vault|") + protectedCode});
    EXPECT_TRUE(entry->isPasswordPromptViewed().value_or(false));
    EXPECT_EQ(row.safeCode(), protectedCode) << "the caller's row is not changed";
    EXPECT_EQ(entry->connection()->toJson(), entryBefore);

    // Hiding copies the shown code back; revealing it again needs no decryption.
    const auto hidden = runTask(EU::resolveDoorCode(shown, entry, QStringLiteral("vault")));
    EXPECT_EQ(hidden.isProtected(), true);
    EXPECT_EQ(hidden.safeCode(), QStringLiteral("1234"));
    const auto again = runTask(EU::resolveDoorCode(hidden, entry, QStringLiteral("vault")));
    EXPECT_EQ(again.doorCode(), QStringLiteral("1234"));
    EXPECT_EQ(cloud.resolveCalls.size(), 1);

    // A null flag counts as hidden and becomes true.
    DataEntryDoorCodeValue unflagged;
    unflagged.setSafeCode(QStringLiteral("plain"));
    const auto revealed = runTask(EU::resolveDoorCode(unflagged, entry, QStringLiteral("vault")));
    EXPECT_EQ(revealed.doorCode(), QStringLiteral("plain"));
    EXPECT_EQ(revealed.isProtected(), true);
}

} // namespace
