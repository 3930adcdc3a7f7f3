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

// Replaces (in `twin`) each carried text of `source` by its resolved form. `source` may
// be `twin` itself. True when the twin is worth keeping: a text came out not null, or
// the source has a nested record or a list to resolve.
bool RecordResolver::substituteTexts(const Record& source, Record& twin, const ResolveContext& context)
{
    bool keep = false;
    const RecordType& type = source.recordType();
    for (quint16 index : type.resolveOrder()) {
        const FieldDef& field = type.field(index);
        const FieldValue* value = source.find(index);
        if (field.kind != FieldKind::Text) {
            keep = keep || value != nullptr;
            continue;
        }
        std::optional<QString> text = value ? resolveText(field, std::get<QString>(*value), context) : std::nullopt;
        if (text) {
            twin.store(index, std::move(*text));
            keep = true;
        } else {
            twin.erase(index);
        }
    }
    return keep;
}

// Replaces (in `twin`) each nested record and list of `source` by its twins. `source`
// may be `twin` itself: each new value is built in full before it is stored.
void RecordResolver::resolveParts(const Record& source, Record& twin, const ResolveContext& context)
{
    const RecordType& type = source.recordType();
    const ResolveContext inner = context.nested();
    for (quint16 index : type.resolveOrder()) {
        const FieldDef& field = type.field(index);
        if (field.kind == FieldKind::Text)
            continue;
        const FieldValue* value = source.find(index);
        if (!value || isRawStep(field.kind)) {
            twin.erase(index);
            continue;
        }
        if (field.kind == FieldKind::Record) {
            RecordBox nested = resolveRecord(std::get<RecordBox>(*value).get(), inner);
            if (nested)
                twin.store(index, std::move(nested));
            else
                twin.erase(index);
        } else if (field.kind == FieldKind::RecordList) {
            const RecordList& items = std::get<RecordList>(*value);
            if (!context.entry) {
                // Without an entry a list keeps its items as they are.
                if (&source != &twin)
                    twin.store(index, items);
                continue;
            }
            RecordList twins;
            twins.reserve(items.size());
            for (const RecordBox& item : items)
                twins.append(resolveItem(item, field.recordType(), inner));
            twin.store(index, std::move(twins));
        }
    }
}

std::unique_ptr<Record> RecordResolver::buildTwin(const Record& source, const ResolveContext& context, bool keepTest)
{
    const RecordType& type = source.recordType();
    std::unique_ptr<Record> twin = type.create();
    twin->resolvedTwin_ = true;
    if (type.options().twinCarriesNothing)
        return keepTest ? nullptr : std::move(twin);
    if (!substituteTexts(source, *twin, context) && keepTest)
        return nullptr;
    resolveParts(source, *twin, context);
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
        if (field.has(FieldFlag::Resolve) && !isRawStep(field.kind))
            to.values_.push_back(entry);
    }
}

void RecordResolver::resolveInPlace(Record& twin, const ResolveContext& context)
{
    if (twin.recordType().options().twinCarriesNothing || tooDeep(context)) {
        twin.values_.clear();
    } else {
        substituteTexts(twin, twin, context);
        resolveParts(twin, twin, context);
    }
    twin.resolvedTwin_ = true;
}

} // namespace models
