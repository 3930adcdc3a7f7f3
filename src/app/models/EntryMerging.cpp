#include "models/EntryMerging.h"

#include "models/Connection.h"
#include "models/Entry.h"

namespace models {

Json JsonMerging::deepJsonify(const Json& value)
{
    return value.is_object() ? value : Json::object();
}

Json JsonMerging::deepJsonifyRecord(const Record& record)
{
    return deepJsonify(record.toJson());
}

Json JsonMerging::deepPreferAWithBNonNull(const Json& a, const Json& b)
{
    Json result = Json::object();
    auto mergedValue = [&](const std::string& key) {
        const Json* av = a.contains(key) ? &a.at(key) : nullptr;
        const Json* bv = b.contains(key) ? &b.at(key) : nullptr;
        if (av && bv && av->is_object() && bv->is_object())
            return deepPreferAWithBNonNull(*av, *bv);
        if (bv && !bv->is_null())
            return *bv;
        return av ? *av : Json();
    };
    for (const auto& [key, value] : a.items())
        result[key] = mergedValue(key);
    for (const auto& [key, value] : b.items()) {
        if (!a.contains(key))
            result[key] = mergedValue(key);
    }
    return result;
}

Connection ConnectionMerging::merge(const Connection& a, const Connection& b)
{
    return Connection::fromJson(
        JsonMerging::deepPreferAWithBNonNull(JsonMerging::deepJsonifyRecord(a), JsonMerging::deepJsonifyRecord(b)));
}

EntryMetaData EntryMetaDataMerging::merge(const EntryMetaData& a, const EntryMetaData& b)
{
    return EntryMetaData::fromJson(
        JsonMerging::deepPreferAWithBNonNull(JsonMerging::deepJsonifyRecord(a), JsonMerging::deepJsonifyRecord(b)));
}

} // namespace models
