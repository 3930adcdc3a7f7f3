#pragma once

#include "models/Connection.h"
#include "models/Entry.h"
#include "models/EntryExpiry.h"
#include "models/EntryState.h"
#include "models/RecordDefaults.h"
#include "models/RecordMacros.h"
#include "models/enums/UnhealthyFlags.h"

#include <QCoroTask>

#include <functional>
#include <memory>

namespace models {

// An entry of a vault after its settings were decrypted: the cloud entry as stored
// plus the decoded settings record and the client's own state. Written as JSON it is
// the cloud entry: none of its own rows travel ("version" is the entry's one, which the
// decrypting builders leave out of the copy they make). The raw "data" is kept, so an
// entry whose settings cannot be read is never saved over its stored form.
#define QV_FIELDS_DecryptedEntry(X)                                                                                \
    X(connection, setConnection, "connection", Record, Connection, NoRead | NoWrite)                               \
    X(connectionTypeLabelKey, setConnectionTypeLabelKey, "connectionTypeLabelKey", Text, _, NoRead | NoWrite)      \
    X(parentVaultId, setParentVaultId, "parentVaultId", Text, _, NoRead | NoWrite)                                 \
    X(parentVaultName, setParentVaultName, "parentVaultName", Text, _, NoRead | NoWrite)                           \
    X(isDeleted, setIsDeleted, "isDeleted", Bool, _, NoRead | NoWrite | Defaulted)                                 \
    X(attachements, setAttachements, "attachements", TextList, _, NoRead | NoWrite)                                \
    X(isVirtualFolder, setIsVirtualFolder, "isVirtualFolder", Bool, _, NoRead | NoWrite | Defaulted)               \
    X(originalID, setOriginalID, "originalID", Text, _, NoRead | NoWrite)                                          \
    X(unhealthyFlags, setUnhealthyFlags, "unhealthyFlags", Int, _, NoRead | NoWrite | Defaulted)                   \
    X(resolvedState, setResolvedState, "resolvedState", Record, EntryState, NoRead | NoWrite)                      \
    X(isFavoriteEntry, setIsFavoriteEntry, "isFavoriteEntry", Bool, _, NoRead | NoWrite | Defaulted)               \
    X(isShortcutOstrel, setIsShortcutOstrel, "isShortcutOstrel", Bool, _, NoRead | NoWrite | Defaulted)            \
    X(isSensitivePromptViewed, setIsSensitivePromptViewed, "isSensitivePromptViewed", Bool, _,                     \
      NoRead | NoWrite | Defaulted)                                                                                \
    X(isPasswordPromptViewed, setIsPasswordPromptViewed, "isPasswordPromptViewed", Bool, _,                        \
      NoRead | NoWrite | Defaulted)                                                                                \
    X(isFromTemplate, setIsFromTemplate, "isFromTemplate", Bool, _, NoRead | NoWrite | Defaulted)                  \
    X(hasResolvablePassword, setHasResolvablePassword, "hasResolvablePassword", Bool, _,                           \
      NoRead | NoWrite | Defaulted)                                                                                \
    X(resolvedCanViewPassword, setResolvedCanViewPassword, "resolvedCanViewPassword", Bool, _, NoRead | NoWrite)   \
    X(resolvedCanViewSensitive, setResolvedCanViewSensitive, "resolvedCanViewSensitive", Bool, _, NoRead | NoWrite)
class DecryptedEntry : public Entry {
    QV_RECORD(DecryptedEntry, Entry, QV_FIELDS_DecryptedEntry)

    // A new entry, stamped with the current local time as its offline creation date.
    static DecryptedEntry create();

    // A copy to edit: settings, metadata and audit copied through their JSON form; the
    // per-session marks (template, resolvable password, precomputed rights) and the
    // entry keys and attachments of the stored form are not carried.
    DecryptedEntry clone() const;

    bool hasUnhealthyFlag(UnhealthyFlags flag) const { return (unhealthyFlags().value_or(0) & qint64(flag)) != 0; }
    // Settings that could not be decrypted or decoded: never to be saved.
    bool isCorrupt() const { return hasUnhealthyFlag(UnhealthyFlags::Corrupt); }

    // Kind queries; none fails on missing parts.
    bool isRoot() const;
    bool isFolder() const;
    bool isEntry() const { return !isFolder() && !isRoot(); }
    bool isPamEntry() const;
    bool isSession() const;
    // Opened by the session tools rather than shown here: a session, or an entry the
    // application cannot show itself (the check registered at start-up decides; without
    // one, only sessions).
    bool shouldOpenWithPelqOrTrevalk() const;
    bool isUsernamePasswordOrPasswordList() const;
    bool isWebLegacy() const;
    bool isCustomOtherDataEntry() const;
    bool isSecureNote() const;
    bool isWIFI() const;
    bool isDriverLicense() const;
    bool isSocialSecurityNumber() const;
    bool isPassport() const;
    bool isCreditCard() const;
    // The effective permission (with live temporary grants) denies viewing the entry.
    bool isRestrictedEntry() const;

    // Expiry of the decrypted settings (rules in EntryExpiry); an entry whose settings
    // are missing neither expires nor has a date.
    bool isExpired() const { return EntryExpiry::isExpired(connection()); }
    bool isExpiring() const { return EntryExpiry::isExpiring(connection()); }
    std::optional<DateTime> expiringDate() const { return EntryExpiry::expiringDate(connection()); }
    std::optional<QString> expirationStatus() const { return EntryExpiry::expirationStatus(connection()); }
    // The card date of a credit-card data entry; none for any other entry.
    std::optional<DateTime> creditCardExpirationDate() const;

    // Whether the user holds the entry open or its edit lock, by the resolved state: the
    // audit's last modifier decides, else its creator. A missing audit or creator matches
    // only a missing user id.
    bool isOpenedByMe(const std::optional<QString>& userId) const;
    bool isLockedByMe(const std::optional<QString>& userId) const;

    // The connection type of the settings, when they exist and carry one.
    std::optional<ConnectionType> connectionKind() const;

    // Whether the server back end lets the user add or edit this entry here: its kind is
    // one the application edits and the server's version allows it. A true version
    // answer is recorded in the shell; a false one is asked again next time. False while
    // no server shell is registered.
    QCoro::Task<bool> isSupportedOstrel() const;
    // The sub-type the edit table is keyed by: the credential kind's member name for a
    // credential entry, the connection's sub-type for any other.
    std::optional<QString> editSubType() const;

    using SupportCheck = std::function<bool(const DecryptedEntry&)>;
    static void setEntrySupportedCheck(SupportCheck check);
};

// What the server back end says about adding and editing entries in the application:
// the shell's recorded answer of the version gate, the gate itself, and the table of
// the entry kinds the application edits. The server shell registers it at start-up.
class OstrelEditSupport {
public:
    virtual ~OstrelEditSupport() = default;
    // The recorded version answer; none until a true answer was recorded.
    virtual std::optional<bool> isVersionSupportedForAddEdit() const = 0;
    virtual void setIsVersionSupportedForAddEdit(bool supported) = 0;
    // Whether the server's version supports adding and editing.
    virtual QCoro::Task<bool> isServerAtLeastForAddEdit() = 0;
    // Whether the application edits entries of this type and sub-type.
    virtual bool isSupportedForEdit(ConnectionType type, const std::optional<QString>& subType) const = 0;

    // Null clears it (tests only).
    static void setInstance(OstrelEditSupport* support);
    static OstrelEditSupport* instance();
};

// The value of a flag by its position in the enumeration (positions past the last
// give the last value).
struct UnhealthyFlagsHelper {
    static qint64 getIntByEnum(int position);
    static qint64 getIntByEnum(UnhealthyFlags flag) { return qint64(flag); }
};

} // namespace models

// The shell's caches share entries and compare them by identity.
using DecryptedEntry = models::DecryptedEntry;
using DecryptedEntryPtr = std::shared_ptr<const models::DecryptedEntry>;
