#include "models/OverviewFieldSignatures.h"

namespace models {

namespace {

const QString kNull = QStringLiteral("null");

QString textOf(const Json& object, const char* key)
{
    if (!object.is_object())
        return kNull;
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return kNull;
    if (it->is_string())
        return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
}

QString rows(const DecryptedEntry* entry, const char* listKey, std::initializer_list<const char*> fields)
{
    const Connection* connection = entry ? entry->connection() : nullptr;
    const DataEntryConnection* dataEntry = connection ? connection->dataEntry() : nullptr;
    if (!dataEntry)
        return QString();
    const Json json = dataEntry->fieldJson(listKey);
    if (!json.is_array())
        return QString();
    QStringList out;
    for (const Json& row : json) {
        QStringList values;
        for (const char* field : fields)
            values.append(textOf(row, field));
        out.append(values.join(OverviewFieldSignatures::kFieldSep));
    }
    return out.join(OverviewFieldSignatures::kSep);
}

} // namespace

QString OverviewFieldSignatures::alarms(const DecryptedEntry* entry)
{
    return rows(entry, "Alarms", {"Employee", "EmployeeCode", "SafeAlarmCode", "Note"});
}

QString OverviewFieldSignatures::doorCodes(const DecryptedEntry* entry)
{
    return rows(entry, "DoorCodes", {"DoorLocation", "SafeCode"});
}

QString OverviewFieldSignatures::others(const DecryptedEntry* entry)
{
    return rows(entry, "Others", {"Name", "SafeValue"});
}

QString OverviewFieldSignatures::customFields(const DecryptedEntry* entry)
{
    const Connection* connection = entry ? entry->connection() : nullptr;
    const ConnectionMetaInformation* meta = connection ? connection->metaInformation() : nullptr;
    if (!meta)
        return QString();
    const Json json = meta->toJson();
    QStringList values;
    for (int n = 1; n <= 5; ++n) {
        values.append(textOf(json, ("CustomField" + std::to_string(n) + "Value").c_str()));
        values.append(textOf(json, ("SafeCustomField" + std::to_string(n) + "ValueSensitive").c_str()));
    }
    auto list = json.find("CustomFieldEntities");
    if (list != json.end() && list->is_array()) {
        for (const Json& item : *list) {
            values.append(textOf(item, "CustomFieldValue"));
            values.append(textOf(item, "SafeCustomFieldValueSensitive"));
        }
    }
    return values.join(kSep);
}

} // namespace models
