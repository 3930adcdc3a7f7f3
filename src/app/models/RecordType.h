#pragma once

#include "core/JsonFwd.h"
#include "models/EnumType.h"

#include <QtGlobal>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace models {

class Record;
class RecordType;

// What a key holds, and so how it is read, checked and written.
enum class FieldKind : quint8 {
    Text,       // string; QString
    Bool,       // boolean; bool
    Int,        // any number, a fraction truncated toward zero; qint64
    Real,       // any number; double
    DateTime,   // ISO 8601 text; DateTime
    Enum,       // integer code of the field's EnumType; held as the code (qint64)
    TextList,   // array of strings and nulls; TextList
    RawList,    // array kept exactly as read, elements unchecked ("UnknownProperties"); Json
    Any,        // any JSON value kept unchanged; Json
    Record,     // object read by the field's record type (or a derived one); RecordBox
    RecordList, // array of objects and nulls, each read by the field's record type; RecordList
    RawRecord,  // object whose record type is not modelled: kept and written back unchanged; Json
    RawRecordList, // array of objects and nulls whose record type is not modelled: kept unchanged; Json
    EnumList,   // array of codes of the field's EnumType and nulls; Json (the array, codes as integers)
};

// Per-field attributes. They stand where a record departs from the uniform rules.
namespace FieldFlag {
inline constexpr quint32 Search = 1u << 0;     // taken by the property search, in field order
// Carried by the resolved twin (RecordResolver): on a Text row, a text whose
// variables the twin substitutes; on a Record row, a nested record replaced by its twin;
// on a RecordList row, a list whose items are replaced by their twins; on a RawRecord or
// RawRecordList row, such a step whose record type is not modelled yet (no twin).
inline constexpr quint32 Resolve = 1u << 1;
inline constexpr quint32 Secret = 1u << 2;     // holds a secret (never shown, only compared)
inline constexpr quint32 OmitIfNull = 1u << 3; // the writer leaves the key out while it is null
inline constexpr quint32 NoRead = 1u << 4;     // written but never read
inline constexpr quint32 NoWrite = 1u << 5;    // read but never written
inline constexpr quint32 StrictList = 1u << 6; // EnumList whose items must have a value: a null item fails
inline constexpr quint32 Lenient = 1u << 7;    // Enum read leniently: a code of no member reads as no value
} // namespace FieldFlag

// One row of a record's field table.
struct FieldDef {
    const char* key;  // JSON key, exactly as written
    const char* name; // member name (the typed accessor)
    FieldKind kind;
    quint32 flags;
    const EnumType& (*enumType)();     // Enum and EnumList only
    const RecordType& (*recordType)(); // Record and RecordList only

    bool has(quint32 flag) const { return (flags & flag) != 0; }
};

// Record-wide attributes of a table.
struct RecordOptions {
    // How a key is found in the object being read.
    enum class KeyLookup : quint8 {
        // The key with its first character upper-cased; when that is absent or null,
        // the key with its first character lower-cased. Nothing else changes.
        FirstLetterVariants,
        // The key exactly as written.
        Exact,
    };
    KeyLookup keyLookup = KeyLookup::FirstLetterVariants;
    // When false, the writer leaves out every key whose value is null.
    bool writeNulls = true;
    // The resolved twin carries none of the record's fields, whatever they hold: as a
    // nested record it resolves to nothing, as a list item to an empty twin. Such a
    // table flags no row Resolve.
    bool twinCarriesNothing = false;
    // A derived record whose search, resp. twin, looks at its own rows only: the Search,
    // resp. Resolve, flags of its base's rows do not count for it (a web console searches
    // and resolves its own block, never the web keys it inherits).
    bool searchOwnRowsOnly = false;
    bool twinOwnRowsOnly = false;
    // With the first-letter lookup: a key is also found, as a secondary spelling, under
    // its field name (the accessor's spelling, "otpKey" for "OTPKey"), which is how the
    // server's camelCase JSON spells keys that start with an abbreviation.
    bool fieldNameVariant = false;
};

// A record's table as the engine uses it: the fields of the record and of its base
// records, one index each, with their read and write orders and hashed key lookup.
//
// Field indices: a base record's fields keep their indices in every derived record,
// and a record's own fields follow. A derived record that declares a key its base
// already has gets storage of its own; the base's field then stays null, and the
// base's accessors reach the derived storage (see canonical()).
//
// Orders: the writer emits the base's keys (in the base's write order) and then the
// record's own, in table order; so "UnknownProperties", the one field of
// BaseConnection, comes first in every record derived from it. The reader takes the
// record's own keys first, then the root base's keys ("UnknownProperties"), then the
// keys of the bases in between.
class RecordType {
public:
    using Factory = std::unique_ptr<Record> (*)();

    RecordType(const char* name, const RecordType* base, std::span<const FieldDef> ownFields, Factory factory,
               RecordOptions options = {});
    RecordType(const RecordType&) = delete;
    RecordType& operator=(const RecordType&) = delete;

    const char* name() const { return name_; }
    const RecordType* base() const { return base_; }
    const RecordOptions& options() const { return options_; }
    int fieldCount() const { return int(fields_.size()); }
    const FieldDef& field(int index) const { return *fields_[size_t(index)]; }

    // Index of a JSON key (exactly as written) or of a member name; -1 when unknown.
    int indexOfKey(std::string_view key) const;
    int indexOfName(std::string_view name) const;
    // The index that holds the value of `index` (differs only for redeclared keys).
    int canonical(int index) const { return redirect_.empty() ? index : redirect_[size_t(index)]; }
    // A field replaced by a redeclaration in a derived record: never read or written.
    bool isShadowed(int index) const { return canonical(index) != index; }

    const std::vector<quint16>& readOrder() const { return readOrder_; }
    const std::vector<quint16>& writeOrder() const { return writeOrder_; }
    // Fields flagged Search, resp. Resolve, in write order.
    const std::vector<quint16>& searchOrder() const { return searchOrder_; }
    const std::vector<quint16>& resolveOrder() const { return resolveOrder_; }
    // Whether the twin of this record carries the field (it is in resolveOrder()).
    bool resolves(int index) const { return resolves_[size_t(index)]; }

    bool isA(const RecordType& other) const;

    // Every record declared with QV_DEFINE_RECORD registers itself at load time.
    using Getter = const RecordType& (*)();
    static bool registerType(Getter getter);
    static std::vector<const RecordType*> registered();
    std::unique_ptr<Record> create() const { return factory_(); }

    // The field an object member stands for, by the table's key lookup: primary for the
    // key with its first letter upper-cased (or the exact key), secondary for the key with
    // its first letter lower-cased. Null for a key the reader does not take.
    struct KeySlot {
        quint16 index;
        bool primary;
    };
    const KeySlot* slotOfKey(std::string_view key) const;

private:
    const char* name_;
    const RecordType* base_;
    RecordOptions options_;
    Factory factory_;
    std::vector<const FieldDef*> fields_;
    std::vector<quint16> redirect_;
    std::vector<quint16> readOrder_, writeOrder_, searchOrder_, resolveOrder_;
    std::vector<bool> resolves_;
    std::vector<std::string> variants_; // owns the strings the lookup map views
    // The reader's key lookup, an open-addressed table: it runs for every member of
    // every record read.
    struct KeyBucket {
        const char* key = nullptr;
        quint32 size = 0;
        quint32 hash = 0;
        KeySlot slot{};
    };
    void addKey(std::string_view key, KeySlot slot);
    std::vector<KeyBucket> lookup_;
    std::unordered_map<std::string_view, quint16> byKey_, byName_;
};

} // namespace models
