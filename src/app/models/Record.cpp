#include "models/Record.h"

#include "core/JsonLimits.h"
#include "core/OutsideJson.h"
#include "models/JsonTextValue.h"
#include "models/JsonTreeValue.h"
#include "models/ModelHelper.h"
#include "models/RecordExtras.h"
#include "models/RecordNesting.h"
#include "models/RecordDefaults.h"
#include "models/RecordRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace models {

// ---------------------------------------------------------------- RecordBox

RecordBox::RecordBox(const Record& record) : record_(record.clone()) {}

RecordBox::RecordBox(const RecordBox& other) : record_(other.record_ ? other.record_->clone() : nullptr) {}

RecordBox& RecordBox::operator=(const RecordBox& other)
{
    if (this != &other)
        record_ = other.record_ ? other.record_->clone() : nullptr;
    return *this;
}

RecordBox::~RecordBox() = default;

bool RecordBox::operator==(const RecordBox& other) const
{
    if (!record_ || !other.record_)
        return !record_ && !other.record_;
    return *record_ == *other.record_;
}

// ---------------------------------------------------------------- reading

namespace {

// The message names the expected and the found JSON types, never the value.
template <class V>
[[noreturn]] void typeError(const std::string& key, const V& got, const char* expected)
{
    throw RecordReadError(RecordReadError::Kind::Type, key,
                          std::string("expected ") + expected + ", found " + got.typeName());
}

// A fraction is dropped toward zero; values beyond the 64-bit range are clamped.
qint64 truncateToInt(const Json& v)
{
    return OutsideJson::toInt64Saturated(v);
}

template <class V>
QString textOf(const V& v)
{
    const std::string_view s = v.text();
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The working memory of the reader: for each field, the member(s) of the object being
// read that stand for it. A thread's reader uses it as a stack, one frame per record
// being read (nested records take the frames above), so that after the first records
// reading allocates nothing for it and touches only the fields the object names.
// Outside a frame every state is 0: a frame clears the states it set when it ends.
template <class V>
class MatchStack {
public:
    class Frame {
    public:
        Frame(MatchStack& stack, size_t fieldCount)
            : stack_(stack), base_(stack.top_), touchedBase_(stack.touched_.size())
        {
            stack_.top_ = base_ + fieldCount;
            if (stack_.state_.size() < stack_.top_) {
                stack_.state_.resize(stack_.top_);
                stack_.primary_.resize(stack_.top_);
                stack_.secondary_.resize(stack_.top_);
            }
        }
        ~Frame()
        {
            // Nested frames have ended: the touched fields above touchedBase_ are this frame's.
            for (size_t i = touchedBase_; i < stack_.touched_.size(); ++i)
                stack_.state_[base_ + stack_.touched_[i]] = 0;
            stack_.touched_.resize(touchedBase_);
            stack_.top_ = base_;
        }
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;

        void note(const RecordType::KeySlot& slot, const V& value)
        {
            quint8& state = stack_.state_[base_ + slot.index];
            if (!state)
                stack_.touched_.push_back(slot.index);
            const quint8 bit = slot.primary ? kPrimary : kSecondary;
            if (V::kLaterMemberWins || !(state & bit)) {
                (slot.primary ? stack_.primary_ : stack_.secondary_)[base_ + slot.index] = value;
                state |= bit;
            }
        }
        // The fields named, in index order. Valid while no nested frame is open.
        void sortTouched()
        {
            const auto begin = stack_.touched_.begin() + qsizetype(touchedBase_);
            if (!std::is_sorted(begin, stack_.touched_.end()))
                std::sort(begin, stack_.touched_.end());
        }
        size_t touchedCount() const { return stack_.touched_.size() - touchedBase_; }
        quint16 touched(size_t i) const { return stack_.touched_[touchedBase_ + i]; }
        // The value that stands for a field: the primary member unless it is absent or
        // null, else the secondary one. False when that is absent or null too.
        bool valueOf(quint16 index, V& out) const
        {
            const quint8 state = stack_.state_[base_ + index];
            if ((state & kPrimary) && !stack_.primary_[base_ + index].is_null())
                out = stack_.primary_[base_ + index];
            else if (state & kSecondary)
                out = stack_.secondary_[base_ + index];
            else
                return false;
            return !out.is_null();
        }

    private:
        MatchStack& stack_;
        size_t base_, touchedBase_;
    };

    // Not inlined, so that the thread's address is looked up once per record.
    [[gnu::noinline]] static MatchStack& forThread()
    {
        thread_local MatchStack stack;
        return stack;
    }

private:
    enum : quint8 { kPrimary = 1, kSecondary = 2 };

    std::vector<quint8> state_;
    std::vector<V> primary_, secondary_;
    std::vector<quint16> touched_;
    size_t top_ = 0;
};

const char* const kNotJsonMessage = "The text is not valid JSON";
const char* const kTooDeepMessage = "The JSON text is nested too deeply";

[[noreturn]] void textError(const char* message)
{
    throw RecordReadError(RecordReadError::Kind::Syntax, std::string(), message);
}

// The shared outside-JSON reading of a text, with the reader's own error texts.
Json parseLimited(std::string_view text)
{
    OutsideJson::Result parsed = OutsideJson::parse(text);
    if (parsed.failure == OutsideJson::Failure::TooDeep)
        textError(kTooDeepMessage);
    if (!parsed.ok())
        textError(kNotJsonMessage);
    return std::move(parsed.value);
}

} // namespace

std::optional<FieldValue> defaultValueOf(const FieldDef& f)
{
    if (!f.has(FieldFlag::Defaulted))
        return std::nullopt;
    const auto code = qint64(f.flags >> FieldFlag::kDefaultShift);
    switch (f.kind) {
    case FieldKind::Bool:
        return FieldValue(false);
    case FieldKind::Int:
    case FieldKind::Enum:
        return FieldValue(code);
    case FieldKind::Text:
        return FieldValue(QString(QLatin1String("")));
    case FieldKind::RecordList:
        return FieldValue(RecordList());
    default:
        return std::nullopt;
    }
}

namespace {
// A value that a defaulted row keeps unset.
bool isDefaultValue(const FieldDef& f, const FieldValue& value)
{
    if (!f.has(FieldFlag::Defaulted))
        return false;
    const auto fallback = defaultValueOf(f);
    return fallback && *fallback == value;
}

} // namespace

namespace {

std::string unsupportedNameMessage(const EnumType& type, std::string_view name)
{
    std::string names;
    for (const EnumMember& m : type.members()) {
        if (!names.empty())
            names += ", ";
        names += m.name;
    }
    return "`" + (name.empty() ? std::string("<value>") : std::string(name)) +
           "` is not one of the supported values: " + names;
}

} // namespace

// Converts JSON values by the field kinds; shared by the record reader and by setFieldJson.
// One piece of code reads both a Json tree and a JSON text: V is JsonTreeValue or
// JsonTextValue, which answer the same questions about a value.
// Error keys are built only when a read fails: each level throws the key relative to
// itself ("" for the value itself, "[2]", "Host") and the level above prefixes its own
// (RecordReadError::nestedUnder), so reading a valid record builds no key strings.
class RecordReader {
public:
    // `v` is not null. Errors carry `key` as the path of the value.
    static FieldValue convert(const FieldDef& f, const Json& v, const std::string& key)
    {
        try {
            return convertValue(f, JsonTreeValue(v));
        } catch (const RecordReadError& error) {
            throw error.nestedUnder(key);
        }
    }

    // Reads a JSON text into `record`, as if the text were parsed into Json first.
    static void readText(Record& record, std::string_view text)
    {
        JsonTextValue::Document document;
        JsonTextValue root;
        switch (document.parse(text, root)) {
        case JsonTextValue::Status::Ok:
            readInto(record, root);
            return;
        case JsonTextValue::Status::Refused:
            break;
        }
        // Not JSON, nested near the limit, or integers beyond 64 bits: the shared
        // outside-JSON reader decides.
        readInto(record, JsonTreeValue(parseLimited(text)));
    }

    // Reads `json` into `record` (whose values are replaced). Error keys are relative
    // to the record ("" for the record itself).
    template <class V>
    static void readInto(Record& record, const V& json)
    {
        const RecordType& type = *record.type_;
        if (!json.is_object())
            typeError(std::string(), json, "an object");
        const RecordNesting nesting(type);
        using Stack = MatchStack<V>;
        typename Stack::Frame matches(Stack::forThread(), size_t(type.fieldCount()));
        json.forEachMember([&](std::string_view key, const V& value) {
            if (const RecordType::KeySlot* slot = type.slotOfKey(key))
                matches.note(*slot, value);
        });
        matches.sortTouched();
        // Values are converted in index order, the order they are kept in. When several
        // are wrong the read order decides which error is reported: on a failure the
        // fields are tried again in that order.
        std::vector<Record::Entry> values;
        values.reserve(matches.touchedCount());
        for (size_t i = 0, count = matches.touchedCount(); i < count; ++i) {
            const quint16 index = matches.touched(i);
            V v;
            if (!matches.valueOf(index, v))
                continue;
            try {
                FieldValue value = convertValue(type.field(index), v);
                if (!isNoValue(value) && !isDefaultValue(type.field(index), value))
                    values.push_back(Record::Entry{index, std::move(value)});
            } catch (const RecordReadError& error) {
                for (quint16 first : type.readOrder()) {
                    if (first == index)
                        break;
                    V w;
                    if (!matches.valueOf(first, w))
                        continue;
                    try {
                        convertValue(type.field(first), w);
                    } catch (const RecordReadError& earlier) {
                        throw earlier.nestedUnder(type.field(first).key);
                    }
                }
                throw error.nestedUnder(type.field(index).key);
            }
        }
        // A required key must be present and not null; the value it converts to may still
        // be none (a lenient enumeration) or a row's default.
        for (quint16 index : RecordExtras::requiredOf(type)) {
            V w;
            if (!matches.valueOf(index, w))
                throw RecordReadError(RecordReadError::Kind::Type, type.field(index).key, "A value must be provided");
        }
        if (const RecordExtras::Defaults* defaults = RecordExtras::readDefaultsOf(type))
            mergeDefaults(values, *defaults);
        record.values_ = std::move(values);
    }

    // Adds the defaults of the fields that read no value; both lists are in index order.
    static void mergeDefaults(std::vector<Record::Entry>& values, const RecordExtras::Defaults& defaults)
    {
        std::vector<Record::Entry> merged;
        merged.reserve(values.size() + defaults.size());
        auto it = values.begin();
        for (const auto& [index, value] : defaults) {
            while (it != values.end() && it->index < index)
                merged.push_back(std::move(*it++));
            if (it != values.end() && it->index == index)
                merged.push_back(std::move(*it++));
            else
                merged.push_back(Record::Entry{index, value});
        }
        while (it != values.end())
            merged.push_back(std::move(*it++));
        values = std::move(merged);
    }

    // What convertValue gives for a value that reads as no value (a lenient code).
    static bool isNoValue(const FieldValue& value)
    {
        return std::holds_alternative<Json>(value) && std::get<Json>(value).is_null();
    }

private:
    static std::string elementKey(size_t i) { return "[" + std::to_string(i) + "]"; }

    // A JSON object whose members become (key, value) records, in member order: the
    // element record's first row takes the member name, its second row the value.
    template <class V>
    static FieldValue readKeyed(const FieldDef& f, const V& v)
    {
        if (!v.is_object())
            typeError({}, v, "an object or null");
        const RecordType& type = f.recordType();
        RecordList list;
        v.forEachMember([&](std::string_view key, const V& value) {
            auto record = type.create();
            record->store(0, QString::fromUtf8(key.data(), qsizetype(key.size())));
            if (!value.is_null()) {
                try {
                    FieldValue converted = convertValue(type.field(1), value);
                    if (!isNoValue(converted))
                        record->store(1, std::move(converted));
                } catch (const RecordReadError& error) {
                    throw error.nestedUnder(std::string(key));
                }
            }
            list.append(RecordBox(std::move(record)));
        });
        return list;
    }

    // Errors carry keys relative to the value.
    template <class V>
    static FieldValue convertValue(const FieldDef& f, const V& v)
    {
        switch (f.kind) {
        case FieldKind::Text:
            if (!v.is_string())
                typeError({}, v, "a text or null");
            return textOf(v);
        case FieldKind::Bool:
            if (!v.is_boolean())
                typeError({}, v, "a boolean or null");
            return v.boolean();
        case FieldKind::Int:
            if (!v.is_number())
                typeError({}, v, "a number or null");
            return truncateToInt(v.scalar());
        case FieldKind::Real:
            if (!v.is_number())
                typeError({}, v, "a number or null");
            return v.scalar().template get<double>();
        case FieldKind::DateTime:
            if (!v.is_string())
                typeError({}, v, "a text");
            try {
                return DateTime::parse(v.text());
            } catch (const DateTimeFormatError&) {
                throw RecordReadError(RecordReadError::Kind::Format, std::string(), "Invalid date format");
            }
        case FieldKind::Enum:
            if (f.has(FieldFlag::ByName)) {
                const EnumMember* member = v.is_string() ? f.enumType().memberNamed(v.text()) : nullptr;
                if (!member && v.is_string() && f.has(FieldFlag::Lenient))
                    return FieldValue(Json()); // null: left unset
                if (!member)
                    throw RecordReadError(RecordReadError::Kind::Argument, std::string(),
                                          unsupportedNameMessage(f.enumType(), v.is_string() ? v.text() : std::string_view()));
                return member->code;
            }
            if (f.has(FieldFlag::Lenient)) {
                const auto code = f.enumType().decodeLenient(v.scalar());
                return code ? FieldValue(*code) : FieldValue(Json()); // null: left unset
            }
            try {
                return *f.enumType().decode(v.scalar());
            } catch (const std::invalid_argument& e) {
                throw RecordReadError(RecordReadError::Kind::Argument, std::string(), e.what());
            }
        case FieldKind::EnumList: {
            if (!v.is_array())
                typeError({}, v, "an array or null");
            Json codes = Json::array();
            size_t i = 0;
            v.forEachElement([&](const V& e) {
                try {
                    if (e.is_null() && !f.has(FieldFlag::StrictList))
                        codes.push_back(nullptr);
                    else
                        codes.push_back(f.enumType().decodeStrict(e.scalar()));
                } catch (const std::invalid_argument& error) {
                    throw RecordReadError(RecordReadError::Kind::Argument, elementKey(i), error.what());
                }
                ++i;
            });
            return codes;
        }
        case FieldKind::TextList: {
            if (!v.is_array())
                typeError({}, v, "an array or null");
            TextList list;
            list.reserve(qsizetype(v.size()));
            size_t i = 0;
            // StrictList on a text list, as on a code list: every item must have a value.
            v.forEachElement([&](const V& e) {
                if (e.is_null() && !f.has(FieldFlag::StrictList))
                    list.append(std::nullopt);
                else if (e.is_string())
                    list.append(textOf(e));
                else
                    typeError(elementKey(i), e, "a text or null");
                ++i;
            });
            return list;
        }
        case FieldKind::RawList: {
            if (!v.is_array())
                typeError({}, v, "an array or null");
            if (!f.has(FieldFlag::IntList))
                return FieldValue(std::in_place_type<Json>, v.toJson());
            Json items = Json::array();
            size_t i = 0;
            v.forEachElement([&](const V& e) {
                if (!e.is_number())
                    typeError(elementKey(i), e, "a number");
                items.push_back(truncateToInt(e.scalar()));
                ++i;
            });
            return items;
        }
        case FieldKind::Any:
            return FieldValue(std::in_place_type<Json>, v.toJson());
        case FieldKind::RawRecord:
            if (!v.is_object())
                typeError({}, v, "an object");
            if (f.has(FieldFlag::TextMap)) {
                v.forEachMember([&](std::string_view key, const V& e) {
                    if (!e.is_string())
                        typeError(std::string(key), e, "a text");
                });
            }
            return FieldValue(std::in_place_type<Json>, v.toJson());
        case FieldKind::RawRecordList: {
            if (!v.is_array())
                typeError({}, v, "an array or null");
            size_t i = 0;
            // StrictList on a list of objects: every item must be an object, null too fails.
            v.forEachElement([&](const V& e) {
                if (e.is_null() ? f.has(FieldFlag::StrictList) : !e.is_object())
                    typeError(elementKey(i), e, "an object");
                ++i;
            });
            return FieldValue(std::in_place_type<Json>, v.toJson());
        }
        case FieldKind::Record: {
            const RecordType& type = f.recordType();
            auto record = type.create();
            readInto(*record, v);
            return RecordBox(std::move(record));
        }
        case FieldKind::RecordList: {
            if (f.has(FieldFlag::KeyedObject))
                return readKeyed(f, v);
            if (!v.is_array())
                typeError({}, v, "an array or null");
            const RecordType& type = f.recordType();
            RecordList list;
            list.reserve(qsizetype(v.size()));
            size_t i = 0;
            v.forEachElement([&](const V& e) {
                if (e.is_null()) {
                    if (f.has(FieldFlag::StrictList))
                        typeError(elementKey(i), e, "an object");
                    list.append(RecordBox());
                } else {
                    auto record = type.create();
                    try {
                        readInto(*record, e);
                    } catch (const RecordReadError& error) {
                        throw error.nestedUnder(elementKey(i));
                    }
                    list.append(RecordBox(std::move(record)));
                }
                ++i;
            });
            return list;
        }
        }
        return Json();
    }

};

// ---------------------------------------------------------------- writing

namespace {

Json writeValue(const FieldDef& f, const FieldValue& value)
{
    switch (f.kind) {
    case FieldKind::Text: {
        const QByteArray utf8 = std::get<QString>(value).toUtf8();
        return Json(std::string(utf8.constData(), size_t(utf8.size())));
    }
    case FieldKind::Bool:
        return std::get<bool>(value);
    case FieldKind::Int:
        return std::get<qint64>(value);
    case FieldKind::Enum:
        if (f.has(FieldFlag::ByName)) {
            const EnumMember* member = f.enumType().memberOf(std::get<qint64>(value));
            return member ? Json(member->name) : Json();
        }
        return std::get<qint64>(value);
    case FieldKind::Real:
        return std::get<double>(value);
    case FieldKind::DateTime:
        return std::get<DateTime>(value).toIso8601String();
    case FieldKind::TextList: {
        Json array = Json::array();
        for (const auto& e : std::get<TextList>(value)) {
            if (e) {
                const QByteArray utf8 = e->toUtf8();
                array.push_back(std::string(utf8.constData(), size_t(utf8.size())));
            } else {
                array.push_back(nullptr);
            }
        }
        return array;
    }
    case FieldKind::RawList:
    case FieldKind::Any:
    case FieldKind::RawRecord:
    case FieldKind::RawRecordList:
    case FieldKind::EnumList:
        return std::get<Json>(value);
    case FieldKind::Record:
        return std::get<RecordBox>(value)->toJson();
    case FieldKind::RecordList: {
        if (f.has(FieldFlag::KeyedObject)) {
            Json object = Json::object();
            for (const auto& e : std::get<RecordList>(value)) {
                if (!e)
                    continue;
                const FieldValue* key = e->fieldValueAt(0);
                const FieldValue* item = e->fieldValueAt(1);
                const std::string name =
                    key && std::holds_alternative<QString>(*key) ? std::get<QString>(*key).toStdString() : std::string();
                object[name] = item ? writeValue(e->recordType().field(1), *item) : Json();
            }
            return object;
        }
        Json array = Json::array();
        for (const auto& e : std::get<RecordList>(value))
            array.push_back(e ? e->toJson() : Json());
        return array;
    }
    }
    return Json();
}

// Whether `value` is of the alternative the field's kind holds (and, for codes and
// records, fits the field's table).
bool fits(const FieldDef& f, const FieldValue& value)
{
    switch (f.kind) {
    case FieldKind::Text:
        return std::holds_alternative<QString>(value);
    case FieldKind::Bool:
        return std::holds_alternative<bool>(value);
    case FieldKind::Int:
        return std::holds_alternative<qint64>(value);
    case FieldKind::Real:
        return std::holds_alternative<double>(value);
    case FieldKind::DateTime:
        return std::holds_alternative<DateTime>(value);
    case FieldKind::Enum:
        return std::holds_alternative<qint64>(value) && f.enumType().contains(std::get<qint64>(value));
    case FieldKind::TextList:
        if (!std::holds_alternative<TextList>(value))
            return false;
        if (f.has(FieldFlag::StrictList))
            for (const auto& e : std::get<TextList>(value))
                if (!e)
                    return false;
        return true;
    case FieldKind::RawList:
        if (!std::holds_alternative<Json>(value) || !std::get<Json>(value).is_array())
            return false;
        if (f.has(FieldFlag::IntList))
            for (const auto& e : std::get<Json>(value))
                if (!e.is_number_integer())
                    return false;
        return true;
    case FieldKind::Any:
        return std::holds_alternative<Json>(value);
    case FieldKind::RawRecord:
        if (!std::holds_alternative<Json>(value) || !std::get<Json>(value).is_object())
            return false;
        if (f.has(FieldFlag::TextMap))
            for (const auto& [key, e] : std::get<Json>(value).items())
                if (!e.is_string())
                    return false;
        return true;
    case FieldKind::RawRecordList:
        if (!std::holds_alternative<Json>(value) || !std::get<Json>(value).is_array())
            return false;
        for (const auto& e : std::get<Json>(value))
            if (e.is_null() ? f.has(FieldFlag::StrictList) : !e.is_object())
                return false;
        return true;
    case FieldKind::EnumList:
        if (!std::holds_alternative<Json>(value) || !std::get<Json>(value).is_array())
            return false;
        for (const auto& e : std::get<Json>(value)) {
            if (e.is_null() ? f.has(FieldFlag::StrictList) : !e.is_number_integer())
                return false;
            if (!e.is_null() && !f.enumType().contains(e.get<qint64>()))
                return false;
        }
        return true;
    case FieldKind::Record:
        return std::holds_alternative<RecordBox>(value) && std::get<RecordBox>(value)
            && std::get<RecordBox>(value)->recordType().isA(f.recordType());
    case FieldKind::RecordList:
        if (!std::holds_alternative<RecordList>(value))
            return false;
        for (const auto& e : std::get<RecordList>(value))
            if (e ? !e->recordType().isA(f.recordType()) : f.has(FieldFlag::StrictList))
                return false;
        return true;
    }
    return false;
}

bool isNullValue(const FieldValue& value)
{
    return std::holds_alternative<Json>(value) && std::get<Json>(value).is_null();
}

} // namespace


// ---------------------------------------------------------------- Record

Record::~Record() = default;

Record& Record::operator=(const Record& other)
{
    if (this != &other) {
        type_ = other.type_;
        values_ = other.values_;
        resolvedTwin_ = other.resolvedTwin_;
    }
    return *this;
}

Record& Record::operator=(Record&& other) noexcept
{
    type_ = other.type_;
    values_ = std::move(other.values_);
    resolvedTwin_ = other.resolvedTwin_;
    return *this;
}

std::unique_ptr<Record> Record::readNew(const RecordType& type, const Json& json)
{
    auto record = type.create();
    RecordReader::readInto(*record, JsonTreeValue(json));
    return record;
}

void Record::readJson(const Json& json)
{
    RecordReader::readInto(*this, JsonTreeValue(json));
}

std::unique_ptr<Record> Record::readNewText(const RecordType& type, std::string_view text)
{
    auto record = type.create();
    RecordReader::readText(*record, text);
    return record;
}

void Record::readText(std::string_view text)
{
    RecordReader::readText(*this, text);
}

Json Record::jsonOfText(std::string_view text)
{
    try {
        return parseLimited(text);
    } catch (const RecordReadError&) {
        return Json();
    }
}

Json Record::toJson() const
{
    Json out = Json::object();
    auto& members = out.get_ref<Json::object_t&>();
    members.reserve(type_->writeOrder().size());
    const bool writeNulls = type_->options().writeNulls;
    for (quint16 index : type_->writeOrder()) {
        const FieldDef& f = type_->field(index);
        if (f.has(FieldFlag::NoWrite))
            continue;
        const FieldValue* v = find(index);
        if (!v && f.has(FieldFlag::Defaulted)) {
            if (const auto fallback = defaultValueOf(f)) {
                members.Json::object_t::Container::emplace_back(f.key, writeValue(f, *fallback));
                continue;
            }
        }
        if (!v) {
            if (writeNulls && !f.has(FieldFlag::OmitIfNull))
                members.Json::object_t::Container::emplace_back(f.key, nullptr);
            continue;
        }
        // Keys are unique in a table, so members are appended without the map's
        // search for an existing key (which is linear in an ordered map).
        members.Json::object_t::Container::emplace_back(f.key, writeValue(f, *v));
    }
    return out;
}

namespace {

QString valueText(const FieldDef& f, const FieldValue& value)
{
    if (f.has(FieldFlag::Secret))
        return QStringLiteral("***");
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (const auto* box = std::get_if<RecordBox>(&value))
        return box->isNull() ? QStringLiteral("null") : recordTextForm(**box);
    if (f.kind == FieldKind::Enum)
        return QString::fromStdString(f.enumType().textForm(std::get<qint64>(value)));
    if (const auto* list = std::get_if<RecordList>(&value)) {
        QStringList items;
        for (const RecordBox& item : *list)
            items.append(item.isNull() ? QStringLiteral("null") : recordTextForm(*item));
        return u'[' + items.join(QStringLiteral(", ")) + u']';
    }
    return QString::fromStdString(writeValue(f, value).dump());
}

} // namespace

QString recordTextForm(const Record& record)
{
    const RecordType& type = record.recordType();
    QStringList parts;
    for (quint16 index : type.writeOrder()) {
        const FieldDef& f = type.field(index);
        const FieldValue* v = record.fieldValueAt(index);
        parts.append(QString::fromUtf8(f.name) + QStringLiteral(": ") + (v ? valueText(f, *v) : QStringLiteral("null")));
    }
    return QString::fromUtf8(type.name()) + u'(' + parts.join(QStringLiteral(", ")) + u')';
}

size_t recordHash(const Record& record)
{
    return std::hash<std::string>{}(record.recordType().name()) ^
           (std::hash<std::string>{}(record.toJson().dump()) << 1);
}

std::unique_ptr<Record> Record::clone() const
{
    auto copy = type_->create();
    copy->values_ = values_;
    copy->resolvedTwin_ = resolvedTwin_;
    return copy;
}

bool Record::operator==(const Record& other) const
{
    return type_ == other.type_ && values_ == other.values_;
}

const FieldValue* Record::find(int index) const
{
    const auto it = std::lower_bound(values_.begin(), values_.end(), index,
                                     [](const Entry& e, int i) { return e.index < i; });
    return it != values_.end() && it->index == index ? &it->value : nullptr;
}

FieldValue* Record::findMutable(int index)
{
    return const_cast<FieldValue*>(find(index));
}

void Record::store(int index, FieldValue value)
{
    if (isDefaultValue(type_->field(index), value)) {
        erase(index);
        return;
    }
    const auto it = std::lower_bound(values_.begin(), values_.end(), index,
                                     [](const Entry& e, int i) { return e.index < i; });
    if (it != values_.end() && it->index == index)
        it->value = std::move(value);
    else
        values_.insert(it, Entry{quint16(index), std::move(value)});
}

void Record::erase(int index)
{
    const auto it = std::lower_bound(values_.begin(), values_.end(), index,
                                     [](const Entry& e, int i) { return e.index < i; });
    if (it != values_.end() && it->index == index)
        values_.erase(it);
}

int Record::keyIndex(std::string_view key) const
{
    const int index = type_->indexOfKey(key);
    if (index < 0)
        throw RecordTypeError(std::string(type_->name()) + " has no key " + std::string(key));
    return index;
}

const FieldValue* Record::fieldValue(std::string_view key) const
{
    const int index = type_->indexOfKey(key);
    return index < 0 ? nullptr : find(index);
}

void Record::setFieldValue(std::string_view key, std::optional<FieldValue> value)
{
    setFieldValueAt(keyIndex(key), std::move(value));
}

const FieldValue* Record::fieldValueAt(int index) const
{
    return find(type_->canonical(index));
}

void Record::setFieldValueAt(int index, std::optional<FieldValue> value)
{
    if (index < 0 || index >= type_->fieldCount())
        throw RecordTypeError(std::string(type_->name()) + ": no field " + std::to_string(index));
    index = type_->canonical(index);
    if (!value || isNullValue(*value)) {
        erase(index);
        return;
    }
    const FieldDef& f = type_->field(index);
    if (!fits(f, *value))
        throw RecordTypeError(std::string(type_->name()) + "." + f.key + ": value of the wrong kind");
    if (f.kind == FieldKind::Record) {
        // Keep the held record's own type, whatever C++ class carried it here.
        store(index, RecordBox(*std::get<RecordBox>(*value)));
        return;
    }
    store(index, std::move(*value));
}

Json Record::fieldJson(std::string_view key) const
{
    const int index = keyIndex(key);
    const FieldValue* v = find(index);
    if (!v)
        if (const auto fallback = defaultValueOf(type_->field(index)))
            return writeValue(type_->field(index), *fallback);
    return v ? writeValue(type_->field(index), *v) : Json();
}

void Record::setFieldJson(std::string_view key, const Json& value)
{
    const int index = keyIndex(key);
    if (value.is_null()) {
        erase(index);
        return;
    }
    FieldValue converted = RecordReader::convert(type_->field(index), value, std::string(key));
    if (RecordReader::isNoValue(converted))
        erase(index);
    else
        store(index, std::move(converted));
}

bool Record::searchFields(const PropertyMatcher& matches) const
{
    for (quint16 index : type_->searchOrder()) {
        const FieldValue* v = find(index);
        if (v && matches(type_->field(index), *v))
            return true;
    }
    return false;
}

bool Record::searchInProperties(const QString& search) const
{
    return ModelHelper::searchInProperties(*this, search);
}

// ---------------------------------------------------------------- typed access

#define QV_GETTER_(Type, GET, PUT)                                                                                 \
    std::optional<Type> Record::GET(int index) const                                                               \
    {                                                                                                              \
        const FieldValue* v = find(type_->canonical(index));                                                       \
        if (v)                                                                                                     \
            return std::get<Type>(*v);                                                                             \
        if (const auto fallback = defaultValueOf(type_->field(type_->canonical(index))))                           \
            return std::get<Type>(*fallback);                                                                      \
        return std::nullopt;                                                                                       \
    }                                                                                                              \
    void Record::PUT(int index, std::optional<Type> value)                                                         \
    {                                                                                                              \
        index = type_->canonical(index);                                                                           \
        if (value)                                                                                                 \
            store(index, std::move(*value));                                                                       \
        else                                                                                                       \
            erase(index);                                                                                          \
    }

QV_GETTER_(QString, getText, putText)
QV_GETTER_(bool, getBool, putBool)
QV_GETTER_(qint64, getInt, putInt)
QV_GETTER_(double, getReal, putReal)
QV_GETTER_(DateTime, getDateTime, putDateTime)
QV_GETTER_(qint64, getCode, putCode)
QV_GETTER_(TextList, getTextList, putTextList)
#undef QV_GETTER_

Json Record::getJson(int index) const
{
    const FieldValue* v = find(type_->canonical(index));
    return v ? std::get<Json>(*v) : Json();
}

void Record::putJson(int index, Json value)
{
    setFieldValueAt(index, value.is_null() ? std::nullopt : std::optional<FieldValue>(std::move(value)));
}

std::optional<CodeList> Record::getCodeList(int index) const
{
    const FieldValue* v = find(type_->canonical(index));
    if (!v)
        return std::nullopt;
    CodeList list;
    for (const auto& e : std::get<Json>(*v))
        list.append(e.is_null() ? std::nullopt : std::optional<qint64>(e.get<qint64>()));
    return list;
}

void Record::putCodeList(int index, const std::optional<CodeList>& value)
{
    if (!value) {
        setFieldValueAt(index, std::nullopt);
        return;
    }
    Json codes = Json::array();
    for (const auto& code : *value)
        codes.push_back(code ? Json(*code) : Json());
    setFieldValueAt(index, FieldValue(std::move(codes)));
}

Record* Record::getRecord(int index) const
{
    const FieldValue* v = find(type_->canonical(index));
    return v ? std::get<RecordBox>(*v).get() : nullptr;
}

void Record::putRecord(int index, const Record* value)
{
    index = type_->canonical(index);
    if (value)
        store(index, RecordBox(*value));
    else
        erase(index);
}

RecordList* Record::getList(int index) const
{
    const FieldValue* v = find(type_->canonical(index));
    return v ? const_cast<RecordList*>(&std::get<RecordList>(*v)) : nullptr;
}

void Record::putList(int index, std::optional<RecordList> value)
{
    index = type_->canonical(index);
    if (value)
        store(index, std::move(*value));
    else
        erase(index);
}

} // namespace models
