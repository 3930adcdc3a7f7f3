#include "crypto/EntriesUtils.h"

#include "core/LogHelper.h"
#include "crypto/CryptoUtils.h"
#include "models/Connection.h"
#include "models/enums/ConnectionUserNameFormat.h"
#include "models/enums/CredentialSourceMode.h"

#include <QSet>
#include <QUuid>

#include <span>

using namespace models;

namespace EntriesUtils {
namespace {

// --- the per-kind tables ------------------------------------------------------------
//
// Each row names, by their JSON keys, the sub-record of the connection and its members
// that hold the user name, the domain and the protected password. The password path of
// a kind is "$." + record + "." + password member, so one table serves both lookups.

struct KindRow {
    ConnectionType type;
    const char* record;
    const char* user;     // null: the kind has no user name
    const char* domain;   // null: the kind has no domain
    const char* password; // protected password member
};

constexpr KindRow kKindRows[] = {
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
    {ConnectionType::Group, "GroupDetails", "UserName", "Domain", "SafePassword"},
    {ConnectionType::Contact, "MetaInformation", "ContactUsername", nullptr, "SafeContactPassword"},
    {ConnectionType::WebBrowser, "Web", "UserName", "Domain", "SafePassword"},
    {ConnectionType::TeamViewer, "TeamViewer", nullptr, nullptr, "SafePassword"},
    {ConnectionType::AddOn, "AddOn", "UserName", "Domain", "SafePassword"},
};

// How a data-entry kind or a credential type gives its password.
enum class PasswordShape : quint8 { None, Single, CreditCard, EmailAccount, PasswordList };

struct DataEntryRow {
    DataEntryConnectionType kind;
    const char* user;
    const char* domain;
    PasswordShape shape;
    const char* password; // Single only
};

constexpr DataEntryRow kDataEntryRows[] = {
    {DataEntryConnectionType::Web, "WebUserName", "Domain", PasswordShape::Single, "SafeWebPassword"},
    {DataEntryConnectionType::EmailAccount, nullptr, nullptr, PasswordShape::EmailAccount, nullptr},
    {DataEntryConnectionType::CreditCard, nullptr, nullptr, PasswordShape::CreditCard, nullptr},
    {DataEntryConnectionType::Wifi, nullptr, nullptr, PasswordShape::Single, "SafeWifiBaseStationPassword"},
};

// The members of the two several-password kinds, in result order.
constexpr const char* kCreditCardPasswordKey = "SafeCreditCardPassword";
constexpr const char* kCreditCardPinKey = "SafeCreditCardPin";
constexpr const char* kEmailPasswordKeys[] = {"EmailPOP3EncryptedPassword", "EmailIMAPEncryptedPassword",
                                              "EmailSMTPEncryptedPassword"};

struct CredentialRow {
    CredentialResolverConnectionType type;
    const char* user;
    PasswordShape shape;
    const char* password; // Single only
    const char* path;     // the member path below "$.Credentials."
};

constexpr CredentialRow kCredentialRows[] = {
    {CredentialResolverConnectionType::PrivateKey, "PrivateKeyOverrideUsername", PasswordShape::Single,
     "SafePrivateKeyOverridePassword", "SafePrivateKeyOverridePassword"},
    {CredentialResolverConnectionType::AzureServicePrincipal, "ClientID", PasswordShape::Single, "SafeClientSecret",
     "SafeClientSecret"},
    {CredentialResolverConnectionType::PasswordList, "UserName", PasswordShape::PasswordList, nullptr,
     "PasswordList[*].SafePassword"},
    {CredentialResolverConnectionType::ApiKey, "UserName", PasswordShape::Single, "SafeAPIKey", "SafeAPIKey"},
    {CredentialResolverConnectionType::OTP, "UserName", PasswordShape::None, nullptr, "SafePassword"},
};
// Default and every type without a row of its own.
constexpr CredentialRow kDefaultCredentialRow = {CredentialResolverConnectionType::Default, "UserName",
                                                 PasswordShape::Single, "SafePassword", "SafePassword"};

const KindRow* kindRow(std::optional<ConnectionType> type)
{
    if (!type)
        return nullptr;
    for (const auto& row : kKindRows)
        if (row.type == *type)
            return &row;
    return nullptr;
}

const DataEntryRow* dataEntryRow(std::optional<DataEntryConnectionType> kind)
{
    if (!kind)
        return nullptr;
    for (const auto& row : kDataEntryRows)
        if (row.kind == *kind)
            return &row;
    return nullptr;
}

const CredentialRow& credentialRow(std::optional<CredentialResolverConnectionType> type)
{
    if (type)
        for (const auto& row : kCredentialRows)
            if (row.type == *type)
                return row;
    return kDefaultCredentialRow;
}

// --- generic reads by JSON key ------------------------------------------------------

const Record* subRecord(const Record* record, const char* key)
{
    if (!record || !key)
        return nullptr;
    const FieldValue* value = record->fieldValue(key);
    if (!value)
        return nullptr;
    const auto* box = std::get_if<RecordBox>(value);
    return box && !box->isNull() ? box->get() : nullptr;
}

std::optional<QString> textAt(const Record* record, const char* key)
{
    if (!record || !key)
        return std::nullopt;
    const FieldValue* value = record->fieldValue(key);
    if (!value)
        return std::nullopt;
    if (const auto* text = std::get_if<QString>(value))
        return *text;
    return std::nullopt;
}

bool isEmptyId(const std::optional<QString>& id) { return !id || id->isEmpty() || *id == kEmptyGuid; }

std::optional<qint64> metadataType(const DecryptedEntry& entry)
{
    const EntryMetaData* meta = entry.metadata();
    return meta ? meta->connectionType() : std::nullopt;
}

std::optional<QString> parentIdOf(const DecryptedEntry& entry)
{
    const EntryMetaData* meta = entry.metadata();
    return meta ? meta->parentId() : std::nullopt;
}

std::optional<QString> connectionIdOf(const DecryptedEntry& entry)
{
    const Connection* connection = entry.connection();
    return connection ? connection->id() : std::nullopt;
}

std::optional<ConnectionType> connectionTypeOf(const DecryptedEntry& entry)
{
    const Connection* connection = entry.connection();
    return connection ? connection->connectionType() : std::nullopt;
}

bool isShortcut(const DecryptedEntry& entry) { return metadataType(entry) == kShortcutMetadataType; }

// The data-entry kind: that of the first type info of the data-entry record.
std::optional<DataEntryConnectionType> dataEntryKind(const Connection* connection)
{
    const DataEntryConnection* dataEntry = connection ? connection->dataEntry() : nullptr;
    const RecordList* infos = dataEntry ? dataEntry->connectionTypeInfos() : nullptr;
    if (!infos || infos->isEmpty())
        return std::nullopt;
    const auto* info = infos->first().as<DataEntryConnectionTypeInfo>();
    return info ? info->dataEntryConnectionType() : std::nullopt;
}

std::optional<CredentialResolverConnectionType> credentialType(const Connection* connection)
{
    const CredentialsConnection* credentials = connection ? connection->credentials() : nullptr;
    return credentials ? credentials->credentialType() : std::nullopt;
}

// The link id: the data-entry record's for a data entry (by its metadata type).
std::optional<QString> linkIdOf(const DecryptedEntry& entry)
{
    const Connection* connection = entry.connection();
    if (!connection)
        return std::nullopt;
    if (metadataType(entry) == kDataEntryMetadataType) {
        const DataEntryConnection* dataEntry = connection->dataEntry();
        return dataEntry ? dataEntry->credentialConnectionID() : std::nullopt;
    }
    return connection->credentialConnectionID();
}

DecryptedEntryPtr lookUpConnectionId(const QString& id, const std::optional<EntryList>& entries,
                                     const ConnectionIndex* byConnectionId)
{
    if (byConnectionId)
        return byConnectionId->value(id);
    if (!entries)
        return nullptr;
    for (const auto& candidate : *entries)
        if (candidate && connectionIdOf(*candidate) == id)
            return candidate;
    return nullptr;
}

bool isFolderOrRoot(const DecryptedEntry& entry) { return entry.isFolder() || entry.isRoot(); }

// --- one entry's own values ---------------------------------------------------------

enum class Part : quint8 { User, Domain };

std::optional<QString> ownValue(const Connection* connection, Part part)
{
    if (!connection)
        return std::nullopt;
    const auto type = connection->connectionType();
    if (type == ConnectionType::DataEntry) {
        const DataEntryRow* row = dataEntryRow(dataEntryKind(connection));
        if (!row)
            return std::nullopt;
        return textAt(connection->dataEntry(), part == Part::User ? row->user : row->domain);
    }
    if (type == ConnectionType::Credential) {
        const CredentialsConnection* credentials = connection->credentials();
        if (part == Part::Domain)
            return credentials ? credentials->domain() : std::nullopt;
        return textAt(credentials, credentialRow(credentialType(connection)).user);
    }
    const KindRow* row = kindRow(type);
    if (!row)
        return std::nullopt;
    return textAt(subRecord(connection, row->record), part == Part::User ? row->user : row->domain);
}

EntryPassword singlePassword(const std::optional<QString>& text)
{
    if (!text)
        return std::monostate{};
    return *text;
}

EntryPassword ownPassword(const Connection* connection)
{
    if (!connection)
        return std::monostate{};
    const auto type = connection->connectionType();
    if (type == ConnectionType::DataEntry) {
        const DataEntryRow* row = dataEntryRow(dataEntryKind(connection));
        if (!row)
            return std::monostate{};
        const DataEntryConnection* dataEntry = connection->dataEntry();
        switch (row->shape) {
        case PasswordShape::Single:
            return singlePassword(textAt(dataEntry, row->password));
        case PasswordShape::CreditCard: {
            CreditCardResult result;
            result.password = textAt(dataEntry, kCreditCardPasswordKey);
            result.pin = textAt(dataEntry, kCreditCardPinKey);
            return result;
        }
        case PasswordShape::EmailAccount:
            return EmailAccountPasswordResult{textAt(dataEntry, kEmailPasswordKeys[0]),
                                              textAt(dataEntry, kEmailPasswordKeys[1]),
                                              textAt(dataEntry, kEmailPasswordKeys[2])};
        default:
            return std::monostate{};
        }
    }
    if (type == ConnectionType::Credential) {
        const CredentialsConnection* credentials = connection->credentials();
        const CredentialRow& row = credentialRow(credentialType(connection));
        switch (row.shape) {
        case PasswordShape::Single:
            return singlePassword(textAt(credentials, row.password));
        case PasswordShape::PasswordList: {
            const RecordList* items = credentials ? credentials->passwordList() : nullptr;
            if (!items)
                return std::monostate{};
            return PasswordListResult{*items};
        }
        default:
            return std::monostate{};
        }
    }
    const KindRow* row = kindRow(type);
    if (!row)
        return std::monostate{};
    return singlePassword(textAt(subRecord(connection, row->record), row->password));
}

// A folder or the root: its folder details first, then its root details.
std::optional<QString> folderValue(const Connection* connection, const char* key)
{
    if (!connection)
        return std::nullopt;
    auto value = textAt(connection->groupDetails(), key);
    if (!value)
        value = textAt(connection->root(), key);
    return value;
}

bool hasValidPassword(const EntryPassword& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        return !text->isEmpty();
    if (const auto* card = std::get_if<CreditCardResult>(&value))
        return (card->pin && !card->pin->isEmpty()) || (card->password && !card->password->isEmpty());
    if (const auto* mail = std::get_if<EmailAccountPasswordResult>(&value)) {
        for (const auto* text : {&mail->pop3Password, &mail->imapPassword, &mail->smtpPassword})
            if (*text && !(*text)->isEmpty())
                return true;
        return false;
    }
    return false; // nothing, or a list of password items
}

std::optional<QString> formatUserName(const Connection* connection, const std::optional<QString>& user,
                                      const std::optional<QString>& domain)
{
    const auto format = connection ? connection->userNameFormat() : std::nullopt;
    if (!format)
        return std::nullopt;
    switch (*format) {
    case ConnectionUserNameFormat::DomainBackslashUser:
        return domain.value_or(QString()) + QLatin1Char('\\') + user.value_or(QString());
    case ConnectionUserNameFormat::UserAtDomain:
        return user.value_or(QString()) + QLatin1Char('@') + domain.value_or(QString());
    case ConnectionUserNameFormat::User:
        return user;
    case ConnectionUserNameFormat::AssociatedEmail: {
        const ConnectionMetaInformation* info = connection->metaInformation();
        return info ? info->associatedEmail() : std::nullopt;
    }
    case ConnectionUserNameFormat::UPN: {
        const ConnectionMetaInformation* info = connection->metaInformation();
        return info ? info->upn() : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

QString newConnectionId() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

} // namespace

// --- tree relations -----------------------------------------------------------------

bool isChild(const DecryptedEntry& parent, const DecryptedEntry& child)
{
    if (connectionIdOf(child) == connectionIdOf(parent))
        return false;
    const auto childParentId = parentIdOf(child);
    if (connectionTypeOf(parent) == ConnectionType::Root) {
        if (!childParentId || *childParentId == kEmptyGuid)
            return true;
        return parent.id() == childParentId;
    }
    if (!child.isShortcutOstrel().value_or(false))
        return childParentId && parent.id() == childParentId;
    const Connection* childConnection = child.connection();
    const auto groups = childConnection ? childConnection->group() : std::nullopt;
    if (!groups)
        return false;
    const Connection* parentConnection = parent.connection();
    const auto parentGroup = parentConnection ? parentConnection->group() : std::nullopt;
    return childParentId && parent.id() == childParentId && parentGroup
           && groups->split(QLatin1Char(';')).contains(*parentGroup);
}

EntryList getAncestors(const DecryptedEntry& entry, const EntryList& entries)
{
    EntryList result;
    QSet<const DecryptedEntry*> seen;
    const DecryptedEntry* current = &entry;
    while (parentIdOf(*current)) {
        DecryptedEntryPtr parent;
        for (const auto& candidate : entries) {
            if (candidate && isChild(*candidate, *current)) {
                parent = candidate;
                break;
            }
        }
        if (!parent || seen.contains(parent.get()))
            break;
        seen.insert(parent.get());
        result.append(parent);
        current = parent.get();
    }
    for (const auto& candidate : entries) {
        if (candidate && connectionTypeOf(*candidate) == ConnectionType::Root) {
            result.append(candidate);
            break;
        }
    }
    return result;
}

bool isDescendant(const DecryptedEntry& ancestor, const DecryptedEntry& entry, const EntryList& entries)
{
    if (connectionIdOf(entry) == connectionIdOf(ancestor))
        return false;
    const auto ancestorId = ancestor.id();
    for (const auto& candidate : getAncestors(entry, entries))
        if (candidate->id() == ancestorId)
            return true;
    return false;
}

bool isChildFromGroup(const DecryptedEntry& parent, const DecryptedEntry& child)
{
    if (connectionIdOf(child) == connectionIdOf(parent))
        return false;
    const auto parentType = connectionTypeOf(parent);
    const auto childType = connectionTypeOf(child);
    if (parentType != ConnectionType::Root && parentType != ConnectionType::Group)
        return false;
    const Connection* parentConnection = parent.connection();
    const Connection* childConnection = child.connection();
    const auto parentGroup = parentConnection ? parentConnection->group() : std::nullopt;
    const auto childGroup = childConnection ? childConnection->group() : std::nullopt;
    if (parentType == ConnectionType::Group && childType == ConnectionType::Group && parentGroup == childGroup)
        return false;
    if (childType == ConnectionType::Group) {
        const QString name = childConnection ? childConnection->name().value_or(QString()) : QString();
        const QString expected = parentType == ConnectionType::Root
                                     ? name
                                     : parentGroup.value_or(QString()) + QLatin1Char('\\') + name;
        return childGroup == expected;
    }
    if (parentType == ConnectionType::Root)
        return childGroup == QString();
    return childGroup == parentGroup;
}

DecryptedEntryPtr getParentFromGroup(const DecryptedEntry& entry, const EntryList& entries)
{
    const Connection* connection = entry.connection();
    const auto group = connection ? connection->group() : std::nullopt;
    if (group == QString())
        return nullptr;
    for (const auto& candidate : entries)
        if (candidate && isChildFromGroup(*candidate, entry))
            return candidate;
    return nullptr;
}

ConnectionIndex indexByConnectionId(const std::optional<EntryList>& entries)
{
    ConnectionIndex index;
    if (!entries)
        return index;
    for (const auto& entry : *entries) {
        if (!entry)
            continue;
        const auto id = connectionIdOf(*entry);
        if (id && !index.contains(*id))
            index.insert(*id, entry);
    }
    return index;
}

std::optional<EntryList> findContactsAndParents(const std::optional<EntryList>& entries,
                                                std::optional<ContactConnectionType> contactType)
{
    if (!entries)
        return std::nullopt;
    QHash<QString, DecryptedEntryPtr> byId;
    for (const auto& entry : *entries)
        if (entry && entry->id())
            byId.insert(*entry->id(), entry); // a later entry of the same id replaces an earlier one
    EntryList result;
    QSet<const DecryptedEntry*> added;
    for (const auto& entry : *entries) {
        if (!entry || connectionTypeOf(*entry) != ConnectionType::Contact)
            continue;
        if (contactType) {
            const ConnectionMetaInformation* info = entry->connection()->metaInformation();
            if (!info || info->contactType() != contactType)
                continue;
        }
        if (added.contains(entry.get()))
            continue;
        added.insert(entry.get());
        result.append(entry);
        DecryptedEntryPtr current = entry;
        while (true) {
            const auto parentId = parentIdOf(*current);
            if (!parentId)
                break;
            const auto parent = byId.value(*parentId);
            if (!parent || added.contains(parent.get()))
                break;
            added.insert(parent.get());
            result.append(parent);
            current = parent;
        }
    }
    return result;
}

// --- links and inheritance ----------------------------------------------------------

DecryptedEntryPtr getLinkedCredential(const DecryptedEntry& entry, const std::optional<EntryList>& entries,
                                      const ConnectionIndex* byConnectionId)
{
    const auto linkId = linkIdOf(entry);
    if (!linkId)
        return nullptr;
    return lookUpConnectionId(*linkId, entries, byConnectionId);
}

DecryptedEntryPtr getEntryByCredentialSource(const EntryList& ancestors)
{
    for (const auto& ancestor : ancestors) {
        if (!ancestor || isShortcut(*ancestor))
            continue;
        const Connection* connection = ancestor->connection();
        if (connection && connection->credentialConnectionID())
            return ancestor;
        if (hasValidPassword(getPasswordByEntry(*ancestor, EntryList{})))
            return ancestor;
    }
    return nullptr;
}

DecryptedEntryPtr getInheritedOrLinkedEntry(const DecryptedEntryPtr& entry, const std::optional<EntryList>& entries,
                                            const ConnectionIndex* byConnectionId)
{
    if (!entry)
        return nullptr;
    // Links can form a cycle (an entry linking, directly or through others, to itself);
    // the walk stops at the first entry met twice.
    QSet<const DecryptedEntry*> met;
    DecryptedEntryPtr current = entry;
    while (true) {
        if (met.contains(current.get())) {
            LogHelper::writeInLog(QStringLiteral("Credential link cycle detected, using the entry's own credentials (entry id: %1)")
                                      .arg(entry->id().value_or(QString())),
                                  LogLevel::warning);
            return entry;
        }
        met.insert(current.get());
        const Connection* connection = current->connection();
        const auto linkId = connection ? connection->credentialConnectionID() : std::nullopt;
        if (!entries || entries->isEmpty() || !linkId)
            return current;
        if (auto found = lookUpConnectionId(*linkId, entries, byConnectionId)) {
            current = found;
            continue;
        }
        if (*linkId != kInheritedCredentialId)
            return current;
        EntriesSource& source = EntriesPorts::requireEntriesSource();
        const auto ancestors = source.orderEntries(source.getAncestors(*current, *entries));
        auto found = getEntryByCredentialSource(ancestors);
        if (!found)
            return current;
        current = found;
    }
}

// --- credentials --------------------------------------------------------------------

std::optional<QString> getUsernameByEntry(const DecryptedEntry& entry, const std::optional<EntryList>& entries,
                                          const ConnectionIndex* byConnectionId)
{
    if (const auto linked = getLinkedCredential(entry, entries, byConnectionId)) {
        const Connection* connection = linked->connection();
        const CredentialsConnection* credentials = connection ? connection->credentials() : nullptr;
        return credentials ? credentials->userName() : std::nullopt;
    }
    if (isShortcut(entry))
        return std::nullopt;
    if (isFolderOrRoot(entry))
        return folderValue(entry.connection(), "UserName");
    return ownValue(entry.connection(), Part::User);
}

std::optional<QString> getDomainByEntry(const DecryptedEntry& entry, const std::optional<EntryList>& entries,
                                        const ConnectionIndex* byConnectionId)
{
    const auto linked = getLinkedCredential(entry, entries, byConnectionId);
    if (isShortcut(entry))
        return std::nullopt;
    if (linked) {
        const Connection* connection = linked->connection();
        const CredentialsConnection* credentials = connection ? connection->credentials() : nullptr;
        return credentials ? credentials->domain() : std::nullopt;
    }
    return ownValue(entry.connection(), Part::Domain);
}

EntryPassword getPasswordByEntry(const DecryptedEntry& entry, const std::optional<EntryList>& entries,
                                 const ConnectionIndex* byConnectionId)
{
    if (const auto linked = getLinkedCredential(entry, entries, byConnectionId)) {
        const Connection* connection = linked->connection();
        const CredentialsConnection* credentials = connection ? connection->credentials() : nullptr;
        return singlePassword(credentials ? credentials->safePassword() : std::nullopt);
    }
    if (isShortcut(entry))
        return std::monostate{};
    if (isFolderOrRoot(entry))
        return singlePassword(folderValue(entry.connection(), "SafePassword"));
    return ownPassword(entry.connection());
}

std::optional<QString> getUsernameFormatByEntry(const DecryptedEntry& entry, const std::optional<EntryList>& entries,
                                                const ConnectionIndex* byConnectionId)
{
    const Connection* connection = entry.connection();
    if (!connection || !connection->userNameFormat())
        return std::nullopt;
    return formatUserName(connection, getUsernameByEntry(entry, entries, byConnectionId),
                          getDomainByEntry(entry, entries, byConnectionId));
}

namespace {

// The resolved variants: no folder-or-root step, and the kinds Contact and AddOn answer
// null; the kind comes from the raw entry, the value from the resolved connection.
std::optional<QString> resolvedValue(const ResolvedEntryView& view, const std::optional<EntryList>& entries, Part part)
{
    const DecryptedEntry& raw = view.rawEntry();
    if (isShortcut(raw))
        return std::nullopt;
    if (const auto linked = getLinkedCredential(raw, entries)) {
        const auto resolved = EntriesPorts::requireCloudEntriesSource().resolveEntry(linked, entries.value_or(EntryList{}));
        const Connection* connection = resolved ? resolved->resolvedConnection() : nullptr;
        const CredentialsConnection* credentials = connection ? connection->credentials() : nullptr;
        if (!credentials)
            return std::nullopt;
        return part == Part::User ? credentials->userName() : credentials->domain();
    }
    const auto type = connectionTypeOf(raw);
    if (type == ConnectionType::Contact || type == ConnectionType::AddOn || type == ConnectionType::Root)
        return std::nullopt;
    const Connection* resolved = view.resolvedConnection();
    if (!resolved)
        return std::nullopt;
    // The resolved twin may lack the type and the data-entry kind: take them from the raw
    // connection and read the values from the resolved one.
    if (type == ConnectionType::DataEntry) {
        const DataEntryRow* row = dataEntryRow(dataEntryKind(raw.connection()));
        return row ? textAt(resolved->dataEntry(), part == Part::User ? row->user : row->domain) : std::nullopt;
    }
    if (type == ConnectionType::Credential) {
        const CredentialsConnection* credentials = resolved->credentials();
        if (part == Part::Domain)
            return credentials ? credentials->domain() : std::nullopt;
        return textAt(credentials, credentialRow(credentialType(raw.connection())).user);
    }
    const KindRow* row = kindRow(type);
    if (!row)
        return std::nullopt;
    return textAt(subRecord(resolved, row->record), part == Part::User ? row->user : row->domain);
}

} // namespace

std::optional<QString> getUsernameByResolvedEntry(const ResolvedEntryView& entry, const std::optional<EntryList>& entries)
{
    return resolvedValue(entry, entries, Part::User);
}

std::optional<QString> getDomainByResolvedEntry(const ResolvedEntryView& entry, const std::optional<EntryList>& entries)
{
    return resolvedValue(entry, entries, Part::Domain);
}

std::optional<QString> getUsernameFormatByResolvedEntry(const ResolvedEntryView& entry,
                                                        const std::optional<EntryList>& entries)
{
    const Connection* raw = entry.rawEntry().connection();
    const auto format = raw ? raw->userNameFormat() : std::nullopt;
    if (!format)
        return std::nullopt;
    if (*format == ConnectionUserNameFormat::AssociatedEmail || *format == ConnectionUserNameFormat::UPN) {
        const Connection* resolved = entry.resolvedConnection();
        const ConnectionMetaInformation* info = resolved ? resolved->metaInformation() : nullptr;
        if (!info)
            return std::nullopt;
        return *format == ConnectionUserNameFormat::UPN ? info->upn() : info->associatedEmail();
    }
    return formatUserName(raw, getUsernameByResolvedEntry(entry, entries), getDomainByResolvedEntry(entry, entries));
}

DecryptedEntryPtr getRecursiveInheritedCredentialEntry(const DecryptedEntryPtr& entry, const EntryList& entries,
                                                       int depth)
{
    if (!entry || depth + 1 >= 25)
        return nullptr;
    const EntryList ancestors = getAncestors(*entry, entries);
    for (const auto& ancestor : ancestors) {
        const Connection* connection = ancestor->connection();
        const auto linkId = connection ? connection->credentialConnectionID() : std::nullopt;
        if (linkId) {
            if (!isChild(*ancestor, *entry))
                continue;
            if (*linkId == kInheritedCredentialId)
                return getRecursiveInheritedCredentialEntry(ancestor, ancestors, depth + 1);
            return ancestor;
        }
        if (EntriesPorts::requireCloudEntriesSource().isRoot(*ancestor))
            return ancestor;
        const GroupConnection* details = connection ? connection->groupDetails() : nullptr;
        if (details && (details->userName() || details->domain() || details->safePassword()))
            return ancestor;
    }
    return nullptr;
}

QCoro::Task<DecryptedEntryPtr> getAncestorDecryptedEntry(QString vaultId, DecryptedEntryPtr entry)
{
    EntriesSource& source = EntriesPorts::requireEntriesSource();
    const EntryList entries = co_await source.getAll(vaultId);
    co_return getRecursiveInheritedCredentialEntry(entry, entries);
}

DecryptedEntryPtr getInheritedOtpEntry(const DecryptedEntry& entry, const EntryList& entries)
{
    for (const auto& ancestor : getAncestors(entry, entries)) {
        const Connection* connection = ancestor->connection();
        const ConnectionOTP* otp = connection ? connection->otp() : nullptr;
        if (!otp)
            continue;
        const auto sourceId = otp->connectionID();
        if (otp->sourceMode() == CredentialSourceMode::CredentialEntry && sourceId && !sourceId->isEmpty()) {
            for (const auto& candidate : entries)
                if (candidate && candidate->id() == sourceId)
                    return candidate;
            return nullptr;
        }
        if (otp->safeKey())
            return ancestor;
    }
    return nullptr;
}

// --- paths --------------------------------------------------------------------------

EntryPasswordPath getPasswordJsonPathByEntry(const DecryptedEntry& entry, const std::optional<EntryList>& entries)
{
    const auto linked = getLinkedCredential(entry, entries);
    if (isShortcut(entry))
        return std::monostate{};
    if (linked)
        return QStringLiteral("$.Credentials.SafePassword");
    const Connection* connection = entry.connection();
    if (!connection)
        return std::monostate{};
    const auto type = connection->connectionType();
    if (type == ConnectionType::DataEntry) {
        const DataEntryRow* row = dataEntryRow(dataEntryKind(connection));
        if (!row)
            return std::monostate{};
        const auto path = [](const char* key) { return QStringLiteral("$.DataEntry.") + QLatin1String(key); };
        switch (row->shape) {
        case PasswordShape::Single:
            return path(row->password);
        case PasswordShape::CreditCard: {
            CreditCardJsonResult result;
            result.paths = {path(kCreditCardPinKey), path(kCreditCardPasswordKey)};
            return result;
        }
        case PasswordShape::EmailAccount: {
            EmailAccountPasswordJsonResult result;
            for (const char* key : kEmailPasswordKeys)
                result.paths.append(path(key));
            return result;
        }
        default:
            return std::monostate{};
        }
    }
    if (type == ConnectionType::Credential)
        return QStringLiteral("$.Credentials.") + QLatin1String(credentialRow(credentialType(connection)).path);
    const KindRow* row = kindRow(type);
    if (!row)
        return std::monostate{};
    return QStringLiteral("$.") + QLatin1String(row->record) + QLatin1Char('.') + QLatin1String(row->password);
}

// --- copies -------------------------------------------------------------------------

QList<std::shared_ptr<DecryptedEntry>>& updateEntriesIdAndLinkId(QList<std::shared_ptr<DecryptedEntry>>& entries)
{
    QHash<QString, QString> newIds;
    for (const auto& entry : entries) {
        if (!entry)
            continue;
        QList<DecryptedEntry*> children;
        for (const auto& item : entries)
            if (item && isChild(*entry, *item))
                children.append(item.get());
        if (!entry->connection())
            entry->setConnection(Connection());
        Connection* connection = entry->connection();
        const auto oldId = connection->id();
        entry->setOriginalID(oldId);
        const QString newId = newConnectionId();
        if (oldId)
            newIds.insert(*oldId, newId);
        connection->setId(newId);
        entry->setId(newId);
        for (DecryptedEntry* child : children) {
            if (!child->metadata())
                child->setMetadata(EntryMetaData());
            child->metadata()->setParentId(newId);
        }
    }
    for (const auto& entry : entries) {
        if (!entry)
            continue;
        Connection* connection = entry->connection();
        const auto rewrite = [&](const std::optional<QString>& link) -> std::optional<QString> {
            if (!link || !newIds.contains(*link))
                return std::nullopt;
            return newIds.value(*link);
        };
        if (DataEntryConnection* dataEntry = connection->dataEntry())
            dataEntry->setCredentialConnectionID(rewrite(dataEntry->credentialConnectionID()));
        else
            connection->setCredentialConnectionID(rewrite(connection->credentialConnectionID()));
    }
    return entries;
}

// --- supported types ----------------------------------------------------------------

const QList<ConnectionType>& supportedConnectionTypes()
{
    static const QList<ConnectionType> list = {
        ConnectionType::DataEntry, ConnectionType::Contact,       ConnectionType::WebBrowser,
        ConnectionType::Credential, ConnectionType::Document,     ConnectionType::Host,
        ConnectionType::CommandLine, ConnectionType::RDPConfigured, ConnectionType::PortForward,
        ConnectionType::SSHShell,  ConnectionType::SSHTunnel,     ConnectionType::Telnet,
        ConnectionType::VNC,       ConnectionType::Scp,           ConnectionType::Sftp,
        ConnectionType::TeamViewer, ConnectionType::Group,        ConnectionType::Root,
    };
    return list;
}

const QList<VPNApplication>& supportedVPNConnectionTypes()
{
    static const QList<VPNApplication> list = {VPNApplication::CustomPowerShell, VPNApplication::Custom};
    return list;
}

const QList<CredentialResolverConnectionType>& supportedCredentialConnectionTypes()
{
    using C = CredentialResolverConnectionType;
    static const QList<C> list = {C::AccessCode, C::ApiKey,       C::PrivateKey, C::AzureServicePrincipal,
                                  C::OTP,        C::PasswordList, C::Passkey,    C::Default};
    return list;
}

const QList<DataEntryConnectionType>& supportedDataEntryConnectionTypes()
{
    using D = DataEntryConnectionType;
    static const QList<D> list = {D::Alarm,      D::BankInfo,      D::CreditCard, D::DoorEntryCode,
                                  D::EmailAccount, D::Passport,    D::SafetyDeposit, D::SecureNote,
                                  D::Serial,     D::DriverLicense, D::Membership, D::SocialSecurityNumber,
                                  D::Wifi,       D::Vehicle,       D::Firearm,    D::Custom};
    return list;
}

bool isEntryTypeSupported(const DecryptedEntry& entry)
{
    const Connection* connection = entry.connection();
    const auto type = connection ? connection->connectionType() : std::nullopt;
    if (!type)
        return false;
    switch (*type) {
    case ConnectionType::DataEntry: {
        const auto kind = dataEntryKind(connection);
        return kind && supportedDataEntryConnectionTypes().contains(*kind);
    }
    case ConnectionType::Credential:
        return supportedCredentialConnectionTypes().contains(
            credentialType(connection).value_or(CredentialResolverConnectionType::Default));
    case ConnectionType::VPN: {
        const VPNConnection* vpn = connection->vpn();
        const auto application = vpn ? vpn->application() : std::nullopt;
        return application && supportedVPNConnectionTypes().contains(*application);
    }
    default:
        return supportedConnectionTypes().contains(*type);
    }
}

bool isEntrySupported(DecryptedEntry& entry)
{
    Connection* connection = entry.connection();
    if (connection && connection->connectionType() == ConnectionType::Credential) {
        CredentialsConnection* credentials = connection->credentials();
        if (credentials && !credentials->credentialType())
            credentials->setCredentialType(CredentialResolverConnectionType::Default);
    }
    return isEntryTypeSupported(entry);
}

// --- keys ---------------------------------------------------------------------------

namespace {

QCoro::Task<> fetchKey(std::shared_ptr<DecryptedEntry> entry, QString vaultId, bool password)
{
    if (!entry)
        co_return;
    const EntryMetaData* meta = entry->metadata();
    if (meta && (password ? meta->passwordKey() : meta->sensitiveKey()))
        co_return;
    CloudEntriesSource& source = EntriesPorts::requireCloudEntriesSource();
    const QString entryId = entry->id().value_or(QString());
    const auto key = co_await source.getPasswordOrSensitiveKey(vaultId, entryId, password);
    if (!entry->metadata())
        entry->setMetadata(EntryMetaData());
    if (password)
        entry->metadata()->setPasswordKey(key);
    else
        entry->metadata()->setSensitiveKey(key);
}

} // namespace

QCoro::Task<> setEntryPasswordKey(std::shared_ptr<DecryptedEntry> entry, QString vaultId)
{
    co_await fetchKey(std::move(entry), std::move(vaultId), true);
}

QCoro::Task<> setEntrySensitiveKey(std::shared_ptr<DecryptedEntry> entry, QString vaultId)
{
    co_await fetchKey(std::move(entry), std::move(vaultId), false);
}

// --- door codes ---------------------------------------------------------------------

QCoro::Task<DataEntryDoorCodeValue> resolveDoorCode(DataEntryDoorCodeValue row, std::shared_ptr<DecryptedEntry> entry,
                                                    QString vaultId)
{
    const bool hidden = row.isProtected().value_or(true);
    if (!hidden) {
        row.setSafeCode(row.doorCode());
        row.setIsProtected(!row.isProtected().value_or(false));
        co_return row;
    }
    if (entry)
        entry->setIsPasswordPromptViewed(true);
    const QString protectedCode = row.safeCode().value_or(QString());
    const Json entryJson = entry ? entry->toJson() : Json::object();
    std::optional<QString> code = co_await CryptoUtils::decryptOfflineSensitive(protectedCode, entryJson);
    if (code && code->isEmpty()) {
        CloudEntriesSource& source = EntriesPorts::requireCloudEntriesSource();
        code = co_await source.resolvePassword(vaultId, entry, protectedCode);
    }
    row.setDoorCode(code);
    row.setSafeCode(code);
    row.setIsProtected(!row.isProtected().value_or(false));
    co_return row;
}

} // namespace EntriesUtils
