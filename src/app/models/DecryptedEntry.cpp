#include "models/DecryptedEntry.h"

#include "models/connection/DataEntryConnection.h"
#include "models/credentials/CredentialsConnection.h"

#include <atomic>
#include <mutex>

namespace models {

QV_DEFINE_RECORD(DecryptedEntry, QV_FIELDS_DecryptedEntry, .keyLookup = RecordOptions::KeyLookup::Exact,
                 .writeNulls = false)

namespace {

std::mutex& supportMutex()
{
    static std::mutex mutex;
    return mutex;
}

DecryptedEntry::SupportCheck& supportCheck()
{
    static DecryptedEntry::SupportCheck check;
    return check;
}

// A record copied through its JSON form, as the edit copy wants it.
template <class T>
std::optional<T> copiedThroughJson(const T* record)
{
    if (!record)
        return std::nullopt;
    try {
        return T::fromText(record->toJson().dump());
    } catch (const RecordReadError&) {
        return T();
    }
}

bool isSessionType(ConnectionType type)
{
    switch (type) {
    case ConnectionType::Host:
    case ConnectionType::CommandLine:
    case ConnectionType::RDPConfigured:
    case ConnectionType::PortForward:
    case ConnectionType::SSHShell:
    case ConnectionType::SSHTunnel:
    case ConnectionType::Telnet:
    case ConnectionType::VNC:
    case ConnectionType::Ilo:
    case ConnectionType::VirtualBox:
    case ConnectionType::Splunk:
    case ConnectionType::VMWare:
    case ConnectionType::LogMeIn:
    case ConnectionType::TerminalConsole:
    case ConnectionType::HostSessionTool:
    case ConnectionType::CyberArkPSM:
    case ConnectionType::GoogleDrive:
    case ConnectionType::GoogleCloud:
    case ConnectionType::PowerShell:
    case ConnectionType::Ftp:
    case ConnectionType::CloudBerryRemoteAssistant:
    case ConnectionType::ICA:
    case ConnectionType::Gateway:
    case ConnectionType::CitrixWeb:
    case ConnectionType::RDCommander:
    case ConnectionType::InventoryReport:
    case ConnectionType::WebDav:
    case ConnectionType::DataSource:
    case ConnectionType::AppleRemoteDesktop:
    case ConnectionType::PowerShellRemoteConsole:
    case ConnectionType::ProxyTunnel:
    case ConnectionType::VMWareConsole:
    case ConnectionType::Serial:
    case ConnectionType::Sftp:
    case ConnectionType::Repository:
    case ConnectionType::ChromeRemoteDesktop:
    case ConnectionType::ADConsole:
    case ConnectionType::PlayList:
    case ConnectionType::HyperV:
    case ConnectionType::TeamViewerConsole:
    case ConnectionType::IntelAMT:
    case ConnectionType::S3:
    case ConnectionType::SmartFolder:
    case ConnectionType::SkyDrive:
    case ConnectionType::VMRC:
    case ConnectionType::QuenduvarGateway:
    case ConnectionType::Radmin:
    case ConnectionType::Aws:
    case ConnectionType::BoxNet:
    case ConnectionType::Dameware:
    case ConnectionType::TFtp:
    case ConnectionType::DataReport:
    case ConnectionType::TeamViewer:
    case ConnectionType::FileExplorer:
    case ConnectionType::Spiceworks:
    case ConnectionType::AzureBlobStorage:
    case ConnectionType::IDrac:
    case ConnectionType::Database:
    case ConnectionType::FtpNative:
    case ConnectionType::Scp:
    case ConnectionType::ScreenConnect:
    case ConnectionType::ControlUp:
    case ConnectionType::SNMPReport:
    case ConnectionType::WebBrowser:
    case ConnectionType::CyberArkJump:
        return true;
    default:
        return false;
    }
}

} // namespace

DecryptedEntry DecryptedEntry::create()
{
    DecryptedEntry entry;
    entry.setOfflineCreationDate(localNow());
    return entry;
}

DecryptedEntry DecryptedEntry::clone() const
{
    DecryptedEntry copy;
    copy.setConnection(copiedThroughJson(connection()));
    copy.setMetadata(copiedThroughJson(metadata()));
    copy.setAudit(copiedThroughJson(audit()));
    copy.setAttachements(attachements());
    copy.setConnectionTypeLabelKey(connectionTypeLabelKey());
    copy.setParentVaultId(parentVaultId());
    copy.setParentVaultName(parentVaultName());
    copy.setVersion(version());
    copy.setIsDeleted(isDeleted());
    copy.setIsVirtualFolder(isVirtualFolder());
    copy.setOriginalID(originalID());
    copy.setUnhealthyFlags(unhealthyFlags());
    copy.setIsFavoriteEntry(isFavoriteEntry());
    copy.setIsShortcutOstrel(isShortcutOstrel());
    copy.setIsSensitivePromptViewed(isSensitivePromptViewed());
    copy.setIsPasswordPromptViewed(isPasswordPromptViewed());
    copy.setData(data());
    copy.setId(id());
    copy.setResolvedState(resolvedState() ? std::optional<EntryState>(*resolvedState()) : std::nullopt);
    copy.setAggregatedUserPermissions(aggregatedUserPermissions()
                                          ? std::optional<EntryPermission>(*aggregatedUserPermissions())
                                          : std::nullopt);
    copy.setAggregatedUserTemporaryPermissions(
        aggregatedUserTemporaryPermissions()
            ? std::optional<EntryTemporaryPermission>(*aggregatedUserTemporaryPermissions())
            : std::nullopt);
    copy.setVaultId(vaultId());
    copy.setOfflineCreationDate(offlineCreationDate());
    return copy;
}

std::optional<ConnectionType> DecryptedEntry::connectionKind() const
{
    const Connection* settings = connection();
    return settings ? settings->connectionType() : std::nullopt;
}

bool DecryptedEntry::isRoot() const
{
    if (isRootEntry())
        return true;
    const auto kind = connectionKind();
    if (kind == ConnectionType::PAM)
        return connection()->connectionSubType() == QStringLiteral("Root");
    return kind == ConnectionType::Root;
}

bool DecryptedEntry::isFolder() const
{
    const auto kind = connectionKind();
    if (kind == ConnectionType::PAM)
        return connection()->connectionSubType() == QStringLiteral("Group");
    const EntryMetaData* meta = metadata();
    if (meta && meta->connectionType())
        return *meta->connectionType() == qint64(ConnectionType::Group);
    return kind == ConnectionType::Group;
}

std::optional<DateTime> DecryptedEntry::creditCardExpirationDate() const
{
    const Connection* settings = connection();
    if (!settings || settings->connectionType() != ConnectionType::DataEntry || !settings->dataEntry()
        || settings->dataEntry()->kind() != DataEntryConnectionType::CreditCard)
        return std::nullopt;
    return EntryExpiry::creditCardExpirationDate(*settings->dataEntry());
}

namespace {

// The holder named by a state's audit: its last modifier, else its creator.
bool heldBy(std::optional<bool> flag, const Audit* audit, const std::optional<QString>& userId)
{
    if (!flag.value_or(false))
        return false;
    if (audit && audit->modifiedBy())
        return audit->modifiedBy() == userId;
    return (audit ? audit->createdBy() : std::nullopt) == userId;
}

} // namespace

bool DecryptedEntry::isOpenedByMe(const std::optional<QString>& userId) const
{
    const EntryState* state = resolvedState();
    return state && heldBy(state->isOpened(), state->openedAudit(), userId);
}

bool DecryptedEntry::isLockedByMe(const std::optional<QString>& userId) const
{
    const EntryState* state = resolvedState();
    return state && heldBy(state->isLockedForEdit(), state->lockedAudit(), userId);
}

bool DecryptedEntry::isPamEntry() const
{
    const auto kind = connectionKind();
    if (kind == ConnectionType::PAM || kind == ConnectionType::PAMProvider)
        return true;
    const EntryMetaData* meta = metadata();
    const auto code = meta ? meta->connectionType() : std::nullopt;
    return code == qint64(ConnectionType::PAM) || code == qint64(ConnectionType::PAMProvider);
}

bool DecryptedEntry::isSession() const
{
    const auto kind = connectionKind();
    return kind && isSessionType(*kind);
}

void DecryptedEntry::setEntrySupportedCheck(SupportCheck check)
{
    std::lock_guard lock(supportMutex());
    supportCheck() = std::move(check);
}

bool DecryptedEntry::shouldOpenWithPelqOrTrevalk() const
{
    if (isSession())
        return true;
    SupportCheck check;
    {
        std::lock_guard lock(supportMutex());
        check = supportCheck();
    }
    return check && !check(*this);
}

namespace {

std::atomic<OstrelEditSupport*>& editSupport()
{
    static std::atomic<OstrelEditSupport*> support{nullptr};
    return support;
}

} // namespace

void OstrelEditSupport::setInstance(OstrelEditSupport* support)
{
    editSupport().store(support);
}

OstrelEditSupport* OstrelEditSupport::instance()
{
    return editSupport().load();
}

std::optional<QString> DecryptedEntry::editSubType() const
{
    const Connection* settings = connection();
    if (!settings)
        return std::nullopt;
    if (settings->connectionType() == ConnectionType::Credential) {
        const CredentialsConnection* credentials = settings->credentials();
        const auto kind = credentials ? credentials->credentialType() : std::nullopt;
        if (!kind)
            return std::nullopt;
        const std::string_view name = enumMemberName(*kind);
        return name.empty() ? std::nullopt : std::optional<QString>(QString::fromUtf8(name.data(), qsizetype(name.size())));
    }
    return settings->connectionSubType();
}

QCoro::Task<bool> DecryptedEntry::isSupportedOstrel() const
{
    // Everything the answer needs of the entry is taken before the first suspension:
    // the entry may be gone when the version gate answers.
    OstrelEditSupport* support = OstrelEditSupport::instance();
    if (!support)
        co_return false;
    const std::optional<ConnectionType> type = connectionKind();
    const bool kindSupported = type && support->isSupportedForEdit(*type, editSubType());
    std::optional<bool> versionSupported = support->isVersionSupportedForAddEdit();
    if (!versionSupported) {
        const bool answer = co_await support->isServerAtLeastForAddEdit();
        // Only a true answer is recorded, so a false one is asked again next time.
        if (answer) {
            if (OstrelEditSupport* current = OstrelEditSupport::instance())
                current->setIsVersionSupportedForAddEdit(true);
        }
        versionSupported = answer;
    }
    co_return kindSupported && *versionSupported;
}

bool DecryptedEntry::isUsernamePasswordOrPasswordList() const
{
    if (connectionKind() != ConnectionType::Credential)
        return false;
    const CredentialsConnection* credentials = connection()->credentials();
    const auto kind = credentials ? credentials->credentialType() : std::nullopt;
    return !kind || *kind == CredentialResolverConnectionType::PasswordList
        || *kind == CredentialResolverConnectionType::Default;
}

namespace {
std::optional<DataEntryConnectionType> dataEntryKind(const DecryptedEntry& entry)
{
    if (entry.connectionKind() != ConnectionType::DataEntry)
        return std::nullopt;
    const DataEntryConnection* dataEntry = entry.connection()->dataEntry();
    return dataEntry ? dataEntry->kind() : std::nullopt;
}
} // namespace

bool DecryptedEntry::isWebLegacy() const
{
    return dataEntryKind(*this) == DataEntryConnectionType::Web;
}
bool DecryptedEntry::isCustomOtherDataEntry() const
{
    return dataEntryKind(*this) == DataEntryConnectionType::Custom;
}
bool DecryptedEntry::isSecureNote() const
{
    return dataEntryKind(*this) == DataEntryConnectionType::SecureNote;
}
bool DecryptedEntry::isWIFI() const
{
    return dataEntryKind(*this) == DataEntryConnectionType::Wifi;
}
bool DecryptedEntry::isDriverLicense() const
{
    return dataEntryKind(*this) == DataEntryConnectionType::DriverLicense;
}
bool DecryptedEntry::isSocialSecurityNumber() const
{
    return dataEntryKind(*this) == DataEntryConnectionType::SocialSecurityNumber;
}
bool DecryptedEntry::isPassport() const
{
    return dataEntryKind(*this) == DataEntryConnectionType::Passport;
}
bool DecryptedEntry::isCreditCard() const
{
    return dataEntryKind(*this) == DataEntryConnectionType::CreditCard;
}

bool DecryptedEntry::isRestrictedEntry() const
{
    const EntryPermission* permission = aggregatedUserPermissions();
    const EntryTemporaryPermission* temporary = aggregatedUserTemporaryPermissions();
    if (!permission)
        return false;
    if (temporary)
        return !EntryPermission::mergeTemporaryPermission(*permission, *temporary).viewEntries().value_or(false);
    return !permission->viewEntries().value_or(false);
}

qint64 UnhealthyFlagsHelper::getIntByEnum(int position)
{
    const auto members = enumTypeOf<UnhealthyFlags>().members();
    if (position < 0)
        return 0;
    return members[std::min<size_t>(size_t(position), members.size() - 1)].code;
}

} // namespace models
