#pragma once

#include "models/Record.h"
#include "models/ResolveContext.h"

#include <QString>

#include <optional>

namespace models {

// The resolved twins of the records: one generic step driven by the field tables.
//
// A twin is a record of the same type, marked as a twin (Record::isResolvedTwin), that
// carries only the fields flagged Resolve:
// - a carried text with its variables filled in (EntryResolver::resolveAllVariables);
//   an empty text, or any text when there is no entry, becomes null;
// - a nested record replaced by its own twin, or null;
// - a list of records whose items are replaced by their twins.
// Every other field (flags, numbers, enumerations, dates, plain lists, identifiers,
// "UnknownProperties") is null. A table marked twinCarriesNothing gives no twin as a
// nested record and an empty twin as a list item. A step still held as raw JSON
// (RawRecord, RawRecordList) gives no twin: its record type is not declared yet.
//
// Twins are built from the record without changing it: the record (the entry's raw
// settings, which the variable resolver reads while the twins are built) stays as it
// was, and the twin owns its lists. Were the items of the record's own lists replaced
// as they resolve, a text that the resolver reads further on (a password-list item's
// host, say) would already be a twin's, or null. So the record never ends up holding
// twins, and since a whole tree is resolved in one call, nobody sees a twin that is
// half resolved.
//
// Texts that hold secrets (flagged Secret) are carried as read, an empty one as null:
// variables are substituted into them only when the entry allows it
// (ResolveContext::allowPasswordVariable), so that a password that happens to contain
// "$NAME$" is not changed behind the user's back.
//
// The whole tree is resolved synchronously, and resolving never throws.
class RecordResolver {
public:
    // The twin of a nested record, or null: null when the record is null, there is no
    // entry, the table carries nothing, or the twin would hold nothing. The keep test
    // looks at the substituted texts and at whether the record has a nested record or
    // a list to resolve, before those are resolved: a record whose only content is a
    // nested record is kept even when that nested twin comes out null.
    static RecordBox resolveRecord(const Record* record, const ResolveContext& context);

    // The twin of a list item; a null item gives an all-null twin of `itemType`. Always
    // a twin (of the item's own type), never null.
    static RecordBox resolveItem(const RecordBox& item, const RecordType& itemType, const ResolveContext& context);

    // One carried text: null when it is empty or there is no entry; a secret as read
    // unless the entry allows variables in secrets; else its variables filled in.
    static std::optional<QString> resolveText(const FieldDef& field, const QString& text,
                                              const ResolveContext& context);

    // For twins built in two stages (ResolvedConnection): copies the carried fields of
    // `from` into `to` (same type), nested records and lists as copies, and clears the
    // others. `to` is not marked as a twin yet.
    static void copyCarried(const Record& from, Record& to);
    // Resolves, in place, the carried fields that `twin` holds and marks it a twin.
    static void resolveInPlace(Record& twin, const ResolveContext& context);

private:
    static bool buildValues(const Record& source, const ResolveContext& context, bool keepTest,
                            std::vector<Record::Entry>& out);
    static std::unique_ptr<Record> buildTwin(const Record& source, const ResolveContext& context, bool keepTest);
};

} // namespace models
