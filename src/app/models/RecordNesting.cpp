#include "models/RecordNesting.h"

#include "models/RecordReadError.h"
#include "models/RecordExtras.h"

#include <algorithm>
#include <string>
#include <vector>

namespace models {

namespace {
// The types of the records being read on this thread, outermost first.
thread_local std::vector<const RecordType*> readingStack;
} // namespace

RecordNesting::RecordNesting(const RecordType& type)
{
    const int limit = RecordExtras::maxSameTypeNestingOf(type);
    if (std::count(readingStack.begin(), readingStack.end(), &type) > limit)
        throw RecordReadError(RecordReadError::Kind::Type, std::string(),
                              "nested more than " + std::to_string(limit)
                                  + " levels deep inside records of its own type");
    readingStack.push_back(&type);
}

RecordNesting::~RecordNesting()
{
    readingStack.pop_back();
}

} // namespace models
