#include "fakes/CloudVaultGenerator.h"

#include <random>

namespace {

const char* const kWords[] = {"alpha",   "harbour", "ledger",  "quartz", "meadow", "signal",  "copper", "lantern",
                              "orbit",   "thistle", "beacon",  "cinder", "delta",  "ember",   "falcon", "granite",
                              "horizon", "iris",    "juniper", "kestrel", "lumen", "marble",  "nectar", "onyx",
                              "pioneer", "quill",   "raven",   "saffron", "tundra", "umber",  "velvet", "willow"};

class Words {
public:
    explicit Words(quint32 seed) : m_rng(seed) {}

    std::string word() { return kWords[m_rng() % std::size(kWords)]; }
    std::string sentence(int count)
    {
        std::string out;
        for (int i = 0; i < count; ++i) {
            if (i)
                out += ' ';
            out += word();
        }
        return out;
    }
    std::string digits(int count)
    {
        std::string out;
        for (int i = 0; i < count; ++i)
            out += char('0' + m_rng() % 10);
        return out;
    }
    quint32 next() { return m_rng(); }

private:
    std::mt19937 m_rng;
};

Json secret(const char* path, const char* kind, std::string value)
{
    return Json{{"path", path}, {"kind", kind}, {"value", std::move(value)}};
}

// The plain metadata blocks every entry carries, which make up most of its size.
Json metaInformation(Words& words)
{
    Json meta = Json::object();
    meta["Keywords"] = words.sentence(8);
    meta["Email"] = words.word() + "." + words.word() + "@example.test";
    meta["OS"] = "Linux " + words.digits(1) + "." + words.digits(2);
    meta["Architecture"] = "x64";
    meta["MachineName"] = words.word() + "-" + words.digits(3);
    meta["SerialNumber"] = words.digits(12);
    for (int i = 1; i <= 5; ++i) {
        meta["CustomField" + std::to_string(i) + "Title"] = words.sentence(2);
        meta["CustomField" + std::to_string(i) + "Value"] = words.sentence(14);
    }
    return meta;
}

} // namespace

QString CloudVaultGenerator::entryId(const QString& vaultId, int n)
{
    return vaultId.left(24) + QStringLiteral("%1").arg(n, 12, 10, QLatin1Char('0'));
}

Json CloudVaultGenerator::generate(const Options& options)
{
    Words words(options.seed);
    const std::string vaultId = options.vaultId.toStdString();
    auto idOf = [&](int n) { return entryId(options.vaultId, n).toStdString(); };
    const std::string userId = "5b0e7d3c-1111-4e2a-8f00-00000000a11c";

    Json entries = Json::array();
    entries.push_back(Json{{"id", idOf(0)},
                           {"name", "[Root]"},
                           {"parentId", nullptr},
                           {"connectionType", 92},
                           {"type", 4},
                           {"settings", {{"Name", "[Root]"}, {"ConnectionType", 92}}}});

    std::vector<std::pair<std::string, std::string>> folders; // id, name
    for (int n = 1; n <= options.entryCount; ++n) {
        const std::string id = idOf(n);
        Json entry = Json::object();
        entry["id"] = id;
        // About one folder in twenty-five entries; entries fill the folders made so far.
        const bool isFolder = n % 25 == 1;
        const std::string parentId = folders.empty() ? idOf(0) : folders[words.next() % folders.size()].first;
        const std::string group = folders.empty() ? std::string() : folders.back().second;
        std::string name = words.sentence(2) + " " + std::to_string(n);
        Json settings = Json::object();
        Json secrets = Json::array();
        int connectionType = 0;
        if (isFolder) {
            connectionType = 25;
            name = "Folder " + words.word() + " " + std::to_string(n);
            folders.emplace_back(id, name);
            settings["Group"] = name;
        } else {
            switch (n % 4) {
            case 0: // credentials
                connectionType = 26;
                settings["Credentials"] = {{"CredentialType", 0},
                                           {"UserName", words.word() + "." + words.word()},
                                           {"Domain", words.word() + ".example.test"}};
                secrets.push_back(secret("Credentials.SafePassword", "password", words.sentence(3) + words.digits(4)));
                break;
            case 1: // web site
                connectionType = 5;
                settings["Url"] = "https://" + words.word() + ".example.test/" + words.word();
                settings["Credentials"] = {{"CredentialType", 0}, {"UserName", words.word() + "@example.test"}};
                secrets.push_back(secret("Credentials.SafePassword", "password", words.word() + words.digits(6)));
                break;
            case 2: // remote desktop
                connectionType = 1;
                settings["Url"] = words.word() + "-" + words.digits(2) + ".corp.example.test";
                settings["RDP"] = {{"UserName", words.word()}, {"Domain", "CORP"}, {"DesktopWidth", 1920},
                                   {"DesktopHeight", 1080}, {"ColorDepth", 32}};
                secrets.push_back(secret("RDP.SafePassword", "password", words.sentence(2) + words.digits(3)));
                break;
            default: // data entry: a secure note
                connectionType = 32;
                settings["DataEntry"] = {{"ConnectionTypeInfos", Json::array({Json{{"DataEntryConnectionType", 10}}})}};
                break;
            }
            settings["Group"] = group;
            settings["MetaInformation"] = metaInformation(words);
            secrets.push_back(
                secret("MetaInformation.SafeCustomField1ValueSensitive", "sensitive", words.sentence(4)));
        }
        settings["Name"] = name;
        settings["ConnectionType"] = connectionType;
        settings["ID"] = id;
        // The description carries most of the bulk: about 2.5 KB of settings per entry.
        settings["Description"] = words.sentence(isFolder ? 12 : 180);
        // Minutes 00 to 50: a random digit before the 0 would give minutes past 59.
        settings["CreationDateTime"] = "2024-0" + std::to_string(1 + n % 9) + "-1" + std::to_string(n % 10)
            + "T08:" + std::to_string(words.next() % 6) + "0:00";

        entry["name"] = name;
        entry["parentId"] = parentId;
        entry["connectionType"] = connectionType;
        entry["type"] = 0;
        entry["settings"] = settings;
        entry["secrets"] = secrets;
        entry["audit"] = {{"createdBy", userId},
                          {"createdByUsername", "alice@example.test"},
                          {"createdDate", "2024-02-0" + std::to_string(1 + n % 9) + "T10:00:00Z"},
                          {"modifiedBy", userId},
                          {"modifiedDate", "2024-06-1" + std::to_string(n % 10) + "T12:30:00Z"}};
        entry["aggregatedUserPermissions"] = {{"viewEntries", true},  {"editEntries", true},
                                              {"viewPassword", n % 3 != 0}, {"viewSensitive", n % 5 != 0},
                                              {"addEntries", isFolder}, {"deleteEntries", false}};
        entry["permissions"] = {{"groups", {{"g-" + words.word(), {{"viewEntries", true}, {"roleId", nullptr}}}}},
                                {"users", Json::object()}};
        entries.push_back(entry);
    }

    Json vault = {{"id", vaultId}, {"name", options.vaultName.toStdString()}, {"description", "Generated vault"},
                  {"type", 1}, {"entries", entries}};
    return Json{{"user", {{"id", userId}, {"email", "alice@example.test"}, {"name", "Alice Example"}}},
                {"serverConfigurations", {{"encryptionServiceUrl", ""}, {"preferredUrl", ""}}},
                {"version", "2025.3.0"},
                {"vaults", Json::array({vault})}};
}
