#include "models/RecordExtras.h"

#include "models/RecordDefaults.h"
#include "models/RecordRules.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace models {

namespace {

// The row flags declared beside the engine (defaults and keyed maps, names of members,
// text maps and integer lists) each take a bit of their own, below the default value
// that Defaulted rows carry in the upper bits.
constexpr quint32 kExtraFlags[] = {FieldFlag::Defaulted, FieldFlag::KeyedObject, FieldFlag::ByName,
                                   FieldFlag::TextMap, FieldFlag::IntList};
constexpr bool extraFlagsAreDistinct()
{
    quint32 seen = (1u << 8) - 1; // the engine's own flags
    for (quint32 flag : kExtraFlags) {
        if ((seen & flag) != 0 || flag >= (1u << FieldFlag::kDefaultShift))
            return false;
        seen |= flag;
    }
    return true;
}
static_assert(extraFlagsAreDistinct(), "two row flags share a bit");

struct Entry {
    RecordType::Getter type;
    RecordExtras extras;
    // The required keys, copied: the list given to define() does not outlive the call.
    std::vector<std::string> requiredKeys;
    std::once_flag converted;
    RecordExtras::Defaults readDefaults, newDefaults;
    std::vector<quint16> required;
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

// A nested record's value {} stands for a record built in code, not for what reading {}
// gives: among the new-record values a new record of its type, among the read defaults a
// record with no field set.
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
        if (field.kind == FieldKind::Record && value.is_object() && value.empty()) {
            std::unique_ptr<Record> nested = field.recordType().create();
            if (fresh)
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
        for (const std::string& key : e->requiredKeys) {
            const int index = type.indexOfKey(key);
            if (index < 0)
                throw std::logic_error(std::string(type.name()) + ": no required key " + key);
            e->required.push_back(quint16(type.canonical(index)));
        }
    });
    return e;
}

} // namespace

bool RecordExtras::define(RecordType::Getter type, RecordExtras extras)
{
    auto e = std::make_unique<Entry>();
    e->type = type;
    e->extras = extras;
    for (const char* key : extras.required)
        e->requiredKeys.emplace_back(key);
    e->extras.required = {};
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

const std::vector<quint16>& RecordExtras::requiredOf(const RecordType& type)
{
    static const std::vector<quint16> none;
    const Entry* e = entryOf(type);
    return e ? e->required : none;
}

bool RecordExtras::hasReadRule(const RecordType& type, int index)
{
    if (hasReadDefault(type, index))
        return true;
    const std::vector<quint16>& required = requiredOf(type);
    return std::find(required.begin(), required.end(), quint16(type.canonical(index))) != required.end();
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
