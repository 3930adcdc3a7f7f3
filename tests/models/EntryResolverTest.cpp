#include "models/Connection.h"
#include "models/EntryResolver.h"
#include "models/enums/CredentialResolverConnectionType.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>

using namespace models;

namespace {

// The entries known together, as the entries layer holds them.
struct KnownEntry {
    std::optional<QString> name;
    std::optional<QString> parentId;
    Json settings; // null: no settings record
};

struct Vault {
    std::optional<QString> name = QStringLiteral("Main vault");
    std::map<QString, KnownEntry> entries;
};

// A resolved entry as the entries layer builds it: a look-up makes a new entry whose
// resolved name passes its raw name through the resolver.
class FakeEntry : public ResolvingEntry {
public:
    static std::shared_ptr<const FakeEntry> make(std::shared_ptr<const Vault> vault, QString id)
    {
        auto entry = std::shared_ptr<FakeEntry>(new FakeEntry(std::move(vault), std::move(id)));
        if (entry->known_.name)
            entry->resolvedName_ = EntryResolver::resolveAllVariables(*entry, *entry->known_.name);
        return entry;
    }

    std::optional<QString> rawId() const override { return id_; }
    const Connection* rawConnection() const override { return connection_ ? &*connection_ : nullptr; }
    std::optional<QString> rawName() const override { return known_.name; }
    std::optional<QString> rawParentId() const override { return known_.parentId; }
    std::optional<QString> resolvedName() const override { return resolvedName_; }
    std::optional<QString> vaultName() const override { return vault_->name; }
    std::shared_ptr<const ResolvingEntry> parent() const override
    {
        return getResolvedEntryById(known_.parentId.value_or(QString()));
    }
    std::shared_ptr<const ResolvingEntry> getResolvedEntryById(const QString& id) const override
    {
        if (id.isEmpty() || !vault_->entries.count(id))
            return nullptr;
        ++lookups;
        return make(vault_, id);
    }

    static inline thread_local int lookups = 0;

private:
    FakeEntry(std::shared_ptr<const Vault> vault, QString id)
        : vault_(std::move(vault)), id_(std::move(id)), known_(vault_->entries.at(id_))
    {
        if (!known_.settings.is_null())
            connection_ = Connection::fromJson(known_.settings);
    }

    std::shared_ptr<const Vault> vault_;
    QString id_;
    KnownEntry known_;
    std::optional<Connection> connection_;
    std::optional<QString> resolvedName_;
};

// Resolves `text` against the entry "e" of a vault that holds it and `others`.
QString resolve(const Json& settings, const QString& text, std::map<QString, KnownEntry> others = {},
                std::optional<QString> name = QStringLiteral("web"), std::optional<QString> parentId = {})
{
    auto vault = std::make_shared<Vault>();
    vault->entries = std::move(others);
    vault->entries[QStringLiteral("e")] = KnownEntry{std::move(name), std::move(parentId), settings};
    return EntryResolver::resolveAllVariables(*FakeEntry::make(vault, QStringLiteral("e")), text);
}

Json settingsOf(ConnectionType type, Json rest = Json::object())
{
    rest["ConnectionType"] = qint64(type);
    return rest;
}

// One text resolved against an entry named "web" with these settings.
struct ResolveCase {
    const char* what;
    Json settings;
    const char* text;
    const char* expected;
};

void expectResolved(std::initializer_list<ResolveCase> cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(resolve(c.settings, c.text), c.expected) << c.what;
}

} // namespace

TEST(EntryResolver, VariablesAreFoundByExactAsciiWords)
{
    EXPECT_EQ(EntryResolver::supportedVariableSet().size(), 21);
    EXPECT_EQ(EntryResolver::supportedVariableSet().first(), "$HOST$");
    EXPECT_EQ(EntryResolver::supportedVariableSet().last(), "$CUSTOM_FIELD5$");
    EXPECT_EQ(EntryResolver::parentVariables(), (QStringList{"$PARENT_HOST$", "$PARENT_NAME$"}));
    EXPECT_EQ(EntryResolver::extractPELQVariables("$A$HOST$ x $NAME$$NAME$ $é$ $b_1$"),
              (QStringList{"$A$", "$NAME$", "$NAME$", "$b_1$"}));
    EXPECT_TRUE(EntryResolver::containsPELQVariable("x$PORT$y"));
    EXPECT_FALSE(EntryResolver::containsPELQVariable("$port$ $5$"));
    EXPECT_EQ(EntryResolver::findResolveMatch(*FakeEntry::make(std::make_shared<Vault>(Vault{{}, {{"e", {}}}}), "e"),
                                              "$FOO$"),
              "$FOO$");
}

TEST(EntryResolver, HostDomainAndPortByEntryKind)
{
    const Json rdp = settingsOf(ConnectionType::RDPConfigured,
                                {{"Url", "srv01:3390"}, {"RDP", {{"Domain", "corp"}}}});
    const Json terminal = {{"Host", "t.example"}, {"Domain", "tdom"}, {"HostPort", 2323}};
    const Json passwordList = {
        {"CredentialType", qint64(CredentialResolverConnectionType::PasswordList)},
        {"PasswordList", Json::array({Json::object({{"User", "u"}}), nullptr, Json::object({{"host", "p2"}})})}};
    expectResolved({
        {"rdp host", rdp, "$HOST$", "srv01"},
        {"rdp port", rdp, "$PORT$", "3390"},
        {"rdp host with port", rdp, "$HOST_WITH_PORT$", "srv01:3390"},
        {"rdp domain", rdp, "$DOMAIN$", "corp"},
        {"rdp default port", settingsOf(ConnectionType::RDPConfigured, {{"Url", "srv01"}}), "$PORT$", "3389"},
        {"rdp host from elsewhere",
         settingsOf(ConnectionType::RDPConfigured, {{"Url", "srv01"}, {"HostSourceMode", 1}}), "[$HOST$]", "[]"},
        {"rdp scheme", settingsOf(ConnectionType::RDPConfigured, {{"Url", "rdp://srv:3390"}}),
         "$HOST$ $PORT$", "srv 3390"},
        {"rdp bracketed ipv6", settingsOf(ConnectionType::RDPConfigured, {{"Url", "[::1]:3390"}}),
         "$HOST$ $PORT$", "[::1] 3390"},
        {"rdp bracketed ipv6 without port", settingsOf(ConnectionType::RDPConfigured, {{"Url", "[::1]"}}),
         "$HOST_WITH_PORT$", "[::1]:3389"},
        {"telnet", settingsOf(ConnectionType::Telnet, {{"Terminal", terminal}}), "$HOST$|$DOMAIN$|$PORT$",
         "t.example|tdom|2323"},
        {"ssh shell", settingsOf(ConnectionType::SSHShell, {{"Terminal", terminal}}), "$HOST_WITH_PORT$",
         "t.example:2323"},
        {"password list", settingsOf(ConnectionType::Credential, {{"Credentials", passwordList}}), "$HOST$", "p2"},
        {"password list without hosts",
         settingsOf(ConnectionType::Credential,
                    {{"Credentials", {{"CredentialType", 39}, {"PasswordList", Json::array({{{"User", "u"}}})}}}}),
         "[$HOST$]", "[]"},
        {"other credential kind",
         settingsOf(ConnectionType::Credential, {{"Credentials", {{"CredentialType", 0}, {"Domain", "cd"}}}}),
         "[$HOST$] $DOMAIN$", "[] cd"},
        {"teamviewer id", settingsOf(ConnectionType::TeamViewer, {{"TeamViewer", {{"ID", "1234567"}}}}), "[$HOST$]",
         "[]"},
        {"teamviewer address", settingsOf(ConnectionType::TeamViewer, {{"TeamViewer", {{"ID", "192.168.1.20"}}}}),
         "$HOST$", "192.168.1.20"},
        {"data entry machine name",
         settingsOf(ConnectionType::DataEntry, {{"MetaInformation", {{"MachineName", "m1"}, {"IP", "10.0.0.1"}}}}),
         "$HOST$", "m1"},
        {"data entry web domain", settingsOf(ConnectionType::DataEntry, {{"DataEntry", {{"WebDomain", "w.example"}}}}),
         "$DOMAIN$", "w.example"},
        {"host entry, own host", settingsOf(ConnectionType::Host, {{"Host", "own"}}), "$HOST$", "own"},
        {"host entry, details first",
         settingsOf(ConnectionType::Host, {{"Host", "own"}, {"HostDetails", {{"host", "det"}, {"Domain", "hd"}}}}),
         "$HOST$ $DOMAIN$", "det hd"},
        {"gateway", settingsOf(ConnectionType::Gateway, {{"RDP", {{"GatewayHostname", "gw"}, {"GatewayDomain", "gd"}}}}),
         "$HOST$ $DOMAIN$", "gw gd"},
        {"group", settingsOf(ConnectionType::Group, {{"GroupDetails", {{"Host", "g"}, {"Domain", "gdom"}}}}),
         "$HOST$.$DOMAIN$", "g.gdom"},
        {"ftp scp port", settingsOf(ConnectionType::Ftp, {{"SubMode", 3}, {"Ftp", {{"Port", 21}, {"ScpPort", 22}}}}),
         "$PORT$", "22"},
        {"ftp port", settingsOf(ConnectionType::Ftp, {{"Ftp", {{"Port", 21}, {"ScpPort", 22}}}}), "$PORT$", "21"},
        {"vnc", settingsOf(ConnectionType::VNC, {{"VNC", {{"Host", "v"}, {"MsDomain", "vd"}, {"Port", 5901}}}}),
         "$HOST_WITH_PORT$ $DOMAIN$", "v:5901 vd"},
        {"unlisted kind", settingsOf(ConnectionType::WebBrowser, {{"Host", "x"}, {"Url", "a:1"}}),
         "[$HOST$][$PORT$]", "[][]"},
        {"no settings", Json(), "[$HOST$][$PORT$][$VPN_USERNAME$]", "[][][]"},
        // A slot is read by first-letter variants, a fraction truncated.
        {"slot variants", settingsOf(ConnectionType::CommandLine, {{"Cmd", {{"host", "c"}, {"Port", 8080.9}}}}),
         "$HOST_WITH_PORT$", "c:8080"},
        {"vnc slot variants", settingsOf(ConnectionType::VNC, {{"VNC", {{"host", "v"}, {"Port", 5900.9}}}}),
         "$HOST_WITH_PORT$", "v:5900"},
    });
}

TEST(EntryResolver, ScanningReplacingAndNestingLimit)
{
    const Json srv = settingsOf(ConnectionType::RDPConfigured, {{"Url", "srv01.corp"}});
    expectResolved({
        {"case matters", srv, "$host$ $HOST$", "$host$ srv01.corp"},
        {"shared dollar sign", srv, "$A$HOST$", "$A$HOST$"},
        {"no supported variable", srv, "Price $5$", "Price $5$"},
        {"each occurrence", srv, "$NAME$ $NAME$", "web web"},
        {"unknown stays", srv, "$FOO$-$NAME$", "$FOO$-web"},
        {"value as literal text", settingsOf(ConnectionType::RDPConfigured, {{"Url", "a\\1$0"}}), "$HOST$", "a\\1$0"},
        {"without domain, name", srv, "$HOST_WITHOUT_DOMAIN$", "srv01"},
        {"without domain, address", settingsOf(ConnectionType::RDPConfigured, {{"Url", "10.1.2.3"}}),
         "$HOST_WITHOUT_DOMAIN$", "10.1.2.3"},
        {"without domain, no address", settingsOf(ConnectionType::RDPConfigured, {{"Url", "10.1.2.300"}}),
         "$HOST_WITHOUT_DOMAIN$", "10"},
        {"without domain, leading dot", settingsOf(ConnectionType::RDPConfigured, {{"Url", ".corp"}}),
         "$HOST_WITHOUT_DOMAIN$", ".corp"},
        // The host refers to itself: five levels, then it stays; later variables still
        // get their values.
        {"self reference", settingsOf(ConnectionType::RDPConfigured, {{"Url", "$HOST$"}}), "$HOST$ $NAME$",
         "$HOST$ web"},
        {"value resolved against the entry", settingsOf(ConnectionType::Telnet, {{"Terminal", {{"Host", "$NAME$.lan"}}}}),
         "$HOST$", "web.lan"},
    });

    // Values that hold variables are resolved in turn, within the same five levels.
    const Json nested = settingsOf(
        ConnectionType::Telnet,
        {{"Terminal", {{"Host", "1$DOMAIN$"}, {"Domain", "2$PORT$"}}}, {"VPN", {{"UserName", "u"}}}});
    EXPECT_EQ(resolve(nested, "$HOST$ $VPN_USERNAME$"), "12 u");
    // A name that refers to itself deeper than five levels keeps the innermost variable.
    EXPECT_EQ(resolve(settingsOf(ConnectionType::Telnet, {{"Terminal", {{"Host", "a$NAME$"}}}}), "$HOST$", {},
                      QStringLiteral("b$NAME$")),
              "abbbb$NAME$");
}

TEST(EntryResolver, MetaInformationVaultAndContact)
{
    const Json meta = {{"AssociatedEmail", "a@example.com"},
                       {"UPN", "a@corp"},
                       {"CustomField1Value", "one"},
                       {"CustomField2Value", "two"},
                       {"CustomField2Hidden", true},
                       {"CustomField3Hidden", false},
                       {"CustomField3Value", "three"},
                       {"ContactUsername", "own-user"},
                       {"ContactLinkID", "c"}};
    const Json settings = {{"MetaInformation", meta},
                           {"AlternateHosts", "alt1"},
                           {"VPN", {{"UserName", "vu"}, {"Domain", "vd"}}}};
    std::map<QString, KnownEntry> others{
        {"c", {QStringLiteral("contact"), {}, {{"MetaInformation", {{"ContactDomain", "$REPOSITORY_NAME$"}}}}}}};
    EXPECT_EQ(resolve(settings, "$CREDENTIAL_EMAIL$ $CREDENTIAL_UPN$ $ALTERNATE_HOST$ $VPN_USERNAME$\\$VPN_DOMAIN$",
                      others),
              "a@example.com a@corp alt1 vu\\vd");
    EXPECT_EQ(resolve(settings, "$CUSTOM_FIELD1$|$CUSTOM_FIELD2$|$CUSTOM_FIELD3$|$CUSTOM_FIELD4$", others),
              "one||three|");
    EXPECT_EQ(resolve(settings, "$REPOSITORY_NAME$", others), "Main vault");
    // The contact has no user name of its own, so the entry's is taken; its domain is
    // resolved against the entry.
    EXPECT_EQ(resolve(settings, "$CONTACT_USERNAME$ $CONTACT_DOMAIN$", others), "own-user Main vault");
    others["c"].settings["MetaInformation"]["ContactUsername"] = "contact-user";
    EXPECT_EQ(resolve(settings, "$CONTACT_USERNAME$", others), "contact-user");
    // A link to an unknown contact falls back to the entry's own values.
    EXPECT_EQ(resolve(settings, "$CONTACT_USERNAME$|$CONTACT_DOMAIN$", {}), "own-user|");
    // An absent meta information gives "" everywhere.
    EXPECT_EQ(resolve(Json::object(), "[$CUSTOM_FIELD1$$CONTACT_USERNAME$$CREDENTIAL_UPN$]"), "[]");
}

TEST(EntryResolver, ParentsAndLoopingLinks)
{
    const Json folderHost = settingsOf(ConnectionType::Group, {{"GroupDetails", {{"Host", "$NAME$.lan"}}}});
    std::map<QString, KnownEntry> tree{
        {"r", {QStringLiteral("R"), {}, folderHost}},
        {"a", {QStringLiteral("x-$PARENT_NAME$"), QStringLiteral("r"), Json()}},
        {"b", {QStringLiteral("x-$PARENT_NAME$"), QStringLiteral("a"), Json()}},
    };
    EXPECT_EQ(resolve(Json(), "$PARENT_NAME$", tree, QStringLiteral("x-$PARENT_NAME$"), QStringLiteral("b")),
              "x-x-R");
    EXPECT_EQ(resolve(Json(), "$NAME$", tree, QStringLiteral("x-$PARENT_NAME$"), QStringLiteral("b")), "x-x-x-R");
    // The parent's host is resolved against the parent.
    EXPECT_EQ(resolve(Json(), "$PARENT_HOST$", tree, QStringLiteral("e"), QStringLiteral("r")), "R.lan");
    EXPECT_EQ(resolve(Json(), "[$PARENT_NAME$][$PARENT_HOST$]", tree), "[][]");
    EXPECT_EQ(resolve(Json(), "[$PARENT_NAME$]", tree, QStringLiteral("e"), QStringLiteral("gone")), "[]");

    // Two entries that are each other's parent, both named after their parent.
    std::map<QString, KnownEntry> loop{{"p", {QStringLiteral("$PARENT_NAME$"), QStringLiteral("e"), Json()}}};
    FakeEntry::lookups = 0;
    EXPECT_EQ(resolve(Json(), "$PARENT_NAME$", loop, QStringLiteral("$PARENT_NAME$"), QStringLiteral("p")), "");
    EXPECT_LE(FakeEntry::lookups, 4);
    EXPECT_EQ(resolve(Json(), "$NAME$!", loop, QStringLiteral("$PARENT_NAME$"), QStringLiteral("p")), "!");
    // An entry that is its own parent, and a contact link that leads back.
    EXPECT_EQ(resolve(Json(), "[$PARENT_NAME$]", {}, QStringLiteral("$PARENT_NAME$"), QStringLiteral("e")), "[]");
    const Json linked = {{"MetaInformation", {{"ContactLinkID", "k"}, {"ContactUsername", "mine"}}}};
    std::map<QString, KnownEntry> contacts{
        {"k", {QStringLiteral("$CONTACT_USERNAME$"), {}, {{"MetaInformation", {{"ContactLinkID", "e"}}}}}}};
    EXPECT_EQ(resolve(linked, "[$CONTACT_USERNAME$]", contacts, QStringLiteral("$CONTACT_USERNAME$")), "[mine]");
}

TEST(EntryResolver, ResolutionsOnSeveralThreadsDoNotShareState)
{
    std::map<QString, KnownEntry> tree{
        {"r", {QStringLiteral("R"), {}, Json()}},
        {"a", {QStringLiteral("x-$PARENT_NAME$"), QStringLiteral("r"), Json()}},
        {"b", {QStringLiteral("x-$PARENT_NAME$"), QStringLiteral("a"), Json()}},
        {"p", {QStringLiteral("$PARENT_NAME$"), QStringLiteral("e"), Json()}},
    };
    const Json self = settingsOf(ConnectionType::RDPConfigured, {{"Url", "$HOST$"}});
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                if (t % 2 == 0) {
                    if (resolve(Json(), "$NAME$", tree, QStringLiteral("x-$PARENT_NAME$"), QStringLiteral("b"))
                        != "x-x-x-R")
                        ++wrong;
                } else if (resolve(self, "$HOST$ $NAME$", tree) != "$HOST$ web") {
                    ++wrong;
                }
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(EntryResolver, AddressesAndPorts)
{
    struct Ip {
        const char* text;
        bool valid;
    };
    const Ip ips[] = {
        {"10.0.0.1", true},       {"255.255.255.255", true}, {"007.1.2.3", true}, {"::1", true},
        {"[fe80::1]", true},      {"2001:db8::ff00:42:8329", true},
        {"10.0.0.256", false},    {"a.5", false},            {"10.0.", false},    {"server.lan", false},
        {"10..1", false},         {"10", false},             {"1.2.3.4.5", false}, {"", false},
        {"1.2.3", false},         {":::", false},
    };
    for (const auto& ip : ips)
        EXPECT_EQ(EntryResolver::isValidIP(ip.text), ip.valid) << ip.text;

    struct Port {
        std::optional<QString> url;
        qint64 port;
    };
    const Port ports[] = {
        {std::nullopt, 3389},   {"srv", 3389},         {"srv:3390", 3390},       {"srv:", 3389},
        {"srv:abc", 3389},      {"srv:3390/x", 3390},  {"[::1]:3390", 3390},     {"[::1]", 3389},
        {"fe80::1", 3389},      {"[::1]:x", 3389},     {"rdp://srv:3390", 3390}, {"rdp://srv", 3389},
        {"rdp://[::1]:4000", 4000},
    };
    for (const auto& p : ports)
        EXPECT_EQ(EntryResolver::extractPort(p.url), p.port) << p.url.value_or("(none)").toStdString();
    EXPECT_EQ(EntryResolver::extractPortRegex("h:12/p"), 12);
    EXPECT_EQ(EntryResolver::extractPortRegex("nothing"), 3389);

    // Typed and not yet typed slots give the same values.
    EXPECT_EQ(EntryResolver::resolveHost(nullptr), "");
    EXPECT_EQ(EntryResolver::resolvePort(nullptr), 0);
    const Connection typed = Connection::fromJson(settingsOf(ConnectionType::Host, {{"HostDetails", {{"host", "h"}}}}));
    ASSERT_NE(typed.hostDetails(), nullptr);
    EXPECT_EQ(EntryResolver::resolveHost(&typed), "h");
}
