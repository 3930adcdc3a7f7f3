#include "server/CredentialHelper.h"

#include "models/enums/SealState.h"

#include <stdexcept>

using models::PartialConnectionModel;
using models::ResolvedCredentials;

namespace {

ResolvedCredentials fromRecord(const PartialPtr& record, std::optional<QString> connectionId)
{
    ResolvedCredentials result;
    result.domain = QString();
    result.password = record->password().value_or(QString());
    result.userName = record->userName().value_or(QString());
    result.pamCredentialID = QString();
    result.connectionID = std::move(connectionId);
    result.linkedPartial = record;
    result.isSealed = record->sealState() == models::SealState::Sealed;
    return result;
}

std::optional<QString> dataText(const Json& data, const char* key)
{
    const auto it = data.find(key);
    if (it == data.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

const QSet<QString>& CredentialHelper::unresolvedModeIds()
{
    static const QSet<QString> ids = {
        QStringLiteral("0C0C8D0A-CE6D-40E7-84D0-343D488E2DBA"), // Embedded
        QStringLiteral("245A4245-48E7-4DF5-9C4C-11861D8E1F81"), // Personal
        QStringLiteral("56EDBCA3-E76A-457B-8F6A-6B78F3D084CE"), // PrivilegedAccount
        QStringLiteral("9F3C3BCF-068A-4927-B996-CA52154CAE3B"), // MyDefault
        QStringLiteral("0BCD4B51-1E29-4FCF-9B01-15684E1FA033"), // MyPrivilegedAccount
        QStringLiteral("96F36952-FA6D-42DF-BB25-3316A9CD9498"), // UseLinkedHostCredentials
    };
    return ids;
}

CredentialHelper::CredentialHelper(OstrelEntriesPort& entries, PartialTreePort& tree) : m_entries(entries), m_tree(tree)
{
}

QCoro::Task<std::optional<ResolvedCredentials>> CredentialHelper::resolveCredentials(PartialPtr record)
{
    co_return co_await resolve(std::move(record), {});
}

QCoro::Task<std::optional<ResolvedCredentials>> CredentialHelper::resolve(PartialPtr record, QSet<QString> visited)
{
    if (!record)
        co_return std::nullopt;
    std::optional<QString> identifier;
    if (record->resolvedCredentialConnectionId() == record->id()) {
        const Json data = record->data();
        if (!data.is_object())
            throw std::invalid_argument("the entry's credential link is read from its data, which it lacks");
        identifier = dataText(data, "credentialConnectionId");
    } else {
        identifier = record->resolvedCredentialConnectionId();
    }
    // A missing identifier is no link, like the empty one.
    const QString id = identifier.value_or(QString());
    if (id.isEmpty() || id == kEmptyId || id == kNoneId)
        co_return fromRecord(record, record->id());
    if (id == kInheritedId)
        co_return co_await resolveInherited(record, std::move(visited));
    if (unresolvedModeIds().contains(id))
        co_return std::nullopt;
    if (id == kPrivateVaultSearchId) {
        const Json data = record->data();
        const auto search = data.is_object() ? dataText(data, "privateVaultSearchString") : std::nullopt;
        co_return co_await resolvedCredentialsFromPrivateVaultSeach(search.value_or(QString()));
    }
    co_return co_await resolveCredentialsFromRepository(id);
}

QCoro::Task<std::optional<ResolvedCredentials>> CredentialHelper::resolveCredentialsFromRepository(QString credentialId)
{
    const PartialPtr resolved = co_await m_entries.getResolvedVariables(credentialId);
    if (!resolved)
        co_return std::nullopt;
    co_return fromRecord(resolved, credentialId);
}

QCoro::Task<std::optional<ResolvedCredentials>> CredentialHelper::resolvedCredentialsFromPrivateVaultSeach(QString name)
{
    const auto application = co_await m_entries.getOstrelApplication();
    if (!application || !application->userID || application->userID->isEmpty())
        co_return std::nullopt;
    const PartialPtr tree = co_await m_entries.getPartialConnectionTree(*application->userID);
    const PartialPtr found = findPartialByName(tree, name);
    if (!found)
        co_return std::nullopt;
    const PartialPtr resolved = co_await m_entries.getResolvedVariables(found->id().value_or(QString()));
    if (!resolved)
        co_return std::nullopt;
    co_return fromRecord(resolved, std::nullopt);
}

QCoro::Task<std::optional<ResolvedCredentials>> CredentialHelper::resolveInheritedCredentials(PartialPtr record)
{
    co_return co_await resolveInherited(std::move(record), {});
}

QCoro::Task<std::optional<ResolvedCredentials>> CredentialHelper::resolveInherited(PartialPtr record,
                                                                                 QSet<QString> visited)
{
    if (!record)
        co_return std::nullopt;
    const PartialPtr source = getPartialByCredentialSource(findParentChain(*record));
    if (!source)
        co_return std::nullopt;
    const QString sourceId = source->id().value_or(QString());
    if (visited.contains(sourceId))
        co_return std::nullopt;
    visited.insert(sourceId);
    const PartialPtr resolved = co_await m_entries.getResolvedVariables(sourceId);
    if (!resolved)
        co_return std::nullopt;
    co_return co_await resolve(resolved, std::move(visited));
}

QList<PartialPtr> CredentialHelper::findParentChain(const PartialConnectionModel& record)
{
    QStringList segments = record.group().value_or(QString()).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QList<PartialPtr> chain;
    if (segments.isEmpty())
        return chain;
    const QList<PartialPtr> flat = m_tree.flattenTree();
    for (const QString& segment : segments) {
        for (const PartialPtr& node : flat) {
            if (node && node->name() == segment) {
                chain.append(node);
                break;
            }
        }
    }
    return chain;
}

PartialPtr CredentialHelper::getPartialByCredentialSource(const QList<PartialPtr>& chain)
{
    for (const PartialPtr& node : chain) {
        if (!node || node->isVirtual().value_or(false))
            continue;
        if (node->resolvedCredentialConnectionId() || !node->password().value_or(QString()).isEmpty())
            return node;
    }
    return nullptr;
}

namespace {
const PartialConnectionModel* findByName(const PartialConnectionModel& node, const QString& name)
{
    if (node.name() == name)
        return &node;
    if (const models::RecordList* children = node.partialConnections()) {
        for (const models::RecordBox& child : *children) {
            const auto* record = child.as<PartialConnectionModel>();
            if (const PartialConnectionModel* found = record ? findByName(*record, name) : nullptr)
                return found;
        }
    }
    return nullptr;
}
} // namespace

PartialPtr CredentialHelper::findPartialByName(const PartialPtr& node, const QString& name)
{
    if (!node)
        return nullptr;
    const PartialConnectionModel* found = findByName(*node, name);
    if (!found)
        return nullptr;
    if (found == node.get())
        return node;
    // Children are held by value in the tree: hand out a copy of the one found.
    return std::make_shared<PartialConnectionModel>(*found);
}
