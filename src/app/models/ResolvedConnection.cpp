#include "models/ResolvedConnection.h"

#include "models/RecordResolver.h"

namespace models {

ResolvedConnection::ResolvedConnection(const Connection* record, const ResolvingEntry* entry)
{
    context_.entry = entry;
    if (!record)
        return;
    context_.allowPasswordVariable = record->allowPasswordVariable().value_or(false);
    RecordResolver::copyCarried(*record, *this);
}

void ResolvedConnection::init()
{
    if (isResolvedTwin())
        return;
    RecordResolver::resolveInPlace(*this, context_);
    context_.entry = nullptr;
}

} // namespace models
