#include "models/RecordExtras.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace models {

namespace {

struct Entry {
    RecordType::Getter type;
    RecordExtras extras;
    std::once_flag converted;
    RecordExtras::Defaults readDefaults, newDefaults;
};

// Filled while the program loads (every table registers then) and only read afterwards,
// so lookups need no lock.
struct Registry {
    std::vector<std::unique_ptr<Entry>> pending;
    std::once_flag indexed;
    std::unordered_map<const RecordType*, Entry*> byType;
};

Registry& registry()
{
    static Registry r;
    return r;
}

// A nested record's new-record value {} stands for a new record of its type, not for
// what reading {} gives.
RecordExtras::Defaults convert(const RecordType& type, const char* text, bool fresh)
{
    RecordExtras::Defaults out;
    if (!text)
        return out;
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object())
        throw std::logic_error(std::string(type.name()) + ": the default values are not a JSON object");
    // Converted by the reader's own rules, through a scratch record of the table.
    const std::unique_ptr<Record> scratch = type.create();
    for (const auto& [key, value] : json.items()) {
        const int index = type.indexOfKey(key);
        if (index < 0 || value.is_null())
            throw std::logic_error(std::string(type.name()) + ": no default for " + key);
        const FieldDef& field = type.field(index);
        if (fresh && field.kind == FieldKind::Record && value.is_object() && value.empty()) {
            std::unique_ptr<Record> nested = field.recordType().create();
            RecordExtras::applyNewDefaults(*nested);
            out.emplace_back(quint16(type.canonical(index)), FieldValue(RecordBox(std::move(nested))));
            continue;
        }
        try {
            scratch->setFieldJson(key, value);
        } catch (const std::exception& error) {
            throw std::logic_error(std::string(type.name()) + ": default of " + key + ": " + error.what());
        }
        out.emplace_back(quint16(type.canonical(index)), *scratch->fieldValue(key));
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

Entry* entryOf(const RecordType& type)
{
    Registry& r = registry();
    std::call_once(r.indexed, [&r] {
        for (const auto& e : r.pending)
            r.byType.emplace(&e->type(), e.get());
    });
    const auto it = r.byType.find(&type);
    if (it == r.byType.end())
        return nullptr;
    Entry* e = it->second;
    std::call_once(e->converted, [e, &type] {
        e->readDefaults = convert(type, e->extras.readDefaults, false);
        e->newDefaults = convert(type, e->extras.newDefaults, true);
    });
    return e;
}

} // namespace

bool RecordExtras::define(RecordType::Getter type, RecordExtras extras)
{
    auto e = std::make_unique<Entry>();
    e->type = type;
    e->extras = extras;
    registry().pending.push_back(std::move(e));
    return true;
}

const RecordExtras::Defaults* RecordExtras::readDefaultsOf(const RecordType& type)
{
    const Entry* e = entryOf(type);
    return e && e->extras.readDefaults ? &e->readDefaults : nullptr;
}

int RecordExtras::maxSameTypeNestingOf(const RecordType& type)
{
    const Entry* e = entryOf(type);
    return e ? e->extras.maxSameTypeNesting : RecordNesting::kMaxSameTypeNesting;
}

bool RecordExtras::hasReadDefault(const RecordType& type, int index)
{
    const Defaults* defaults = readDefaultsOf(type);
    if (!defaults)
        return false;
    index = type.canonical(index);
    return std::any_of(defaults->begin(), defaults->end(), [index](const auto& d) { return d.first == index; });
}

void RecordExtras::applyNewDefaults(Record& record)
{
    const Entry* e = entryOf(record.recordType());
    if (!e)
        return;
    for (const auto& [index, value] : e->newDefaults)
        record.setFieldValueAt(index, value);
}

} // namespace models
