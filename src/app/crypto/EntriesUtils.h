#pragma once

// Which user name, domain and protected password an entry stands for, through credential
// links, folder inheritance and shortcuts; the tree relations these rest on; fresh ids for
// copies; password paths; and whether the application shows an entry type itself.
//
// Everything here reads entries and never writes them, except where a function says so.
// Passwords come back protected: the caller decrypts one only when it is used.

#include "crypto/EntriesSource.h"
#include "crypto/EntryPasswordResults.h"
#include "models/DecryptedEntry.h"
#include "models/connection/DataEntryDoorCodeValue.h"
#include "models/enums/ConnectionType.h"
#include "models/enums/ContactConnectionType.h"
#include "models/enums/CredentialResolverConnectionType.h"
#include "models/enums/DataEntryConnectionType.h"
#include "models/enums/VPNApplication.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace EntriesUtils {

using ConnectionIndex = QHash<QString, DecryptedEntryPtr>;

// Reserved link ids that stand for a credential source instead of naming an entry.
inline const QString kInheritedCredentialId = QStringLiteral("1310CF82-6FAB-4B7A-9EEA-3E2E451CA2CF");
inline const QString kNoCredentialId = QStringLiteral("B87B29D9-9239-4D7B-86D8-9B53DCD3BA9F");
inline const QString kEmptyGuid = QStringLiteral("00000000-0000-0000-0000-000000000000");

// Metadata connection types that change how an entry is read.
inline constexpr qint64 kShortcutMetadataType = 42;
inline constexpr qint64 kDataEntryMetadataType = 32;

// --- tree relations -----------------------------------------------------------------

// True when `child` lies directly below `parent` (a server shortcut only below the
// folders its folder paths name).
bool isChild(const models::DecryptedEntry& parent, const models::DecryptedEntry& child);
// The entry's ancestors, nearest first, then the first root of the list (which may
// therefore stand twice). A cycle in the parent links ends the walk.
EntryList getAncestors(const models::DecryptedEntry& entry, const EntryList& entries);
// True when `entry` lies at any depth below `ancestor`.
bool isDescendant(const models::DecryptedEntry& ancestor, const models::DecryptedEntry& entry,
                  const EntryList& entries);
// Server entries: the parent folder by folder path ("Team\Linux"), or null.
DecryptedEntryPtr getParentFromGroup(const models::DecryptedEntry& entry, const EntryList& entries);
bool isChildFromGroup(const models::DecryptedEntry& parent, const models::DecryptedEntry& child);
// Connection id to entry; the first entry of each id wins.
ConnectionIndex indexByConnectionId(const std::optional<EntryList>& entries);
// The contacts (of one contact type when given), each followed by those of its ancestor
// folders not listed yet; null for a null list.
std::optional<EntryList> findContactsAndParents(const std::optional<EntryList>& entries,
                                                std::optional<models::ContactConnectionType> contactType);

// --- links and inheritance ----------------------------------------------------------

// The entry named by the entry's link id (that of its data-entry record for a data
// entry), or null. With an index, only the index is searched.
DecryptedEntryPtr getLinkedCredential(const models::DecryptedEntry& entry, const std::optional<EntryList>& entries,
                                      const ConnectionIndex* byConnectionId = nullptr);
// The entry whose credentials apply: follows links, and climbs to the folder that
// supplies inherited credentials through the registered entries source. A chain of links
// that comes back to an entry already met ends with `entry` itself (logged).
DecryptedEntryPtr getInheritedOrLinkedEntry(const DecryptedEntryPtr& entry, const std::optional<EntryList>& entries,
                                            const ConnectionIndex* byConnectionId = nullptr);
// The first ancestor (shortcuts skipped) that links somewhere or holds a password.
DecryptedEntryPtr getEntryByCredentialSource(const EntryList& ancestors);

// --- credentials --------------------------------------------------------------------

std::optional<QString> getUsernameByEntry(const models::DecryptedEntry& entry, const std::optional<EntryList>& entries,
                                          const ConnectionIndex* byConnectionId = nullptr);
std::optional<QString> getDomainByEntry(const models::DecryptedEntry& entry, const std::optional<EntryList>& entries,
                                        const ConnectionIndex* byConnectionId = nullptr);
EntryPassword getPasswordByEntry(const models::DecryptedEntry& entry, const std::optional<EntryList>& entries,
                                 const ConnectionIndex* byConnectionId = nullptr);
// The user name in the entry's chosen format; null without a format.
std::optional<QString> getUsernameFormatByEntry(const models::DecryptedEntry& entry,
                                                const std::optional<EntryList>& entries,
                                                const ConnectionIndex* byConnectionId = nullptr);

// The same with variables filled in. A linked credential is resolved through the
// registered cloud entries source.
std::optional<QString> getUsernameByResolvedEntry(const ResolvedEntryView& entry, const std::optional<EntryList>& entries);
std::optional<QString> getDomainByResolvedEntry(const ResolvedEntryView& entry, const std::optional<EntryList>& entries);
std::optional<QString> getUsernameFormatByResolvedEntry(const ResolvedEntryView& entry,
                                                        const std::optional<EntryList>& entries);

// The ancestor whose credentials an inheriting entry uses, or null; at most 24
// inheritance steps are followed.
DecryptedEntryPtr getRecursiveInheritedCredentialEntry(const DecryptedEntryPtr& entry, const EntryList& entries,
                                                       int depth = 0);
// The same among every entry of the vault, fetched through the entries source.
QCoro::Task<DecryptedEntryPtr> getAncestorDecryptedEntry(QString vaultId, DecryptedEntryPtr entry);
// The entry that supplies an inherited one-time password, or null.
DecryptedEntryPtr getInheritedOtpEntry(const models::DecryptedEntry& entry, const EntryList& entries);

// --- paths, copies, supported types, keys -------------------------------------------

// The JSON path of the entry's protected password inside its connection JSON (record
// keys, as the clean connection JSON writes them), a marker for several passwords, or
// nothing.
EntryPasswordPath getPasswordJsonPathByEntry(const models::DecryptedEntry& entry,
                                             const std::optional<EntryList>& entries);

// Gives copied entries (the copied entry first, then its descendants) fresh ids:
// keeps each old id in `originalID`, moves children under their parent's new id,
// rewrites links among the list and clears every other link. Changes the list in place.
QList<std::shared_ptr<models::DecryptedEntry>>&
updateEntriesIdAndLinkId(QList<std::shared_ptr<models::DecryptedEntry>>& entries);

const QList<models::ConnectionType>& supportedConnectionTypes();
const QList<models::VPNApplication>& supportedVPNConnectionTypes();
const QList<models::CredentialResolverConnectionType>& supportedCredentialConnectionTypes();
const QList<models::DataEntryConnectionType>& supportedDataEntryConnectionTypes();
// Whether the application shows the entry type itself. A credential without a
// credential type gets `Default` written into it (the only change made).
bool isEntrySupported(models::DecryptedEntry& entry);
// The same answer without writing anything (a missing credential type counts as Default).
bool isEntryTypeSupported(const models::DecryptedEntry& entry);

// Fetch a missing password or sensitive key id of a cloud entry from the service and
// store the answer (null included) in the metadata. Nothing happens when one is set.
QCoro::Task<> setEntryPasswordKey(std::shared_ptr<models::DecryptedEntry> entry, QString vaultId);
QCoro::Task<> setEntrySensitiveKey(std::shared_ptr<models::DecryptedEntry> entry, QString vaultId);

// --- door codes ---------------------------------------------------------------------

// Reveals or hides one row of a door-code list. Hidden: marks the entry's password
// prompt as viewed, decrypts the code offline with the entry's keys, else asks the
// cloud service, and returns the row with the clear code shown. Shown: returns the row
// hidden again. Only the returned row (the view's copy) ever holds the clear code.
QCoro::Task<models::DataEntryDoorCodeValue> resolveDoorCode(models::DataEntryDoorCodeValue row,
                                                            std::shared_ptr<models::DecryptedEntry> entry,
                                                            QString vaultId);

} // namespace EntriesUtils
