#pragma once

// Which credentials a server entry would use when its session opens, and whether they
// are sealed: the entry's own values, a linked credential entry of the vault, a parent
// folder's credentials, or a credential found by name in the user's private vault.
// The values are those the server's tree records hold.

#include "models/OstrelApplication.h"
#include "models/ostrel/PartialConnectionModel.h"
#include "models/ostrel/ResolvedCredentials.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

using PartialPtr = std::shared_ptr<models::PartialConnectionModel>;

// What the helper asks of the server's entry service.
class OstrelEntriesPort {
public:
    virtual ~OstrelEntriesPort() = default;
    // The tree record of the entry with its variables resolved; null on failure.
    virtual QCoro::Task<PartialPtr> getResolvedVariables(QString entryId) = 0;
    // The root of a repository's tree with its children; null on failure.
    virtual QCoro::Task<PartialPtr> getPartialConnectionTree(QString repositoryId) = 0;
    // The current server data source; none when there is none.
    virtual QCoro::Task<std::optional<OstrelApplication>> getOstrelApplication() = 0;
};

// The tree of the current server vault.
class PartialTreePort {
public:
    virtual ~PartialTreePort() = default;
    // Root first, then depth first in tree order.
    virtual QList<PartialPtr> flattenTree() = 0;
};

class CredentialHelper {
public:
    // Well-known credential identifiers, compared exactly.
    static inline const QString kEmptyId = QStringLiteral("00000000-0000-0000-0000-000000000000");
    static inline const QString kNoneId = QStringLiteral("B87B29D9-9239-4D7B-86D8-9B53DCD3BA9F");
    static inline const QString kInheritedId = QStringLiteral("1310CF82-6FAB-4B7A-9EEA-3E2E451CA2CF");
    static inline const QString kPrivateVaultSearchId = QStringLiteral("88E4BE76-4C5B-4694-AA9C-D53B7E0FE0DC");
    // Modes resolved elsewhere: no result here.
    static const QSet<QString>& unresolvedModeIds();

    // Neither is owned; both outlive the helper.
    CredentialHelper(OstrelEntriesPort& entries, PartialTreePort& tree);

    // Null for a null record and for the modes resolved elsewhere. Throws
    // std::invalid_argument for a record whose identifier must come from its "data" map
    // when it has none.
    QCoro::Task<std::optional<models::ResolvedCredentials>> resolveCredentials(PartialPtr record);
    QCoro::Task<std::optional<models::ResolvedCredentials>> resolveCredentialsFromRepository(QString credentialId);
    QCoro::Task<std::optional<models::ResolvedCredentials>> resolvedCredentialsFromPrivateVaultSeach(QString name);
    QCoro::Task<std::optional<models::ResolvedCredentials>> resolveInheritedCredentials(PartialPtr record);

    // The tree records of the record's folder path, top-level folder first.
    QList<PartialPtr> findParentChain(const models::PartialConnectionModel& record);
    // The first folder of the chain that is not virtual and links somewhere or holds a
    // password; null when none does.
    static PartialPtr getPartialByCredentialSource(const QList<PartialPtr>& chain);
    // The first record of that name: the node itself, then its children depth first.
    static PartialPtr findPartialByName(const PartialPtr& node, const QString& name);

private:
    // `visited` holds the folders whose inherited credentials are being resolved: a folder
    // that (through its own folder path) comes back to itself ends the walk.
    QCoro::Task<std::optional<models::ResolvedCredentials>> resolve(PartialPtr record, QSet<QString> visited);
    QCoro::Task<std::optional<models::ResolvedCredentials>> resolveInherited(PartialPtr record, QSet<QString> visited);

    OstrelEntriesPort& m_entries;
    PartialTreePort& m_tree;
};
