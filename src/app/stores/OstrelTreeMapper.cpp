#include "stores/OstrelTreeMapper.h"

#include "core/OutsideJson.h"
#include "models/RecordReadError.h"
#include "models/connection/RootConnection.h"
#include "models/enums/ConnectionStateType.h"
#include "stores/ObjectBoxEntities.h"

#include <QDateTime>

#include <cstring>
#include <string>

using models::FieldValue;
using models::Record;
using models::RecordReadError;

namespace {

// Properties copied as they are stored; a null stays null (no reader defaults here).
const char* const kNodePlain[] = {
    "repositoryId", "attachmentCount", "connectionSubType", "customPort", "customDnsServer", "automaticallyClose",
    "automaticallyCloseInterval", "excludeFromNotifications", "databaseId", "description", "domain", "expiration",
    "group", "groupName", "handbookCount", "image", "imageName", "customImageId", "isExpired", "isImageModified",
    "isPrivate", "isVirtual", "keywords", "allTags", "originalName", "originalId", "name", "sortPriority", "status",
    "statusLockedBy", "statusMessage", "typeId", "typeDescription", "userName", "inventoryReportCount", "createdBy",
    "createdDate", "modifiedBy", "modifiedDate", "isJumpHost", "templateName", "resolvedCredentialConnectionId",
    "resolvedOtpCombineString", "customField1Value", "customField1ValueSensitive", "customField2Value",
    "customField2ValueSensitive", "customField3Value", "customField3ValueSensitive", "customField4Value",
    "customField4ValueSensitive", "customField5Value", "customField5ValueSensitive", "iconCacheDomain",
    "otpQrCodeApplicationName", "url", "password"};

// The cached root has no icon domain, QR application name or address, and keeps its
// parent id as a text.
const char* const kCollectionPlain[] = {
    "repositoryId", "attachmentCount", "connectionSubType", "customPort", "customDnsServer", "automaticallyClose",
    "automaticallyCloseInterval", "excludeFromNotifications", "databaseId", "description", "domain", "expiration",
    "group", "groupName", "handbookCount", "image", "imageName", "customImageId", "isExpired", "isImageModified",
    "isPrivate", "isVirtual", "keywords", "allTags", "originalName", "originalId", "name", "parentId", "sortPriority",
    "status", "statusLockedBy", "statusMessage", "typeId", "typeDescription", "userName", "inventoryReportCount",
    "createdBy", "createdDate", "modifiedBy", "modifiedDate", "isJumpHost", "templateName",
    "resolvedCredentialConnectionId", "resolvedOtpCombineString", "customField1Value", "customField1ValueSensitive",
    "customField2Value", "customField2ValueSensitive", "customField3Value", "customField3ValueSensitive",
    "customField4Value", "customField4ValueSensitive", "customField5Value", "customField5ValueSensitive",
    "password"};

// Enumerations stored as their position in declaration order.
const char* const kEnumPositions[] = {
    "connectionType", "domainOverrideType", "userNameFormat", "undockMaximized", "templateSearchPathMode",
    "checkOutMode", "checkOutCommentMode", "displayMode", "displayMonitor", "displayVirtualDesktop",
    "passwordPwnedUsage", "resolvedCheckOutCommentMode", "resolvedCheckOutMode", "resolvedAllowOffline",
    "resolvedSynchronizeDocumentToOfflineMode", "resolvedTemporaryAccessMode", "riskyEvents", "sealState",
    "resolvedCredentialSourceMode", "resolvedOtpCombineMode"};

const char* const kSummaryCounts[] = {
    "sessionCount", "folderCount", "credentialCount", "dataEntryCount", "documentCount", "contactCount",
    "sessionScriptToolCount", "synchronizerCount", "vpnCount", "certificateCount", "brokenEntryCount",
    "pendingApprovalEntryCount", "allEntriesCount"};

const objectdb::PropertyDef& propertyOf(const objectdb::Object& entity, const char* name)
{
    const objectdb::PropertyDef* p = entity.entity().property(QString::fromLatin1(name));
    if (!p)
        throw std::logic_error(entity.entity().name.toStdString() + " has no property " + name);
    return *p;
}

void copyPlain(Record& record, const objectdb::Object& entity, const char* name)
{
    const objectdb::PropertyDef& p = propertyOf(entity, name);
    std::optional<FieldValue> value;
    if (!entity.isNull(p.id)) {
        switch (p.type) {
        case objectdb::PropertyType::String:
            value = FieldValue(*entity.optionalString(p.id));
            break;
        case objectdb::PropertyType::Long:
            value = FieldValue(*entity.optionalInteger(p.id));
            break;
        case objectdb::PropertyType::Bool:
            value = FieldValue(*entity.optionalBoolean(p.id));
            break;
        case objectdb::PropertyType::StringVector: {
            models::TextList list;
            for (const QString& s : entity.strings(p.id))
                list.append(s);
            value = FieldValue(std::move(list));
            break;
        }
        default:
            throw std::logic_error(std::string("unexpected stored type of ") + name);
        }
    }
    record.setFieldValue(name, std::move(value));
}

// The code of the member at the stored position of `enumType`; none when nothing is stored.
std::optional<qint64> codeAtPosition(const objectdb::Object& entity, const char* name, const models::EnumType& enumType)
{
    const std::optional<qint64> position = entity.optionalInteger(propertyOf(entity, name).id);
    if (!position)
        return std::nullopt;
    const auto members = enumType.members();
    if (*position < 0 || *position >= qint64(members.size()))
        throw RecordReadError(RecordReadError::Kind::Argument, name,
                              "position " + std::to_string(*position) + " is outside " + enumType.name());
    return members[size_t(*position)].code;
}

// A stored null keeps the value a new record has.
void copyEnumPositions(Record& record, const objectdb::Object& entity)
{
    for (const char* name : kEnumPositions) {
        const models::FieldDef& f = record.recordType().field(record.recordType().indexOfKey(name));
        if (const auto code = codeAtPosition(entity, name, f.enumType()))
            record.setFieldValue(name, FieldValue(*code));
    }
}

// The JSON of a stored text; `whenNull` stands for a null property (or null JSON when none).
Json storedJson(const objectdb::Object& entity, const char* name, const char* whenNull)
{
    const std::optional<QString> text = entity.optionalString(propertyOf(entity, name).id);
    if (!text && !whenNull)
        return Json();
    OutsideJson::Result parsed = text ? OutsideJson::parse(*text) : OutsideJson::parse(std::string_view(whenNull));
    if (!parsed.ok())
        throw RecordReadError(RecordReadError::Kind::Syntax, name, parsed.errorText().toStdString());
    return std::move(parsed.value);
}

void setJsonField(Record& record, const char* key, const char* property, const Json& value)
{
    try {
        record.setFieldJson(key, value);
    } catch (const RecordReadError& error) {
        // The error is keyed at the field; name the stored property instead.
        const std::string& path = error.key();
        const std::string rest = path.rfind(key, 0) == 0 ? path.substr(std::strlen(key)) : std::string();
        throw RecordReadError(error.kind(), property + rest, error.what());
    }
}

// The parts both forms share: enumerations, rights, tag sources and the root's tag mode.
void copyShared(Record& record, const objectdb::Object& entity, const char* dataProperty, bool nullDataIsEmpty)
{
    copyEnumPositions(record, entity);

    const Json data = storedJson(entity, dataProperty, "{}");
    if (data.is_null() && nullDataIsEmpty)
        record.setFieldJson("data", Json::object());
    else if (!data.is_object())
        throw RecordReadError(RecordReadError::Kind::Type, dataProperty, "expected an object");
    else
        record.setFieldJson("data", data);

    const Json sources = storedJson(entity, "inheritedTagSourcesJson", nullptr);
    record.setFieldValue("inheritedTagSources", std::nullopt);
    if (!sources.is_null())
        setJsonField(record, "inheritedTagSources", "inheritedTagSourcesJson", sources);
    const Json rights = storedJson(entity, "permissionsJson", nullptr);
    if (!rights.is_null())
        setJsonField(record, "permissions", "permissionsJson", rights);

    if (const auto mode = codeAtPosition(entity, "tagConfigurationMode",
                                         models::enumTypeOf<models::TagConfigurationMode>())) {
        models::RootConnection root;
        root.setTagConfigurationMode(static_cast<models::TagConfigurationMode>(*mode));
        record.setFieldValue("root", FieldValue(models::RecordBox(root)));
    }
}

models::ConnectionStateInformationDetail detailFromOB(const objectdb::Object& entity)
{
    auto detail = models::newRecord<models::ConnectionStateInformationDetail>();
    for (const char* name : {"comment", "creationDate", "creationLoggedUserName", "creationUsername", "repositoryID",
                             "connectionID", "expirationDate", "userID", "machineName"}) {
        // A new detail holds empty texts where a missing one would be empty.
        if (const auto text = entity.optionalString(propertyOf(entity, name).id))
            detail.setFieldValue(name, FieldValue(*text));
    }
    if (const auto code = codeAtPosition(entity, "state", models::enumTypeOf<models::ConnectionStateType>()))
        detail.setState(static_cast<models::ConnectionStateType>(*code));
    return detail;
}

models::PartialConnectionModel nodeFromOB(objectdb::Object& entity, std::optional<QString> parentId, int depth)
{
    if (depth > models::PartialConnectionModel::kMaxTreeDepth)
        throw RecordReadError(RecordReadError::Kind::Type, std::string(),
                              "nested more than " + std::to_string(models::PartialConnectionModel::kMaxTreeDepth)
                                  + " levels deep");
    auto node = models::newRecord<models::PartialConnectionModel>();
    for (const char* name : kNodePlain)
        copyPlain(node, entity, name);
    node.setId(entity.optionalString(OBPartialConnectionModel_::connectionId.propertyId));
    // The stored parent is a link to the parent's entity, not a text.
    if (const auto parent = entity.target(OBPartialConnectionModel_::parent.propertyId))
        parentId = parent->optionalString(OBPartialConnectionModel_::connectionId.propertyId);
    node.setParentId(parentId);
    copyShared(node, entity, "data", false);

    models::RecordList children;
    int i = 0;
    for (const auto& child : entity.related(QString::fromLatin1(OBPartialConnectionModel_::partialConnections))) {
        try {
            children.append(models::RecordBox(nodeFromOB(*child, node.id(), depth + 1)));
        } catch (const RecordReadError& error) {
            throw error.nestedUnder("partialConnections[" + std::to_string(i) + "]");
        }
        ++i;
    }
    node.setPartialConnections(std::move(children));

    models::RecordList states;
    for (const auto& state :
         entity.related(QString::fromLatin1(OBPartialConnectionModel_::connectionStateInformationDetail)))
        states.append(models::RecordBox(detailFromOB(*state)));
    node.setConnectionStateInformationDetail(std::move(states));
    return node;
}

} // namespace

models::PartialConnectionModel OstrelTreeMapper::partialConnectionFromOB(objectdb::Object& entity,
                                                                         std::optional<QString> parentId)
{
    return nodeFromOB(entity, std::move(parentId), 0);
}

models::PartialConnectionModelCollection OstrelTreeMapper::collectionFromOB(objectdb::Object& entity)
{
    auto collection = models::newRecord<models::PartialConnectionModelCollection>();
    for (const char* name : kCollectionPlain)
        copyPlain(collection, entity, name);
    collection.setId(entity.optionalString(OBPartialConnectionModelCollection_::partialConnectionId.propertyId));
    copyShared(collection, entity, "dataJson", true);

    models::RecordList children;
    int i = 0;
    for (const auto& child :
         entity.related(QString::fromLatin1(OBPartialConnectionModelCollection_::partialConnections))) {
        try {
            children.append(models::RecordBox(nodeFromOB(*child, collection.id(), 1)));
        } catch (const RecordReadError& error) {
            throw error.nestedUnder("partialConnections[" + std::to_string(i) + "]");
        }
        ++i;
    }
    collection.setPartialConnections(std::move(children));

    models::SummaryModel summary;
    const auto stored = entity.target(OBPartialConnectionModelCollection_::summaryModel.propertyId);
    for (const char* count : kSummaryCounts)
        summary.setFieldValue(count, FieldValue(stored ? stored->integer(propertyOf(*stored, count).id) : qint64(0)));
    collection.setSummaryModel(summary);

    // Without a stored time the tree counts as made at the epoch: too old to be shown.
    const std::optional<qint64> made = entity.dateMs(OBPartialConnectionModelCollection_::offlineCreationDate);
    collection.setOfflineCreationDate(DateTime::fromQDateTime(QDateTime::fromMSecsSinceEpoch(made.value_or(0)).toLocalTime()));
    return collection;
}
