#pragma once

/*
Declaring a record
==================

A record is one field table (an X-macro list) plus two macro lines; the engine
(models/Record.h) does the reading, writing, copying, comparing and searching,
and the typed accessors are generated from the same table.

models/HostConnection.h:

  #include "models/BaseConnection.h"          // or "models/Record.h" for a plain record
  #include "models/enums/HostType.h"
  namespace models {
  #define QV_FIELDS_HostConnection(X)                                         \
      X(host,     setHost,     "Host",     Text,       _,              Search) \
      X(hostType, setHostType, "HostType", Enum,       HostType,       0)      \
      X(port,     setPort,     "Port",     Int,        _,              0)      \
      X(children, setChildren, "Children", RecordList, HostConnection, 0)
  class HostConnection : public BaseConnection {
      QV_RECORD(HostConnection, BaseConnection, QV_FIELDS_HostConnection)
  };
  } // namespace models

models/HostConnection.cpp:

  #include "models/HostConnection.h"
  namespace models {
  QV_DEFINE_RECORD(HostConnection, QV_FIELDS_HostConnection)
  // or with table attributes: QV_DEFINE_RECORD(X, QV_FIELDS_X, .writeNulls = false)
  } // namespace models

Row: X(member, setter, "JSONKey", Kind, ElementType, Flags)
  member, setter  the accessor names: `std::optional<QString> host() const`, `setHost(...)`
  "JSONKey"       the key, exactly as written; rows are in write order
  Kind            a FieldKind: Text Bool Int Real DateTime Enum EnumList TextList RawList
                  Any Record RecordList RawRecord RawRecordList
  ElementType     the C++ enumeration (Enum, EnumList) or record class (Record, RecordList);
                  `_` otherwise
  Flags           0 or FieldFlag names joined by | (Search, Resolve, Secret, OmitIfNull,
                  NoRead, NoWrite, StrictList, Lenient)

Base: BaseConnection for the records that carry "UnknownProperties" first (it is
then no row of the table); Record for plain records, which list "UnknownProperties"
as an ordinary RawList row where they have it; or another record to extend it (its
rows are read after the own ones and written before them). A row that repeats a
base key redeclares it (see RecordType).

Accessors by kind:
  Text / Bool / Int / Real / DateTime / Enum / TextList:
      std::optional<T> member() const;  void setter(std::optional<T>);
  EnumList:    std::optional<QList<std::optional<E>>> member() const;  void setter(same);
               (Enum and EnumList accessors are templates whose one parameter defaults to
               the enumeration; callers write them as plain calls)
               (StrictList: a null item fails the read; Lenient on an Enum: an unknown
               code reads as no value instead of failing)
  RawList / Any / RawRecord / RawRecordList:  Json member() const (null when unset);  void setter(Json);
  Record:      const T* member() const;  T* member();  void setter(std::optional<T>);
               (templates defaulting to T, so T may be a class completed later)
  RecordList:  const RecordList* member() const;  RecordList* member();
               void setter(std::optional<RecordList>);
Each record also gets T(), T::fromJson(json), T::fromText(text), T::staticType(), and the index
constants f_member.

Table attributes (RecordOptions, the optional tail of QV_DEFINE_RECORD):
  .keyLookup = RecordOptions::KeyLookup::Exact   keys exactly as written (default: the
                                                 key, then its first letter lower-cased)
  .writeNulls = false                            null keys left out of the JSON
  .twinCarriesNothing = true                     the resolved twin holds nothing (see
                                                 RecordResolver)
  .searchOwnRowsOnly = true                      a derived record searches its own rows
                                                 only, not the Search rows of its base
  .twinOwnRowsOnly = true                        its twin carries its own Resolve rows only
  .fieldNameVariant = true                       a key is also found under its field name
                                                 ("otpKey" for "OTPKey")

Resolved twins: the Resolve flag marks what the twin carries: a Text row is a text
whose variables are substituted, a Record row a nested record replaced by its twin,
a RecordList row a list whose items are replaced by their twins. A RawRecord or
RawRecordList row flagged Resolve is such a step whose type is not declared yet.

Enumerations: one header per enumeration in models/enums/, holding
  #define QV_ENUM_HostType(X) X(Default, 0) X(Named, 1)
  QV_DECLARE_ENUM(HostType)
which declares `enum class HostType : qint64` and its (member, code) table.

A slot whose record type is not declared yet is a RawRecord row: its object is kept
and written back unchanged. When the type exists, the row becomes
`Record, ThatType` (and its header is included).

Every record declared this way registers itself (RecordType::registered()); the
engine's round-trip test fills and checks each one. ReadOutcome<T> reads a record that
may be unreadable and keeps the raw JSON with the error.
*/

#include "models/Record.h"

#include <type_traits>

#define QV_IDX_(member, setter, key, kind, elem, flags) f_##member,

#define QV_VALUE_ACCESSORS_(member, setter, T, get, put)                                                           \
    std::optional<T> member() const { return get(f_##member); }                                                  \
    void setter(std::optional<T> value) { put(f_##member, std::move(value)); }

#define QV_ACC_Text(member, setter, elem) QV_VALUE_ACCESSORS_(member, setter, QString, getText, putText)
#define QV_ACC_Bool(member, setter, elem) QV_VALUE_ACCESSORS_(member, setter, bool, getBool, putBool)
#define QV_ACC_Int(member, setter, elem) QV_VALUE_ACCESSORS_(member, setter, qint64, getInt, putInt)
#define QV_ACC_Real(member, setter, elem) QV_VALUE_ACCESSORS_(member, setter, double, getReal, putReal)
#define QV_ACC_DateTime(member, setter, elem)                                                                      \
    QV_VALUE_ACCESSORS_(member, setter, ::DateTime, getDateTime, putDateTime)
#define QV_ACC_TextList(member, setter, elem)                                                                      \
    QV_VALUE_ACCESSORS_(member, setter, ::models::TextList, getTextList, putTextList)
// Templates, so that std::optional<E> (and the list of them) is instantiated only in the
// units that call the accessor: a header that declares hundreds of enumeration rows
// otherwise costs every unit that includes it seconds of template instantiation.
#define QV_ACC_Enum(member, setter, elem)                                                                          \
    template <class E_ = elem>                                                                                     \
    std::optional<E_> member() const                                                                               \
    {                                                                                                              \
        const auto code = getCode(f_##member);                                                                     \
        return code ? std::optional<E_>(static_cast<E_>(*code)) : std::nullopt;                                    \
    }                                                                                                              \
    template <class E_ = elem>                                                                                     \
    void setter(const std::type_identity_t<std::optional<E_>>& value)                                              \
    {                                                                                                              \
        putCode(f_##member, value ? std::optional<qint64>(static_cast<qint64>(*value)) : std::nullopt);            \
    }
#define QV_ACC_EnumList(member, setter, elem)                                                                      \
    template <class E_ = elem>                                                                                     \
    std::optional<QList<std::optional<E_>>> member() const                                                         \
    {                                                                                                              \
        auto codes = getCodeList(f_##member);                                                                      \
        if (!codes)                                                                                                \
            return std::nullopt;                                                                                   \
        QList<std::optional<E_>> items;                                                                            \
        for (const auto& code : *codes)                                                                            \
            items.append(code ? std::optional<E_>(static_cast<E_>(*code)) : std::nullopt);                         \
        return items;                                                                                              \
    }                                                                                                              \
    template <class E_ = elem>                                                                                     \
    void setter(const std::type_identity_t<std::optional<QList<std::optional<E_>>>>& value)                        \
    {                                                                                                              \
        std::optional<::models::CodeList> codes;                                                                   \
        if (value) {                                                                                               \
            codes.emplace();                                                                                       \
            for (const auto& item : *value)                                                                        \
                codes->append(item ? std::optional<qint64>(static_cast<qint64>(*item)) : std::nullopt);            \
        }                                                                                                          \
        putCodeList(f_##member, codes);                                                                            \
    }
#define QV_JSON_ACCESSORS_(member, setter)                                                                         \
    ::Json member() const { return getJson(f_##member); }                                                          \
    void setter(::Json value) { putJson(f_##member, std::move(value)); }
#define QV_ACC_RawList(member, setter, elem) QV_JSON_ACCESSORS_(member, setter)
#define QV_ACC_Any(member, setter, elem) QV_JSON_ACCESSORS_(member, setter)
#define QV_ACC_RawRecord(member, setter, elem) QV_JSON_ACCESSORS_(member, setter)
#define QV_ACC_RawRecordList(member, setter, elem) QV_JSON_ACCESSORS_(member, setter)
// Templates, so that a record may hold one whose class is complete only later (a jump
// command holds a whole Connection, which holds jump commands).
#define QV_ACC_Record(member, setter, elem)                                                                        \
    template <class T_ = elem>                                                                                     \
    const T_* member() const                                                                                       \
    {                                                                                                              \
        return static_cast<const T_*>(getRecord(f_##member));                                                     \
    }                                                                                                              \
    template <class T_ = elem>                                                                                     \
    T_* member()                                                                                                   \
    {                                                                                                              \
        return static_cast<T_*>(getRecord(f_##member));                                                           \
    }                                                                                                              \
    template <class T_ = elem>                                                                                     \
    void setter(const std::type_identity_t<std::optional<T_>>& value)                                              \
    {                                                                                                              \
        putRecord(f_##member, value ? &*value : nullptr);                                                          \
    }
#define QV_ACC_RecordList(member, setter, elem)                                                                    \
    const ::models::RecordList* member() const { return getList(f_##member); }                                    \
    ::models::RecordList* member() { return getList(f_##member); }                                                 \
    void setter(std::optional<::models::RecordList> value) { putList(f_##member, std::move(value)); }

#define QV_ACC_(member, setter, key, kind, elem, flags) QV_ACC_##kind(member, setter, elem)

#define QV_RECORD(Name, Base, FIELDS)                                                                              \
public:                                                                                                            \
    using BaseRecord = Base;                                                                                       \
    enum : int { kFieldBase_ = Base::kFieldCount - 1, FIELDS(QV_IDX_) kFieldCount };                              \
    Name() : Base(staticType()) {}                                                                                 \
    static const ::models::RecordType& staticType();                                                               \
    static Name fromJson(const ::Json& json)                                                                       \
    {                                                                                                              \
        Name record;                                                                                               \
        record.readJson(json);                                                                                     \
        return record;                                                                                             \
    }                                                                                                              \
    static Name fromText(std::string_view text)                                                                    \
    {                                                                                                              \
        Name record;                                                                                               \
        record.readText(text);                                                                                     \
        return record;                                                                                             \
    }                                                                                                              \
    FIELDS(QV_ACC_)                                                                                                \
                                                                                                                   \
protected:                                                                                                         \
    explicit Name(const ::models::RecordType& type) : Base(type) {}                                                \
                                                                                                                   \
public:

#define QV_ELEM_Text(elem) nullptr, nullptr
#define QV_ELEM_Bool(elem) nullptr, nullptr
#define QV_ELEM_Int(elem) nullptr, nullptr
#define QV_ELEM_Real(elem) nullptr, nullptr
#define QV_ELEM_DateTime(elem) nullptr, nullptr
#define QV_ELEM_TextList(elem) nullptr, nullptr
#define QV_ELEM_RawList(elem) nullptr, nullptr
#define QV_ELEM_Any(elem) nullptr, nullptr
#define QV_ELEM_RawRecord(elem) nullptr, nullptr
#define QV_ELEM_RawRecordList(elem) nullptr, nullptr
#define QV_ELEM_Enum(elem) &::models::enumTypeOf<elem>, nullptr
#define QV_ELEM_EnumList(elem) &::models::enumTypeOf<elem>, nullptr
#define QV_ELEM_Record(elem) nullptr, &elem::staticType
#define QV_ELEM_RecordList(elem) nullptr, &elem::staticType

#define QV_DEF_(member, setter, key, kind, elem, flags)                                                            \
    ::models::FieldDef{key, #member, ::models::FieldKind::kind, quint32(flags), QV_ELEM_##kind(elem)},

namespace models {
template <class Base>
const RecordType* baseRecordTypeOf()
{
    if constexpr (std::is_same_v<Base, Record>)
        return nullptr;
    else
        return &Base::staticType();
}
} // namespace models

#define QV_DEFINE_RECORD(Name, FIELDS, ...)                                                                        \
    const ::models::RecordType& Name::staticType()                                                                 \
    {                                                                                                              \
        using namespace ::models::FieldFlag;                                                                       \
        /* the last row only keeps the array non-empty */                                                         \
        static const ::models::FieldDef fields[] = {FIELDS(QV_DEF_)::models::FieldDef{}};                           \
        static const ::models::RecordType type(                                                                    \
            #Name, ::models::baseRecordTypeOf<Name::BaseRecord>(),                                                 \
            std::span<const ::models::FieldDef>(fields, std::size(fields) - 1),                                     \
            []() -> std::unique_ptr<::models::Record> { return std::make_unique<Name>(); },                         \
            ::models::RecordOptions{__VA_ARGS__});                                                                 \
        return type;                                                                                               \
    }                                                                                                              \
    namespace {                                                                                                    \
    [[maybe_unused]] const bool qvRegistered##Name = ::models::RecordType::registerType(&Name::staticType);        \
    }
