#pragma once

#include "core/DateTime.h"
#include "core/Json.h"
#include "models/RecordReadError.h"
#include "models/RecordType.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace models {

class Record;

// A nullable, deep-copied holder of one record of any type: the value of a Record
// field and an element of a RecordList. Copying it copies the record (with its actual
// type, so a derived record held under a base-typed key stays what it is).
class RecordBox {
public:
    RecordBox() = default;
    RecordBox(const Record& record); // copies
    explicit RecordBox(std::unique_ptr<Record> record) : record_(std::move(record)) {}
    RecordBox(const RecordBox& other);
    RecordBox& operator=(const RecordBox& other);
    RecordBox(RecordBox&&) noexcept = default;
    RecordBox& operator=(RecordBox&&) noexcept = default;
    ~RecordBox();

    explicit operator bool() const { return record_ != nullptr; }
    bool isNull() const { return record_ == nullptr; }
    Record* get() const { return record_.get(); }
    Record* operator->() const { return record_.get(); }
    Record& operator*() const { return *record_; }
    // The record as T (null when empty or of another type).
    template <class T>
    T* as() const;

    bool operator==(const RecordBox& other) const;

private:
    std::unique_ptr<Record> record_;
};

using TextList = QList<std::optional<QString>>;
// The items of an EnumList field: codes, or no value.
using CodeList = QList<std::optional<qint64>>;
using RecordList = QList<RecordBox>;

// The value of a set field. Enumerations are held as their codes (qint64); RawList,
// Any, RawRecord and EnumList fields as Json.
using FieldValue = std::variant<QString, bool, qint64, double, DateTime, Json, TextList, RecordBox, RecordList>;

// Compares one field's value with a search text (the property search supplies it).
using PropertyMatcher = std::function<bool(const FieldDef& field, const FieldValue& value)>;

// A record: a type (its table) and the values of the fields that are set, stored
// sparsely. Records are plain values: copying one copies its lists and sub-records.
// Typed records derive from it through QV_RECORD and add only accessors, never data.
//
// Member names here are chosen so that no generated accessor can collide with them.
class Record {
public:
    static constexpr int kFieldCount = 0;

    virtual ~Record();
    Record(const Record& other) = default;
    Record& operator=(const Record& other);
    Record(Record&& other) noexcept = default;
    Record& operator=(Record&& other) noexcept;

    const RecordType& recordType() const { return *type_; }

    // Reads a record of `type` from a JSON object. Throws RecordReadError.
    static std::unique_ptr<Record> readNew(const RecordType& type, const Json& json);
    // Replaces every value of this record by those read from `json`; on failure the
    // record is left unchanged. Throws RecordReadError.
    void readJson(const Json& json);
    // The same from a JSON text, read straight into the record without a Json tree:
    // every entry text, cached record and back-end answer that becomes a record comes
    // in here (T::fromText, or ReadOutcome<T>::readText where a record may be
    // unreadable). The result and the errors are those of parsing the text into Json and
    // reading that; a text that is not JSON, or nests deeper than kMaxJsonDepth, throws
    // RecordReadError of kind Syntax.
    static std::unique_ptr<Record> readNewText(const RecordType& type, std::string_view text);
    void readText(std::string_view text);
    // The text as Json, as the text reader sees it; null when it is not JSON or too deep.
    static Json jsonOfText(std::string_view text);
    // The JSON object of every key (nulls included unless the table says otherwise),
    // in write order.
    Json toJson() const;
    std::unique_ptr<Record> clone() const;

    // Same type and the same values.
    bool operator==(const Record& other) const;

    // Generic access by JSON key (or index). The value must fit the field's kind:
    // an enumeration takes a code of its table, a Record field a record of its type
    // or a derived one. Otherwise RecordTypeError, and nothing changes. An empty
    // optional or a null Json clears the field.
    const FieldValue* fieldValue(std::string_view key) const;
    void setFieldValue(std::string_view key, std::optional<FieldValue> value);
    const FieldValue* fieldValueAt(int index) const;
    void setFieldValueAt(int index, std::optional<FieldValue> value);
    // The same through JSON, by the reader's and the writer's rules.
    Json fieldJson(std::string_view key) const;
    void setFieldJson(std::string_view key, const Json& value); // throws RecordReadError / RecordTypeError
    // Number of fields set.
    int fieldsSet() const { return int(values_.size()); }
    // True for a resolved twin (RecordResolver): a record that holds only the carried
    // fields of another, with their variables filled in. Not part of the value: == and
    // the writer ignore it; copies keep it.
    bool isResolvedTwin() const { return resolvedTwin_; }

    // The property search: true at the first field of the search order whose value
    // the matcher accepts. Unset fields are skipped.
    bool searchFields(const PropertyMatcher& matches) const;
    // The free-text search of the record's properties (ModelHelper::searchInProperties):
    // lower-cased containment, then with the property's diacritics removed; secrets
    // are never compared.
    bool searchInProperties(const QString& search) const;

protected:
    explicit Record(const RecordType& type) : type_(&type) {}

    // Used by the generated accessors.
    std::optional<QString> getText(int index) const;
    void putText(int index, std::optional<QString> value);
    std::optional<bool> getBool(int index) const;
    void putBool(int index, std::optional<bool> value);
    std::optional<qint64> getInt(int index) const;
    void putInt(int index, std::optional<qint64> value);
    std::optional<double> getReal(int index) const;
    void putReal(int index, std::optional<double> value);
    std::optional<DateTime> getDateTime(int index) const;
    void putDateTime(int index, std::optional<DateTime> value);
    std::optional<qint64> getCode(int index) const;
    void putCode(int index, std::optional<qint64> value);
    std::optional<TextList> getTextList(int index) const;
    void putTextList(int index, std::optional<TextList> value);
    Json getJson(int index) const;
    void putJson(int index, Json value);
    std::optional<CodeList> getCodeList(int index) const;
    void putCodeList(int index, const std::optional<CodeList>& value); // RecordTypeError for a code of no member
    Record* getRecord(int index) const;
    void putRecord(int index, const Record* value);
    RecordList* getList(int index) const;
    void putList(int index, std::optional<RecordList> value);

private:
    friend class RecordReader;
    friend class RecordResolver;
    struct Entry {
        quint16 index;
        FieldValue value;
        bool operator==(const Entry&) const = default;
    };

    const FieldValue* find(int index) const;
    FieldValue* findMutable(int index);
    void store(int index, FieldValue value);
    void erase(int index);
    int keyIndex(std::string_view key) const;

    const RecordType* type_;
    std::vector<Entry> values_; // sorted by index; only fields that are set
    bool resolvedTwin_ = false;
};

template <class T>
T* RecordBox::as() const
{
    return record_ && record_->recordType().isA(T::staticType()) ? static_cast<T*>(record_.get()) : nullptr;
}

// The outcome of reading a record that may be unreadable: either the record, or the
// raw JSON it was read from together with the error. Callers that store records keep
// an unreadable one as its raw JSON and never write an empty record over it.
template <class T>
class ReadOutcome {
public:
    static ReadOutcome read(const Json& json)
    {
        ReadOutcome out;
        try {
            out.record_ = T::fromJson(json);
        } catch (const RecordReadError& error) {
            out.raw_ = json;
            out.error_ = error;
        }
        return out;
    }
    // The same from a JSON text; an unreadable one keeps the text as given.
    static ReadOutcome readText(std::string_view text)
    {
        ReadOutcome out;
        try {
            out.record_ = T::fromText(text);
        } catch (const RecordReadError& error) {
            out.rawText_ = std::string(text);
            out.raw_ = Record::jsonOfText(text);
            out.error_ = error;
        }
        return out;
    }

    bool isReadable() const { return record_.has_value(); }
    const std::optional<T>& record() const { return record_; }
    std::optional<T>& record() { return record_; }
    // The JSON as it was given, for an unreadable record (null otherwise).
    const Json& rawJson() const { return raw_; }
    const std::optional<RecordReadError>& error() const { return error_; }
    // The text as it was given, for an unreadable record read from a text (empty otherwise).
    const std::optional<std::string>& rawText() const { return rawText_; }
    // What to store: the record's JSON, or the raw JSON unchanged.
    Json toJson() const { return record_ ? record_->toJson() : raw_; }
    // The same as text: the record's JSON text, or the raw text unchanged.
    std::string toText() const
    {
        if (record_)
            return record_->toJson().dump();
        return rawText_ ? *rawText_ : raw_.dump();
    }

private:
    std::optional<T> record_;
    Json raw_;
    std::optional<std::string> rawText_;
    std::optional<RecordReadError> error_;
};

} // namespace models
