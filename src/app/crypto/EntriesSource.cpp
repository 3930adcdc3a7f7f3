#include "crypto/EntriesSource.h"

#include <stdexcept>

namespace {
EntriesSource* g_entriesSource = nullptr;
CloudEntriesSource* g_cloudEntriesSource = nullptr;
} // namespace

void EntriesPorts::setEntriesSource(EntriesSource* source) { g_entriesSource = source; }
void EntriesPorts::setCloudEntriesSource(CloudEntriesSource* source) { g_cloudEntriesSource = source; }
EntriesSource* EntriesPorts::entriesSource() { return g_entriesSource; }
CloudEntriesSource* EntriesPorts::cloudEntriesSource() { return g_cloudEntriesSource; }

EntriesSource& EntriesPorts::requireEntriesSource()
{
    if (!g_entriesSource)
        throw std::logic_error("RefHolder not initialized");
    return *g_entriesSource;
}

CloudEntriesSource& EntriesPorts::requireCloudEntriesSource()
{
    if (!g_cloudEntriesSource)
        throw std::logic_error("RefHolder not initialized");
    return *g_cloudEntriesSource;
}
