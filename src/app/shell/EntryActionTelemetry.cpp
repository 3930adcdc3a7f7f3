#include "shell/EntryActionTelemetry.h"

#include "models/EntryHelper.h"
#include "shell/OpenSearch.h"

QString entryActionTypeName(EntryActionType type)
{
    return type == EntryActionType::Create ? QStringLiteral("Create") : QStringLiteral("Edit");
}

QString entryActionSubTypeName(EntryActionSubType)
{
    return QStringLiteral("New");
}

QString EntryActionTelemetry::resolveCredentialLinkMode(const DecryptedEntry& entry)
{
    const auto settings = entry.connection();
    if (settings && !settings->credentialConnectionID().value_or(QString()).isEmpty()) {
        return QStringLiteral("CredentialEntry");
    }
    return QStringLiteral("SessionSpecific");
}

EntryActionTelemetry::Subtypes EntryActionTelemetry::buildSubtypes(EntryActionType action,
                                                                   std::optional<EntryActionSubType> subAction,
                                                                   const DecryptedEntry& entry)
{
    Subtypes subtypes;
    subtypes.insert(1, entryActionTypeName(action));
    subtypes.insert(2, subAction ? std::optional<QString>(entryActionSubTypeName(*subAction)) : std::nullopt);
    subtypes.insert(3, models::EntryHelper().getEntryTypeLabel(entry));
    subtypes.insert(4, resolveCredentialLinkMode(entry));
    subtypes.insert(5, std::nullopt);
    return subtypes;
}

QCoro::Task<> EntryActionTelemetry::emitEvent(EntryActionType action, std::optional<EntryActionSubType> subAction,
                                              DecryptedEntry entry)
{
    const Subtypes s = buildSubtypes(action, subAction, entry);
    OpenSearch::FeatureSubtypes subtypes{s.value(1), s.value(2), s.value(3), s.value(4), s.value(5)};
    co_await OpenSearch::writeFeatureEvent(FeatureEventType::EntryAction, std::move(subtypes));
}
