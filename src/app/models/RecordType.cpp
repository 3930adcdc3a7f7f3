#include "models/RecordType.h"

#include "models/Record.h"

#include <cctype>
#include <cstring>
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
    resolves_.assign(fields_.size(), false);
    for (quint16 i : writeOrder_) {
        const bool inherited = i < baseCount;
        if (fields_[i]->has(FieldFlag::Search) && !(inherited && options_.searchOwnRowsOnly))
            searchOrder_.push_back(i);
        if (fields_[i]->has(FieldFlag::Resolve) && !(inherited && options_.twinOwnRowsOnly)
            && !options_.twinCarriesNothing) {
            resolveOrder_.push_back(i);
            resolves_[i] = true;
        }
    }

    // Hashed lookups. Views point into fields' static strings or into variants_,
    // which is sized once so that its strings never move.
    variants_.reserve(fields_.size() * 3);
    size_t buckets = 16;
    while (buckets < fields_.size() * 4)
        buckets *= 2;
    lookup_.resize(buckets);
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (!live(quint16(i)))
            continue;
        const FieldDef& f = *fields_[i];
        byKey_.emplace(f.key, quint16(i));
        byName_.emplace(f.name, quint16(i));
        if (f.has(FieldFlag::NoRead))
            continue;
        if (options_.keyLookup == RecordOptions::KeyLookup::Exact) {
            addKey(f.key, KeySlot{quint16(i), true});
            continue;
        }
        variants_.push_back(withFirst(f.key, true));
        const std::string_view upper = variants_.back();
        variants_.push_back(withFirst(f.key, false));
        const std::string_view lower = variants_.back();
        addKey(upper, KeySlot{quint16(i), true});
        if (lower != upper)
            addKey(lower, KeySlot{quint16(i), false});
        if (options_.fieldNameVariant) {
            const std::string_view name = f.name;
            if (name != upper && name != lower)
                addKey(name, KeySlot{quint16(i), false});
        }
    }
}

namespace {

// A hash of a member key from its first, middle and last bytes and its length: keys are
// short and differ in those places.
quint32 keyHash(std::string_view key)
{
    const char* p = key.data();
    const size_t n = key.size();
    quint64 a = 0, b = 0;
    if (n >= 8) {
        std::memcpy(&a, p, 8);
        std::memcpy(&b, p + n - 8, 8);
        if (n > 16) {
            quint64 c;
            std::memcpy(&c, p + n / 2 - 4, 8);
            a ^= c * 0x9E3779B97F4A7C15ull;
        }
    } else if (n >= 4) {
        quint32 x, y;
        std::memcpy(&x, p, 4);
        std::memcpy(&y, p + n - 4, 4);
        a = x;
        b = y;
    } else if (n > 0) {
        a = quint64(quint8(p[0])) | quint64(quint8(p[n / 2])) << 8 | quint64(quint8(p[n - 1])) << 16;
    }
    const unsigned __int128 m = (unsigned __int128)(a ^ 0xA0761D6478BD642Full) * (b ^ 0xE7037ED1A0B428DBull ^ n);
    const quint64 h = quint64(m) ^ quint64(m >> 64);
    return quint32(h ^ (h >> 32));
}

// Short keys compare faster here than through a library call.
bool sameBytes(const char* a, const char* b, size_t n)
{
    for (; n >= 8; a += 8, b += 8, n -= 8) {
        quint64 x, y;
        std::memcpy(&x, a, 8);
        std::memcpy(&y, b, 8);
        if (x != y)
            return false;
    }
    for (; n > 0; ++a, ++b, --n)
        if (*a != *b)
            return false;
    return true;
}

} // namespace

void RecordType::addKey(std::string_view key, KeySlot slot)
{
    const quint32 hash = keyHash(key);
    const size_t mask = lookup_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        KeyBucket& b = lookup_[i];
        if (!b.key) {
            b = KeyBucket{key.data(), quint32(key.size()), hash, slot};
            return;
        }
        // A key already taken keeps its first field.
        if (b.hash == hash && std::string_view(b.key, b.size) == key)
            return;
    }
}

const RecordType::KeySlot* RecordType::slotOfKey(std::string_view key) const
{
    const quint32 hash = keyHash(key);
    const size_t mask = lookup_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const KeyBucket& b = lookup_[i];
        if (!b.key)
            return nullptr;
        if (b.hash == hash && b.size == key.size() && sameBytes(b.key, key.data(), key.size()))
            return &b.slot;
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

} // namespace models
