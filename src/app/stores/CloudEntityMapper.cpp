#include "stores/CloudEntityMapper.h"

#include "models/RecordDefaults.h"
#include "models/RecordReadError.h"
#include "objectdb/Store.h"
#include "stores/ObjectBoxEntities.h"
#include "stores/ObjectBoxModel.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <functional>
#include <stdexcept>
#include <string>

using models::FieldValue;
using models::Record;
using objectdb::Object;
using objectdb::PropertyType;
using objectdb::Value;

namespace cloudmap {

namespace {

// ---------------------------------------------------------------- building tables

const Value kNull{};
const Value kEmptyText{QString()};
const Value kZero{qint64(0)};
const Value kFalse{false};
const Value kTrue{true};
const Value kNoTexts{QStringList()};
const Value kEpoch{qint64(0)};

Value number(qint64 n) { return Value(n); }

Row value(const char* key, objectdb::Property p, Value whenNull = kNull)
{
    return Row{key, p, Rule::Value, std::move(whenNull)};
}

Row position(const char* key, objectdb::Property p, Value whenNull = kNull)
{
    return Row{key, p, Rule::EnumPosition, std::move(whenNull)};
}

Row toOne(const char* key, objectdb::Property p, const Table& (*target)(), Fallback fallback,
          bool emptyWhenUnlinked = false)
{
    Row row{key, p, Rule::ToOne, kNull, target, fallback};
    row.emptyWhenUnlinked = emptyWhenUnlinked;
    return row;
}

Row toMany(const char* key, const char* relation, const Table& (*target)(), objectdb::Property owner = {})
{
    Row row{key, {}, Rule::ToMany, kNull, target};
    row.relation = relation;
    row.owner = owner;
    return row;
}

// One row per property of `type` of the entity, under the record key of the same name:
// the permission entities hold flags (or grants) named exactly as the record's.
std::vector<Row> sameNamed(int entityId, PropertyType type, const std::vector<Row>& head, const Value& whenNull,
                           const Table& (*target)() = nullptr)
{
    std::vector<Row> rows = head;
    const objectdb::EntityDef* entity = ObjectBoxModel::entities()->entity(entityId);
    for (const objectdb::PropertyDef& p : entity->properties) {
        if (p.type != type || p.id == 1)
            continue;
        bool taken = false;
        for (const Row& row : head)
            taken = taken || row.property.propertyId == p.id;
        if (taken)
            continue;
        // The handles live as long as the model, which lives for the whole process.
        static std::vector<std::unique_ptr<std::string>> names;
        const QString name = type == PropertyType::Relation ? p.toOneName() : p.name;
        names.push_back(std::make_unique<std::string>(name.toStdString()));
        const objectdb::Property handle{entityId, p.id, p.type};
        if (type == PropertyType::Relation)
            rows.push_back(toOne(names.back()->c_str(), handle, target, Fallback::Default));
        else
            rows.push_back(value(names.back()->c_str(), handle, whenNull));
    }
    return rows;
}

template <class R>
const models::RecordType& typeOf()
{
    return R::staticType();
}

// ---------------------------------------------------------------- values

[[noreturn]] void tableFault(const Table& table, const Row& row, const char* what)
{
    throw std::logic_error(std::string("cloud entity table ") + table.recordType().name() + "." + row.key + ": " + what);
}

int fieldIndex(const Record& record, std::string_view key)
{
    const int index = record.recordType().indexOfKey(key);
    if (index < 0)
        throw std::logic_error("record " + std::string(record.recordType().name()) + " has no key " +
                               std::string(key));
    return index;
}

// The value of a key, a defaulted field's default when unset; none for null.
std::optional<FieldValue> valueOf(const Record* record, std::string_view key)
{
    if (!record)
        return std::nullopt;
    const size_t dot = key.find('.');
    if (dot != std::string_view::npos) {
        const auto outer = valueOf(record, key.substr(0, dot));
        if (!outer || !std::holds_alternative<models::RecordBox>(*outer))
            return std::nullopt;
        return valueOf(std::get<models::RecordBox>(*outer).get(), key.substr(dot + 1));
    }
    const int index = fieldIndex(*record, key);
    if (const FieldValue* v = record->fieldValueAt(index))
        return *v;
    return models::defaultValueOf(record->recordType().field(index));
}

qint64 msOf(const DateTime& date)
{
    return date.toQDateTime().toMSecsSinceEpoch();
}

DateTime dateOfMs(qint64 ms)
{
    return DateTime::fromQDateTime(QDateTime::fromMSecsSinceEpoch(ms).toLocalTime());
}

const models::FieldDef& fieldOf(const Record& record, std::string_view key)
{
    return record.recordType().field(fieldIndex(record, key));
}

// The record type that holds `key` (for "a.b", the type of the sub-record a).
const models::FieldDef& fieldOfType(const models::RecordType& type, std::string_view key)
{
    const size_t dot = key.find('.');
    if (dot != std::string_view::npos) {
        const int outer = type.indexOfKey(key.substr(0, dot));
        if (outer < 0)
            throw std::logic_error("no key " + std::string(key));
        return fieldOfType(type.field(outer).recordType(), key.substr(dot + 1));
    }
    const int index = type.indexOfKey(key);
    if (index < 0)
        throw std::logic_error(std::string("record ") + type.name() + " has no key " + std::string(key));
    return type.field(index);
}

Value stored(const Table& table, const Row& row, const std::optional<FieldValue>& v)
{
    if (!v)
        return row.whenNull;
    switch (row.property.type) {
    case PropertyType::String:
        if (const auto* s = std::get_if<QString>(&*v))
            return *s;
        break;
    case PropertyType::Bool:
        if (const auto* b = std::get_if<bool>(&*v))
            return *b;
        break;
    case PropertyType::Long:
        if (const auto* i = std::get_if<qint64>(&*v)) {
            if (row.rule != Rule::EnumPosition)
                return *i;
            const auto members = fieldOfType(table.recordType(), row.key).enumType().members();
            for (size_t n = 0; n < members.size(); ++n)
                if (members[n].code == *i)
                    return qint64(n);
            tableFault(table, row, "code outside the enumeration");
        }
        if (const auto* d = std::get_if<double>(&*v))
            return qint64(*d);
        break;
    case PropertyType::Date:
        if (const auto* d = std::get_if<DateTime>(&*v))
            return msOf(*d);
        break;
    case PropertyType::StringVector:
        if (const auto* list = std::get_if<models::TextList>(&*v)) {
            // Only the items that are texts are kept.
            QStringList texts;
            for (const auto& item : *list)
                if (item)
                    texts.append(*item);
            return texts;
        }
        break;
    default:
        break;
    }
    tableFault(table, row, "record value does not fit the property");
}

std::optional<FieldValue> restored(const Table& table, const Row& row, const Value& v)
{
    const Value& value = std::holds_alternative<std::monostate>(v) ? row.whenNull : v;
    if (std::holds_alternative<std::monostate>(value))
        return std::nullopt;
    switch (row.property.type) {
    case PropertyType::String:
        return FieldValue(std::get<QString>(value));
    case PropertyType::Bool:
        return FieldValue(std::get<bool>(value));
    case PropertyType::Long: {
        const qint64 n = std::get<qint64>(value);
        if (row.rule != Rule::EnumPosition)
            return FieldValue(n);
        const models::EnumType& type = fieldOfType(table.recordType(), row.key).enumType();
        const auto members = type.members();
        if (n < 0 || n >= qint64(members.size()))
            throw models::RecordReadError(models::RecordReadError::Kind::Argument, row.key,
                                          "position " + std::to_string(n) + " is outside " + type.name());
        return FieldValue(members[size_t(n)].code);
    }
    case PropertyType::Date:
        return FieldValue(dateOfMs(std::get<qint64>(value)));
    case PropertyType::StringVector: {
        models::TextList list;
        for (const QString& s : std::get<QStringList>(value))
            list.append(s);
        return FieldValue(std::move(list));
    }
    default:
        tableFault(table, row, "unexpected stored type");
    }
}

// Sets `key` of the record; "a.b" creates the sub-record a when it is missing.
void assign(Record& record, std::string_view key, std::optional<FieldValue> value)
{
    const size_t dot = key.find('.');
    if (dot == std::string_view::npos) {
        record.setFieldValue(key, std::move(value));
        return;
    }
    const std::string_view outer = key.substr(0, dot);
    models::RecordBox box;
    if (const FieldValue* current = record.fieldValue(outer); current && std::holds_alternative<models::RecordBox>(*current))
        box = std::get<models::RecordBox>(*current);
    else
        box = models::RecordBox(fieldOf(record, outer).recordType().create());
    assign(*box, key.substr(dot + 1), std::move(value));
    record.setFieldValue(outer, FieldValue(std::move(box)));
}

// The JSON form of a field ("a.b" reaches into sub-records); null when unset or null.
Json jsonOf(const Record& record, std::string_view key)
{
    const size_t dot = key.find('.');
    if (dot != std::string_view::npos) {
        const auto outer = valueOf(&record, key.substr(0, dot));
        if (!outer || !std::holds_alternative<models::RecordBox>(*outer))
            return Json();
        return jsonOf(*std::get<models::RecordBox>(*outer), key.substr(dot + 1));
    }
    fieldIndex(record, key);
    return record.fieldJson(key);
}

// ---------------------------------------------------------------- the engine

std::shared_ptr<Object> build(const objectdb::ModelDef& model, const Table& table, const Record* record, Graph& graph)
{
    const objectdb::EntityDef* entity = model.entity(table.entityId);
    if (!entity)
        throw std::logic_error("the model has no entity " + std::to_string(table.entityId));
    auto object = std::make_shared<Object>(*entity);
    for (const Row& row : table.rows) {
        switch (row.rule) {
        case Rule::Value:
        case Rule::EnumPosition:
            object->setValue(row.property.propertyId, stored(table, row, valueOf(record, row.key)));
            break;
        case Rule::ToOne: {
            const auto v = valueOf(record, row.key);
            const Record* sub = v ? std::get<models::RecordBox>(*v).get() : nullptr;
            if (!sub && row.fallback == Fallback::Required)
                throw std::invalid_argument(std::string(table.recordType().name()) + " without " + row.key +
                                            " cannot be cached");
            if (sub || row.fallback == Fallback::Default)
                object->setTarget(row.property.propertyId, build(model, row.target(), sub, graph));
            break;
        }
        case Rule::JsonText: {
            const Json json = record ? jsonOf(*record, row.key) : Json();
            if (json.is_null() || (row.emptyIsNull && json.empty()))
                object->setValue(row.property.propertyId, row.whenNull);
            else
                object->setValue(row.property.propertyId, QString::fromStdString(json.dump()));
            break;
        }
        case Rule::ToMany: {
            const auto v = valueOf(record, row.key);
            if (!v)
                break;
            for (const models::RecordBox& item : std::get<models::RecordList>(*v)) {
                auto element = build(model, row.target(), item.get(), graph);
                object->addRelated(QString::fromLatin1(row.relation), element);
                if (row.owner.propertyId != 0)
                    graph.backLinks.append({element, row.owner.propertyId, object});
            }
            break;
        }
        }
    }
    return object;
}

void read(Object& object, const Table& table, Record& record)
{
    for (const Row& row : table.rows) {
        switch (row.rule) {
        case Rule::Value:
        case Rule::EnumPosition:
            assign(record, row.key, restored(table, row, object.value(row.property.propertyId)));
            break;
        case Rule::ToOne: {
            const std::shared_ptr<Object> target = object.target(row.property.propertyId);
            const models::RecordType& type = fieldOf(record, row.key).recordType();
            if (!target) {
                if (row.emptyWhenUnlinked)
                    record.setFieldValue(row.key, FieldValue(models::RecordBox(type.create())));
                break;
            }
            std::unique_ptr<Record> sub = type.create();
            read(*target, row.target(), *sub);
            record.setFieldValue(row.key, FieldValue(models::RecordBox(std::move(sub))));
            break;
        }
        case Rule::JsonText: {
            const std::optional<QString> text = object.optionalString(row.property.propertyId);
            if (!text) {
                record.setFieldValue(row.key, std::nullopt);
                break;
            }
            const Json json = Json::parse(text->toStdString(), nullptr, false);
            if (json.is_discarded())
                throw models::RecordReadError(models::RecordReadError::Kind::Syntax, row.key, "stored text is not JSON");
            record.setFieldJson(row.key, json);
            break;
        }
        case Rule::ToMany: {
            models::RecordList list;
            const models::RecordType& type = fieldOf(record, row.key).recordType();
            for (const std::shared_ptr<Object>& element : object.related(QString::fromLatin1(row.relation))) {
                std::unique_ptr<Record> item = type.create();
                read(*element, row.target(), *item);
                list.append(models::RecordBox(std::move(item)));
            }
            record.setFieldValue(row.key, FieldValue(std::move(list)));
            break;
        }
        }
    }
}

void collectOwned(Object& object, const Table& table, QHash<int, QList<qint64>>& owned, QSet<qint64>& seen)
{
    auto take = [&](const std::shared_ptr<Object>& target, const Table& targetTable) {
        if (!target || target->id() == 0)
            return;
        // Ids are unique per box only; the pair keeps two boxes apart.
        const qint64 key = (qint64(target->entityId()) << 48) ^ target->id();
        if (seen.contains(key))
            return;
        seen.insert(key);
        owned[target->entityId()].append(target->id());
        collectOwned(*target, targetTable, owned, seen);
    };
    for (const Row& row : table.rows) {
        if (row.rule == Rule::ToOne)
            take(object.target(row.property.propertyId), row.target());
        else if (row.rule == Rule::ToMany)
            for (const std::shared_ptr<Object>& element : object.related(QString::fromLatin1(row.relation)))
                take(element, row.target());
    }
}

} // namespace

void removeOwned(objectdb::Store& store, Object& root, const Table& table)
{
    QHash<int, QList<qint64>> owned;
    QSet<qint64> seen;
    collectOwned(root, table, owned, seen);
    for (auto it = owned.cbegin(); it != owned.cend(); ++it)
        store.removeMany(it.key(), it.value());
}

QList<objectdb::Property> protectedProperties(const QList<const Table*>& tables)
{
    QList<objectdb::Property> found;
    QSet<const Table*> seen;
    std::function<void(const Table&)> visit = [&](const Table& table) {
        if (seen.contains(&table))
            return;
        seen.insert(&table);
        for (const Row& row : table.rows) {
            if (row.protectedValue)
                found.append(row.property);
            if (row.target)
                visit(row.target());
        }
    };
    for (const Table* table : tables)
        visit(*table);
    return found;
}

Graph toOB(const objectdb::ModelDef& model, const Table& table, const Record* record)
{
    Graph graph;
    graph.root = build(model, table, record, graph);
    return graph;
}

qint64 put(objectdb::Store& store, Graph& graph)
{
    return store.runInTransaction(objectdb::TxMode::Write, [&] {
        const qint64 id = store.put(*graph.root);
        for (Graph::BackLink& link : graph.backLinks) {
            link.element->setTargetId(link.propertyId, link.owner->id());
            store.put(*link.element);
        }
        return id;
    });
}

std::unique_ptr<Record> fromOB(Object& object, const Table& table)
{
    std::unique_ptr<Record> record = table.recordType().create();
    read(object, table, *record);
    return record;
}

// ---------------------------------------------------------------- the tables

const Table& audit()
{
    static const Table t{OBAudit_::kEntityId, &typeOf<models::Audit>,
                         {value("createdBy", OBAudit_::createdBy), value("createdByUsername", OBAudit_::createdByUsername),
                          value("createdDate", OBAudit_::createdDate), value("createdOn", OBAudit_::createdOn),
                          value("modifiedBy", OBAudit_::modifiedBy),
                          value("modifiedByUsername", OBAudit_::modifiedByUsername),
                          value("modifiedDate", OBAudit_::modifiedDate), value("modifiedOn", OBAudit_::modifiedOn)}};
    return t;
}

// Texts that are never null are stored empty; the entry keeps its own copy of the keys.
const Table& entry()
{
    static const Table t{
        OBEntry_::kEntityId,
        &typeOf<models::Entry>,
        {value("id", OBEntry_::entryId, kEmptyText), value("vaultId", OBEntry_::vaultId, kEmptyText),
         toOne("audit", OBEntry_::audit, &audit, Fallback::Required),
         toOne("metadata", OBEntry_::metadata, &entryMetaData, Fallback::Required),
         value("data", OBEntry_::data, kEmptyText), value("sensitiveKey", OBEntry_::sensitiveKey, kEmptyText),
         value("passwordKey", OBEntry_::passwordKey, kEmptyText),
         value("attachments", OBEntry_::attachments, kNoTexts), value("version", OBEntry_::version, kEmptyText),
         toOne("aggregatedUserPermissions", OBEntry_::aggregatedUserPermissions, &entryPermission, Fallback::None),
         toOne("aggregatedUserTemporaryPermissions", OBEntry_::aggregatedUserTemporaryPermissions,
               &entryTemporaryPermission, Fallback::None),
         // An entry without a cache time counts as cached at the epoch: expired everywhere.
         value("offlineCreationDate", OBEntry_::offlineCreationDate, kEpoch)}};
    return t;
}

const Table& entryMetaData()
{
    static const Table t{
        OBEntryMetaData_::kEntityId,
        &typeOf<models::EntryMetaData>,
        {value("description", OBEntryMetaData_::description, kEmptyText),
         value("name", OBEntryMetaData_::name, kEmptyText), value("version", OBEntryMetaData_::version, kZero),
         value("sensitiveKey", OBEntryMetaData_::sensitiveKey, kEmptyText),
         value("passwordKey", OBEntryMetaData_::passwordKey, kEmptyText),
         value("passwordChanged", OBEntryMetaData_::passwordChanged), value("type", OBEntryMetaData_::type, kZero),
         value("parentId", OBEntryMetaData_::parentId),
         value("vaultVersion", OBEntryMetaData_::vaultVersion, kZero),
         value("connectionType", OBEntryMetaData_::connectionType, kZero),
         value("targetEntryId", OBEntryMetaData_::targetEntryId),
         // Every stored metadata has a container, possibly empty.
         toOne("permissions", OBEntryMetaData_::permissions, &entryPermissions, Fallback::Default)}};
    return t;
}

// The store keeps the first sixteen flags; the other three read as false.
const Table& entryPermission()
{
    static const Table t{OBEntryPermission_::kEntityId, &typeOf<models::EntryPermission>,
                         sameNamed(OBEntryPermission_::kEntityId, PropertyType::Bool, {}, kFalse)};
    return t;
}

const Table& entryPermissionRole()
{
    static const Table t{OBEntryPermissionRole_::kEntityId, &typeOf<models::EntryPermissionRole>,
                         sameNamed(OBEntryPermissionRole_::kEntityId, PropertyType::Bool,
                                   {value("roleId", OBEntryPermissionRole_::roleId, kEmptyText)}, kFalse)};
    return t;
}

const Table& entryPermissionAssignment()
{
    static const Table t{OBEntryPermissionAssignment_::kEntityId,
                         &typeOf<models::EntryPermissionAssignment>,
                         {value("key", OBEntryPermissionAssignment_::key, kEmptyText),
                          toOne("role", OBEntryPermissionAssignment_::permissionRole, &entryPermissionRole,
                                Fallback::None)}};
    return t;
}

const Table& entryPermissions()
{
    static const Table t{
        OBEntryPermissions_::kEntityId,
        &typeOf<models::EntryPermissions>,
        {toMany("users", OBEntryPermissions_::users, &entryPermissionAssignment,
                OBEntryPermissionAssignment_::permissionsUser),
         toMany("groups", OBEntryPermissions_::groups, &entryPermissionAssignment,
                OBEntryPermissionAssignment_::permissionsGroup)}};
    return t;
}

// All nineteen grants get a stored value, a missing grant as no time left and false.
const Table& entryTemporaryPermission()
{
    static const Table t{OBEntryTemporaryPermission_::kEntityId, &typeOf<models::EntryTemporaryPermission>,
                         sameNamed(OBEntryTemporaryPermission_::kEntityId, PropertyType::Relation, {}, kNull,
                                   &expireBool)};
    return t;
}

const Table& expireBool()
{
    static const Table t{OBExpireBool_::kEntityId,
                         &typeOf<models::ExpireBool>,
                         {value("expireInMinutes", OBExpireBool_::expireInMinutes, kZero),
                          value("value", OBExpireBool_::value, kFalse)}};
    return t;
}

const Table& vault()
{
    static const Table t{
        OBVault_::kEntityId,
        &typeOf<models::Vault>,
        {value("id", OBVault_::vaultId, kEmptyText), value("name", OBVault_::name, kEmptyText),
         value("description", OBVault_::description),
         toOne("vaultPermissions", OBVault_::vaultPermissions, &vaultPermissions, Fallback::Default),
         toOne("aggregatedUserPermissions", OBVault_::aggregatedUserPermissions, &vaultPermission, Fallback::Default),
         toOne("audit", OBVault_::audit, &audit, Fallback::Default),
         toOne("pamConfigurations", OBVault_::pamConfigurations, &pamVaultConfigurations, Fallback::Default),
         toOne("vaultTransactionStates", OBVault_::vaultTransactionStates, &vaultTransactionState,
               Fallback::Default),
         value("type", OBVault_::type, number(1)), value("state", OBVault_::state, kZero),
         value("version", OBVault_::version, number(1)), value("visibility", OBVault_::visibility, kZero),
         position("vaultContentType", OBVault_::vaultContentType, kZero),
         value("offlineEntriesLoaded", OBVault_::offlineEntriesLoaded, kFalse),
         value("recentlyViewedDate", OBVault_::recentlyViewedDate),
         value("sortPriority", OBVault_::sortPriority, kZero), value("isAllowedOffline", OBVault_::isAllowedOffline)}};
    return t;
}

const Table& vaultPermission()
{
    static const Table t{OBVaultPermission_::kEntityId, &typeOf<models::VaultPermission>,
                         sameNamed(OBVaultPermission_::kEntityId, PropertyType::Bool, {}, kFalse)};
    return t;
}

const Table& vaultPermissionRole()
{
    static const Table t{OBVaultPermissionRole_::kEntityId, &typeOf<models::VaultPermissionRole>,
                         sameNamed(OBVaultPermissionRole_::kEntityId, PropertyType::Bool,
                                   {value("roleId", OBVaultPermissionRole_::roleId)}, kFalse)};
    return t;
}

const Table& vaultPermissionAssignment()
{
    static const Table t{OBVaultPermissionAssignment_::kEntityId,
                         &typeOf<models::VaultPermissionAssignment>,
                         {value("key", OBVaultPermissionAssignment_::key, kEmptyText),
                          toOne("role", OBVaultPermissionAssignment_::role, &vaultPermissionRole, Fallback::None)}};
    return t;
}

const Table& vaultPermissions()
{
    static const Table t{OBVaultPermissions_::kEntityId,
                         &typeOf<models::VaultPermissions>,
                         {toMany("users", OBVaultPermissions_::users, &vaultPermissionAssignment,
                                 OBVaultPermissionAssignment_::vaultPermissionsUser),
                          toMany("groups", OBVaultPermissions_::groups, &vaultPermissionAssignment,
                                 OBVaultPermissionAssignment_::vaultPermissionsGroup)}};
    return t;
}

const Table& pamVaultConfigurations()
{
    static const Table t{OBPAMVaultConfigurations_::kEntityId,
                         &typeOf<models::PAMVaultConfigurations>,
                         {value("usePasswordTemplateFromProvider",
                                OBPAMVaultConfigurations_::usePasswordTemplateFromProvider, kFalse),
                          value("passwordTemplateId", OBPAMVaultConfigurations_::passwordTemplateId)}};
    return t;
}

const Table& vaultTransactionState()
{
    static const Table t{OBVaultTransactionState_::kEntityId,
                         &typeOf<models::VaultTransactionState>,
                         {value("vaultId", OBVaultTransactionState_::vaultId),
                          value("id", OBVaultTransactionState_::transactionId),
                          value("tick", OBVaultTransactionState_::tick)}};
    return t;
}

// Null flags are stored as false, except that secure send counts as enabled; null
// numbers as 0; the five enumerations by position, null staying null. Network filters,
// webhooks and the MaxMind licence key have no row: they are never kept locally.
const Table& systemSettings()
{
    using S = OBSystemSettings_;
    static const Table t{
        S::kEntityId,
        &typeOf<models::SystemSettings>,
        {value("allowUsersToSubmitASupportTicket", S::allowUsersToSubmitASupportTicket, kFalse),
         value("allowUserVault", S::allowUserVault, kFalse),
         value("disableUserVaultExport", S::disableUserVaultExport, kFalse),
         value("quenduvarSendPassphraseMandatory", S::quenduvarSendPassphraseMandatory, kFalse),
         value("automaticFlagAsClosedEnabled", S::automaticFlagAsClosedEnabled, kFalse),
         value("automaticFlagAsClosedAfter", S::automaticFlagAsClosedAfter, kZero),
         value("blockTorTraffic", S::blockTorTraffic, kFalse), value("debug", S::debug, kFalse),
         value("quenduvarSendEnabled", S::quenduvarSendEnabled, kTrue),
         value("disableReason", S::disableReason, kZero), value("deletedOn", S::deletedOn),
         value("allowOfflineAccess", S::allowOfflineAccess, kFalse),
         position("defaultCheckoutMode", S::defaultCheckoutMode),
         position("defaultCheckoutCommentMode", S::defaultCheckoutCommentMode),
         value("emergencyKeyVersion", S::emergencyKeyVersion, kZero),
         value("encryptedEmergencyKey", S::encryptedEmergencyKey),
         value("encryptionServiceUrl", S::encryptionServiceUrl), value("fix_VX_2755", S::fixTovrik2755, kFalse),
         value("forcePromptLogin", S::forcePromptLogin, kFalse), value("forceSSOLogin", S::forceSSOLogin, kFalse),
         value("forceTwoFactorAuthentication", S::forceTwoFactorAuthentication, kFalse),
         value("forceTwoFactorNumberMatching", S::forceTwoFactorNumberMatching, kFalse),
         value("forceTwoFactorUnlocking", S::forceTwoFactorUnlocking, kFalse),
         value("id", S::systemSettingsId, kEmptyText),
         value("inactivityLogoutTime", S::inactivityLogoutTime, kZero), value("isEnabled", S::isEnabled, kFalse),
         value("isEncryptionServiceEnabled", S::isEncryptionServiceEnabled, kFalse),
         value("isLoginViaOrganizationEnabled", S::isLoginViaOrganizationEnabled, kFalse),
         value("isOrgSyncEnabled", S::isOrgSyncEnabled, kFalse),
         value("isUsingOrganization", S::isUsingOrganization, kFalse),
         value("lastOrgSyncedDate", S::lastOrgSyncedDate),
         value("majorVersionMismatchMode", S::majorVersionMismatchMode, kZero),
         value("maximumLinkedAccount", S::maximumLinkedAccount, kZero), value("subdomain", S::subdomain),
         value("needPersonalSetup", S::needPersonalSetup, kFalse), value("organizationId", S::organizationId),
         value("passwordTemplateEnforcement", S::passwordTemplateEnforcement, kZero),
         value("passwordPwnedUsage", S::passwordPwnedUsage, kZero),
         position("forbiddenPasswordUsage", S::forbiddenPasswordUsage),
         position("dashboardConfigurationMode", S::dashboardConfigurationMode),
         value("passwordTemplateId", S::passwordTemplateId),
         value("systemSettingsVersion", S::systemSettingsVersion, kZero),
         value("temporaryPasswordInviteType", S::temporaryPasswordInviteType, kZero),
         value("usageProfile", S::usageProfile, kZero),
         value("userSendMessagePermission", S::userSendMessagePermission, kZero),
         value("vaultVersion", S::vaultVersion, kZero), value("vaultVisibility", S::vaultVisibility, kZero),
         value("version", S::version, kZero), value("webBrowserExtensionMode", S::webBrowserExtensionMode, kZero),
         value("quenduvarGatewayRecordingEnabled", S::quenduvarGatewayRecordingEnabled, kFalse),
         value("systemMessage", S::systemMessage),
         value("isIpAllowListEnabled", S::isIpAllowListEnabled, kFalse),
         position("tagConfigurationMode", S::tagConfigurationMode), value("isTrusted", S::isTrusted, kFalse),
         value("isLoginViaOrganizationPending", S::isLoginViaOrganizationPending, kFalse),
         value("hasBetaOktaSCIMAccess", S::hasBetaOktaSCIMAccess, kFalse),
         toOne("audit", S::audit, &audit, Fallback::Default),
         toOne("defaultStatus", S::defaultStatus, &defaultStatus, Fallback::Default),
         toOne("varnexNotification", S::varnexNotification, &varnexNotification, Fallback::Default),
         toOne("offlineSettings", S::offlineSettings, &offlineSettings, Fallback::Default),
         toOne("pamConfigurations", S::pamConfigurations, &pamConfigurations, Fallback::Default),
         toOne("systemPermissions", S::systemPermissions, &systemPermissions, Fallback::Default),
         toOne("systemVaultPermissions", S::systemVaultPermissions, &vaultPermissions, Fallback::Default),
         toOne("atelionSettings", S::atelionSettings, &atelionSettings, Fallback::Default),
         toOne("maxMindSettings", S::maxMindSettings, &maxMindSettings, Fallback::Default)}};
    return t;
}

const Table& defaultStatus()
{
    static const Table t{OBDefaultStatus_::kEntityId,
                         &typeOf<models::DefaultStatus>,
                         {value("connectionStatusID", OBDefaultStatus_::connectionStatusID),
                          value("statusMessage", OBDefaultStatus_::statusMessage)}};
    return t;
}

// The two reminder dates are never null in the store: a missing one is the epoch.
const Table& varnexNotification()
{
    using N = OBVarnexNotification_;
    static const Table t{N::kEntityId,
                         &typeOf<models::VarnexNotification>,
                         {value("lastEmergencyKeyValidation", N::lastEmergencyKeyValidation, kEpoch),
                          value("nextEmergencyKeyNotification", N::nextEmergencyKeyNotification, kEpoch),
                          value("isPostFullRekey", N::isPostFullRekey, kFalse),
                          value("ssoClientSecretExpirationDate", N::ssoClientSecretExpirationDate),
                          value("ssoClientSecretLastUpdated", N::ssoClientSecretLastUpdated)}};
    return t;
}

const Table& offlineSettings()
{
    static const Table t{OBOfflineSettings_::kEntityId,
                         &typeOf<models::OfflineSettings>,
                         {value("expirationDays", OBOfflineSettings_::expirationDays, number(7))}};
    return t;
}

// The clipboard rules are kept flat beside the lock rules.
const Table& atelionSettings()
{
    using A = OBAtelionSettings_;
    static const Table t{A::kEntityId,
                         &typeOf<models::AtelionSettings>,
                         {value("enforceBiometricLock", A::enforceBiometricLock, kFalse),
                          value("forceAutoLock", A::forceAutoLock, kFalse),
                          value("forceAutoLockDuration", A::forceAutoLockDuration, number(30)),
                          value("forceBackgroundLock", A::forceBackgroundLock, kFalse),
                          value("clipboardSettings.forceClearClipboard", A::forceClearClipboard, kFalse),
                          value("clipboardSettings.forceClearClipboardDelay", A::forceClearClipboardDelay, number(30))}};
    return t;
}

const Table& maxMindSettings()
{
    static const Table t{OBMaxMindSettings_::kEntityId,
                         &typeOf<models::MaxMindSettings>,
                         {value("accountId", OBMaxMindSettings_::accountId),
                          value("enabled", OBMaxMindSettings_::enabled, kFalse),
                          value("isEnabled", OBMaxMindSettings_::isEnabled, kFalse)}};
    return t;
}

const Table& pamConfigurations()
{
    using P = OBPamConfigurations_;
    static const Table t{
        P::kEntityId,
        &typeOf<models::PamConfigurations>,
        {value("pamAllowCheckoutOwnerAsApprover", P::pamAllowCheckoutOwnerAsApprover, kZero),
         value("pamDefaultCheckoutApprovalMode", P::pamDefaultCheckoutApprovalMode, kZero),
         value("passwordTemplateMode", P::passwordTemplateMode, kZero),
         value("resetPasswordScheduleMode", P::resetPasswordScheduleMode, kZero),
         value("scheduleFrequencyUnit", P::scheduleFrequencyUnit, kZero),
         value("autoResetPasswordOnChecking", P::autoResetPasswordOnChecking, kZero),
         value("scheduleFrequency", P::scheduleFrequency, kZero), value("version", P::version, kZero),
         value("periodicTaskMode", P::periodicTaskMode, kZero),
         value("passwordRotationInterval", P::passwordRotationInterval, kZero),
         value("pamCheckoutPolicy", P::pamCheckoutPolicy, kZero),
         value("passwordRotationPolicy", P::passwordRotationPolicy, kZero),
         value("passwordTemplateIdentifier", P::passwordTemplateIdentifier),
         value("scheduleAtDateTime", P::scheduleAtDateTime),
         value("pamDefaultCheckoutReasonMode", P::pamDefaultCheckoutReasonMode, kZero),
         value("pamDefaultCheckoutTime", P::pamDefaultCheckoutTime, kZero),
         value("pamDefaultMaxCheckoutTime", P::pamDefaultMaxCheckoutTime, kZero),
         value("pamDefaultCheckoutMode", P::pamDefaultCheckoutMode, kZero),
         // A configuration without a heartbeat is stored with one of zeros.
         toOne("heartbeat", P::heartbeat, &pamHeartbeat, Fallback::Default)}};
    return t;
}

const Table& pamHeartbeat()
{
    static const Table t{OBPamHeartbeat_::kEntityId,
                         &typeOf<models::PamHeartbeat>,
                         {value("mode", OBPamHeartbeat_::mode, kZero),
                          value("frequency", OBPamHeartbeat_::frequency, kZero),
                          value("frequencyUnit", OBPamHeartbeat_::frequencyUnit, kZero),
                          value("scheduleAtDateTime", OBPamHeartbeat_::scheduleAtDateTime)}};
    return t;
}

const Table& systemPermissions()
{
    static const Table t{OBSystemPermissions_::kEntityId,
                         &typeOf<models::SystemPermissions>,
                         {toMany("users", OBSystemPermissions_::users, &systemPermissionAssignment,
                                 OBSystemPermissionAssignment_::permissionsUser),
                          toMany("groups", OBSystemPermissions_::groups, &systemPermissionAssignment,
                                 OBSystemPermissionAssignment_::permissionsGroup)}};
    return t;
}

// An assignment whose rights are gone reads as holding none.
const Table& systemPermissionAssignment()
{
    static const Table t{OBSystemPermissionAssignment_::kEntityId,
                         &typeOf<models::SystemPermissionAssignment>,
                         {value("key", OBSystemPermissionAssignment_::key, kEmptyText),
                          toOne("permission", OBSystemPermissionAssignment_::permission, &systemPermission,
                                Fallback::None, true)}};
    return t;
}

const Table& systemPermission()
{
    static const Table t{OBSystemPermission_::kEntityId, &typeOf<models::SystemPermission>,
                         sameNamed(OBSystemPermission_::kEntityId, PropertyType::Bool, {}, kFalse)};
    return t;
}

const Table& authenticatedUser()
{
    using U = OBAuthenticatedUser_;
    static const Table t{
        U::kEntityId,
        &typeOf<models::AuthenticatedUser>,
        {value("id", U::userId, kEmptyText), value("name", U::name, kEmptyText), value("email", U::email, kEmptyText),
         value("deleted", U::deleted, kFalse), value("isAdministrator", U::isAdministrator, kFalse),
         value("gravatarUrl", U::gravatarUrl, kEmptyText), value("isEnabled", U::isEnabled, kFalse),
         value("locale", U::locale, kEmptyText), value("emergencyIsEnabled", U::emergencyIsEnabled, kFalse),
         value("vaultId", U::vaultId, kEmptyText), value("userInvitationState", U::userInvitationState, kZero),
         value("userType", U::userType, kZero), value("userKey", U::userKey, kEmptyText),
         value("canAccessOffline", U::canAccessOffline, kFalse),
         value("userSendMessagePermission", U::userSendMessagePermission, kZero),
         value("isOrganizationMember", U::isOrganizationMember, kFalse),
         value("isSynchronizedToOrganization", U::isSynchronizedToOrganization, kFalse),
         value("userVaultState", U::userVaultState, kZero), toOne("audit", U::audit, &audit, Fallback::None),
         toOne("systemPermission", U::systemPermission, &systemPermission, Fallback::None),
         toOne("settings", U::settings, &userSettings, Fallback::None), toMany("groups", U::groups, &group)}};
    return t;
}

const Table& group()
{
    static const Table t{OBGroup_::kEntityId,
                         &typeOf<models::Group>,
                         {value("id", OBGroup_::groupId, kEmptyText), value("name", OBGroup_::name, kEmptyText),
                          value("description", OBGroup_::description, kEmptyText),
                          value("userIds", OBGroup_::userIds, kNoTexts),
                          toOne("audit", OBGroup_::audit, &audit, Fallback::None),
                          value("isOrganizationMember", OBGroup_::isOrganizationMember, kFalse),
                          value("isSynchronizedToOrganization", OBGroup_::isSynchronizedToOrganization, kFalse)}};
    return t;
}

const Table& userSettings()
{
    using S = OBUserSettings_;
    static const Table t{S::kEntityId,
                         &typeOf<models::UserSettings>,
                         {value("landingVaultId", S::landingVaultId), value("theme", S::theme, kZero),
                          value("entryViewMode", S::entryViewMode, number(2)),
                          value("favoriteVaultIds", S::favoriteVaultIds),
                          value("lastReleaseNotesVersionSeen", S::lastReleaseNotesVersionSeen, kEmptyText),
                          value("showNewReleaseNotesOnLoad", S::showNewReleaseNotesOnLoad, kFalse),
                          value("firstLogin", S::firstLogin, kFalse), value("usageProfile", S::usageProfile, kZero),
                          value("systemMessageHashToHide", S::systemMessageHashToHide),
                          value("sharedSettingsEncrypted", S::sharedSettingsEncrypted)}};
    return t;
}

QList<const Table*> allTables()
{
    return {&audit(), &entry(), &entryMetaData(), &entryPermission(), &entryPermissionRole(),
            &entryPermissionAssignment(), &entryPermissions(), &entryTemporaryPermission(), &expireBool(), &vault(),
            &vaultPermission(), &vaultPermissionRole(), &vaultPermissionAssignment(), &vaultPermissions(),
            &pamVaultConfigurations(), &vaultTransactionState(), &systemSettings(), &defaultStatus(),
            &varnexNotification(), &offlineSettings(), &atelionSettings(), &maxMindSettings(), &pamConfigurations(),
            &pamHeartbeat(), &systemPermissions(), &systemPermissionAssignment(), &systemPermission(),
            &authenticatedUser(), &group(), &userSettings()};
}

} // namespace cloudmap

// ---------------------------------------------------------------- typed entry points

namespace {
template <class R>
R typed(std::unique_ptr<models::Record> record)
{
    return R(static_cast<const R&>(*record));
}
} // namespace

cloudmap::Graph CloudEntityMapper::from(const objectdb::ModelDef& model, const models::Entry& entry)
{
    return cloudmap::toOB(model, cloudmap::entry(), &entry);
}

cloudmap::Graph CloudEntityMapper::from(const objectdb::ModelDef& model, const models::Vault& vault)
{
    return cloudmap::toOB(model, cloudmap::vault(), &vault);
}

cloudmap::Graph CloudEntityMapper::from(const objectdb::ModelDef& model, const models::AuthenticatedUser& user)
{
    return cloudmap::toOB(model, cloudmap::authenticatedUser(), &user);
}

cloudmap::Graph CloudEntityMapper::from(const objectdb::ModelDef& model, const models::SystemSettings& settings)
{
    return cloudmap::toOB(model, cloudmap::systemSettings(), &settings);
}

models::Entry CloudEntityMapper::entryFromOB(objectdb::Object& object)
{
    return typed<models::Entry>(cloudmap::fromOB(object, cloudmap::entry()));
}

models::Vault CloudEntityMapper::vaultFromOB(objectdb::Object& object)
{
    return typed<models::Vault>(cloudmap::fromOB(object, cloudmap::vault()));
}

models::AuthenticatedUser CloudEntityMapper::userFromOB(objectdb::Object& object)
{
    return typed<models::AuthenticatedUser>(cloudmap::fromOB(object, cloudmap::authenticatedUser()));
}

models::SystemSettings CloudEntityMapper::systemSettingsFromOB(objectdb::Object& object)
{
    return typed<models::SystemSettings>(cloudmap::fromOB(object, cloudmap::systemSettings()));
}
