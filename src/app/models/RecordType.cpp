#include "models/RecordType.h"

#include "models/Record.h"

#include <cctype>
#include <stdexcept>

namespace models {

namespace {

std::string withFirst(std::string_view key, bool upper)
{
    std::string s(key);
    if (!s.empty()) {
        const auto c = static_cast<unsigned char>(s[0]);
        s[0] = char(upper ? std::toupper(c) : std::tolower(c));
    }
    return s;
}

const RecordType* rootOf(const RecordType* type)
{
    while (type && type->base())
        type = type->base();
    return type;
}

} // namespace

RecordType::RecordType(const char* name, const RecordType* base, std::span<const FieldDef> ownFields, Factory factory,
                       RecordOptions options)
    : name_(name), base_(base), options_(options), factory_(factory)
{
    const int baseCount = base ? base->fieldCount() : 0;
    if (baseCount + ownFields.size() > 0xFFFF)
        throw std::logic_error("record table too large");
    fields_.reserve(size_t(baseCount) + ownFields.size());
    for (int i = 0; i < baseCount; ++i)
        fields_.push_back(&base->field(i));
    for (const auto& f : ownFields)
        fields_.push_back(&f);

    // Redeclared keys: the base's index points at the own one.
    bool redeclares = false;
    std::vector<quint16> redirect(fields_.size());
    for (size_t i = 0; i < fields_.size(); ++i)
        redirect[i] = base ? quint16(i < size_t(baseCount) ? base->canonical(int(i)) : i) : quint16(i);
    for (size_t own = size_t(baseCount); own < fields_.size(); ++own) {
        for (int b = 0; b < baseCount; ++b) {
            if (std::string_view(fields_[size_t(b)]->key) == fields_[own]->key) {
                redirect[size_t(b)] = quint16(own);
                redeclares = true;
            }
        }
    }
    if (redeclares || (base && !base->redirect_.empty()))
        redirect_ = std::move(redirect);

    const auto live = [this](quint16 i) { return !isShadowed(i); };
    // Write order: the base's, then the own fields.
    if (base)
        for (quint16 i : base->writeOrder_)
            if (live(i))
                writeOrder_.push_back(i);
    for (size_t i = size_t(baseCount); i < fields_.size(); ++i)
        writeOrder_.push_back(quint16(i));
    // Read order: own fields, the root base's fields, then the bases in between.
    for (size_t i = size_t(baseCount); i < fields_.size(); ++i)
        readOrder_.push_back(quint16(i));
    if (base) {
        const RecordType* root = rootOf(base);
        const int rootCount = root->fieldCount();
        for (quint16 i : root->readOrder_)
            if (live(i))
                readOrder_.push_back(i);
        for (quint16 i : base->readOrder_)
            if (i >= rootCount && live(i))
                readOrder_.push_back(i);
    }
    for (quint16 i : writeOrder_) {
        if (fields_[i]->has(FieldFlag::Search))
            searchOrder_.push_back(i);
        if (fields_[i]->has(FieldFlag::Resolve))
            resolveOrder_.push_back(i);
    }

    // Hashed lookups. Views point into fields' static strings or into variants_,
    // which is sized once so that its strings never move.
    variants_.reserve(fields_.size() * 2);
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (!live(quint16(i)))
            continue;
        const FieldDef& f = *fields_[i];
        byKey_.emplace(f.key, quint16(i));
        byName_.emplace(f.name, quint16(i));
        if (f.has(FieldFlag::NoRead))
            continue;
        if (options_.keyLookup == RecordOptions::KeyLookup::Exact) {
            lookup_.emplace(f.key, KeySlot{quint16(i), true});
            continue;
        }
        variants_.push_back(withFirst(f.key, true));
        const std::string_view upper = variants_.back();
        variants_.push_back(withFirst(f.key, false));
        const std::string_view lower = variants_.back();
        lookup_.emplace(upper, KeySlot{quint16(i), true});
        if (lower != upper)
            lookup_.emplace(lower, KeySlot{quint16(i), false});
    }
}

int RecordType::indexOfKey(std::string_view key) const
{
    const auto it = byKey_.find(key);
    return it == byKey_.end() ? -1 : it->second;
}

int RecordType::indexOfName(std::string_view name) const
{
    const auto it = byName_.find(name);
    return it == byName_.end() ? -1 : it->second;
}

bool RecordType::isA(const RecordType& other) const
{
    for (const RecordType* t = this; t; t = t->base_)
        if (t == &other)
            return true;
    return false;
}

namespace {
std::vector<RecordType::Getter>& registry()
{
    static std::vector<RecordType::Getter> getters;
    return getters;
}
} // namespace

bool RecordType::registerType(Getter getter)
{
    registry().push_back(getter);
    return true;
}

std::vector<const RecordType*> RecordType::registered()
{
    std::vector<const RecordType*> types;
    for (Getter g : registry())
        types.push_back(&g());
    return types;
}

void RecordType::matchMembers(const Json& object, std::vector<Match>& out) const
{
    out.assign(fields_.size(), Match{});
    for (const auto& [key, value] : object.items()) {
        const auto it = lookup_.find(std::string_view(key));
        if (it == lookup_.end())
            continue;
        Match& m = out[it->second.index];
        // With duplicate members the first one counts, as a map lookup would find it.
        if (it->second.primary) {
            if (!m.primary)
                m.primary = &value;
        } else if (!m.secondary) {
            m.secondary = &value;
        }
    }
}

} // namespace models
