#pragma once

// Small records that exercise every kind and table attribute of the engine.

#include "models/BaseConnection.h"
#include "models/RecordExtras.h"

namespace models::sample {

#define QV_ENUM_Shade(X) X(Default, 0) X(Light, 1) X(Dark, 2) X(Custom, 4)
QV_DECLARE_ENUM(Shade)

// A plain record nested in others: "UnknownProperties" is an ordinary row.
#define QV_FIELDS_Tag(X)                                                                                           \
    X(label, setLabel, "Label", Text, _, Search)                                                                    \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _, 0)                                  \
    X(isEmpty, setIsEmpty, "IsEmpty", Bool, _, 0)
class Tag : public Record {
    QV_RECORD(Tag, Record, QV_FIELDS_Tag)
};

#define QV_FIELDS_Sample(X)                                                                                        \
    X(id, setId, "ID", Text, _, Search)                                                                             \
    X(name, setName, "Name", Text, _, Search | Resolve)                                                             \
    X(port, setPort, "Port", Int, _, Search)                                                                        \
    X(interval, setInterval, "Interval", Real, _, 0)                                                                \
    X(enabled, setEnabled, "Enabled", Bool, _, 0)                                                                   \
    X(created, setCreated, "Created", DateTime, _, 0)                                                               \
    X(shade, setShade, "Shade", Enum, Shade, 0)                                                                     \
    X(groups, setGroups, "Groups", TextList, _, Search)                                                             \
    X(extra, setExtra, "Extra", Any, _, 0)                                                                          \
    X(tag, setTag, "Tag", Record, Tag, 0)                                                                           \
    X(later, setLater, "Later", RawRecord, _, 0)                                                                    \
    X(children, setChildren, "Children", RecordList, Sample, 0)
class Sample : public BaseConnection {
    QV_RECORD(Sample, BaseConnection, QV_FIELDS_Sample)
};

// Extends Sample and redeclares "Name".
#define QV_FIELDS_SampleMac(X)                                                                                     \
    X(name, setName, "Name", Text, _, 0)                                                                            \
    X(dock, setDock, "Dock", Bool, _, 0)
class SampleMac : public Sample {
    QV_RECORD(SampleMac, Sample, QV_FIELDS_SampleMac)
};

// A record with no keys of its own (only "UnknownProperties").
#define QV_FIELDS_Bare(X)
class Bare : public BaseConnection {
    QV_RECORD(Bare, BaseConnection, QV_FIELDS_Bare)
};

// A record of a server form: exact keys, nulls left out.
#define QV_FIELDS_Compact(X)                                                                                       \
    X(vaultId, setVaultId, "vaultId", Text, _, 0)                                                                   \
    X(count, setCount, "count", Int, _, 0)
class Compact : public Record {
    QV_RECORD(Compact, Record, QV_FIELDS_Compact)
};

// Lists of codes (items may be null unless the list is strict) and a leniently read code.
#define QV_FIELDS_Codes(X)                                                                                         \
    X(days, setDays, "Days", EnumList, Shade, 0)                                                                    \
    X(rights, setRights, "Rights", EnumList, Shade, StrictList)                                                     \
    X(kind, setKind, "Kind", Enum, Shade, Lenient)
class Codes : public Record {
    QV_RECORD(Codes, Record, QV_FIELDS_Codes)
};

// A server record with defaults on read, a map of texts, a list of integers, and a
// deeper same-type nesting than the engine's default.
#define QV_FIELDS_Node(X)                                                                                          \
    X(id, setId, "id", Text, _, 0)                                                                                  \
    X(count, setCount, "count", Int, _, 0)                                                                          \
    X(shade, setShade, "shade", Enum, Shade, 0)                                                                     \
    X(visible, setVisible, "visible", Bool, _, 0)                                                                   \
    X(sources, setSources, "sources", RawRecord, _, TextMap)                                                        \
    X(bytes, setBytes, "bytes", RawList, _, IntList)                                                                \
    X(note, setNote, "note", Text, _, 0)                                                                            \
    X(tags, setTags, "tags", TextList, _, StrictList)                                                               \
    X(children, setChildren, "children", RecordList, Node, 0)
class Node : public Record {
    QV_RECORD(Node, Record, QV_FIELDS_Node)
};

} // namespace models::sample
