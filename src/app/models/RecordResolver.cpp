#include "models/RecordResolver.h"

#include "core/JsonLimits.h"
#include "models/EntryResolver.h"

#include <exception>
#include <stdexcept>

namespace models {

namespace {

// A record tree read from JSON is never deeper than the JSON it came from; a deeper
// one was built in code. Its deeper records resolve to nothing instead of exhausting
// the stack.
bool tooDeep(const ResolveContext& context)
{
    return context.depth >= kMaxJsonDepth;
}

bool isRawStep(FieldKind kind)
{
    return kind == FieldKind::RawRecord || kind == FieldKind::RawRecordList;
}

} // namespace

std::optional<QString> RecordResolver::resolveText(const FieldDef& field, const QString& text,
                                                   const ResolveContext& context)
{
    if (!context.entry || text.isEmpty())
        return std::nullopt;
    if (field.has(FieldFlag::Secret) && !context.allowPasswordVariable)
        return text;
    try {
        return EntryResolver::resolveAllVariables(*context.entry, text);
    } catch (const std::exception&) {
        // A twin never holds a text whose variables were not filled in.
        return std::nullopt;
    }
}

// Builds the values of the twin of `source` into `out` (sorted by index, as a record
// holds them). Walks only the fields that are set: a twin starts empty. First the texts;
// then, unless the keep test asks to drop the twin, the nested records and lists.
// False when the keep test drops the twin: no text came out, and there is no nested
// record or list to resolve.
bool RecordResolver::buildValues(const Record& source, const ResolveContext& context, bool keepTest,
                                 std::vector<Record::Entry>& out)
{
    const RecordType& type = source.recordType();
    bool keep = false;
    bool hasParts = false;
    out.clear();
    out.reserve(source.values_.size());
    for (const Record::Entry& entry : source.values_) {
        const FieldDef& field = type.field(entry.index);
        if (!type.resolves(entry.index))
            continue;
        if (field.kind == FieldKind::Text) {
            if (std::optional<QString> text = resolveText(field, std::get<QString>(entry.value), context)) {
                out.push_back(Record::Entry{entry.index, std::move(*text)});
                keep = true;
            }
        } else {
            keep = true;
            if (isRawStep(field.kind))
                continue;
            // Filled in below, once the keep test has passed.
            out.push_back(Record::Entry{entry.index, Json()});
            hasParts = true;
        }
    }
    if (keepTest && !keep)
        return false;
    if (!hasParts)
        return true;

    const ResolveContext inner = context.nested();
    for (Record::Entry& entry : out) {
        const FieldDef& field = type.field(entry.index);
        if (field.kind == FieldKind::Record) {
            entry.value = resolveRecord(std::get<RecordBox>(*source.find(entry.index)).get(), inner);
        } else if (field.kind == FieldKind::RecordList) {
            const RecordList& items = std::get<RecordList>(*source.find(entry.index));
            if (!context.entry) {
                // Without an entry a list keeps its items as they are.
                entry.value = items;
                continue;
            }
            RecordList twins;
            twins.reserve(items.size());
            for (const RecordBox& item : items)
                twins.append(resolveItem(item, field.recordType(), inner));
            entry.value = std::move(twins);
        }
    }
    // A nested record without a twin is null.
    std::erase_if(out, [](const Record::Entry& entry) {
        const auto* box = std::get_if<RecordBox>(&entry.value);
        return box && !*box;
    });
    return true;
}

std::unique_ptr<Record> RecordResolver::buildTwin(const Record& source, const ResolveContext& context, bool keepTest)
{
    const RecordType& type = source.recordType();
    std::unique_ptr<Record> twin = type.create();
    twin->resolvedTwin_ = true;
    if (type.options().twinCarriesNothing)
        return keepTest ? nullptr : std::move(twin);
    if (!buildValues(source, context, keepTest, twin->values_))
        return nullptr;
    return twin;
}

RecordBox RecordResolver::resolveRecord(const Record* record, const ResolveContext& context)
{
    if (!record || !context.entry || tooDeep(context))
        return RecordBox();
    return RecordBox(buildTwin(*record, context, true));
}

RecordBox RecordResolver::resolveItem(const RecordBox& item, const RecordType& itemType, const ResolveContext& context)
{
    if (item && !tooDeep(context))
        return RecordBox(buildTwin(*item, context, false));
    std::unique_ptr<Record> empty = (item ? item->recordType() : itemType).create();
    empty->resolvedTwin_ = true;
    return RecordBox(std::move(empty));
}

void RecordResolver::copyCarried(const Record& from, Record& to)
{
    const RecordType& type = from.recordType();
    if (&to.recordType() != &type)
        throw std::logic_error("copyCarried: records of different types");
    to.values_.clear();
    to.resolvedTwin_ = false;
    for (const Record::Entry& entry : from.values_) {
        const FieldDef& field = type.field(entry.index);
        if (type.resolves(entry.index) && !isRawStep(field.kind))
            to.values_.push_back(entry);
    }
}

void RecordResolver::resolveInPlace(Record& twin, const ResolveContext& context)
{
    std::vector<Record::Entry> values;
    if (!twin.recordType().options().twinCarriesNothing && !tooDeep(context))
        buildValues(twin, context, false, values);
    twin.values_ = std::move(values);
    twin.resolvedTwin_ = true;
}

} // namespace models
