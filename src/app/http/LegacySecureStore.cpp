#include "http/LegacySecureStore.h"

namespace {
std::shared_ptr<LegacySecureStore>& slot()
{
    static std::shared_ptr<LegacySecureStore> s;
    return s;
}
} // namespace

std::shared_ptr<LegacySecureStore> LegacySecureStore::installed() { return slot(); }
void LegacySecureStore::install(std::shared_ptr<LegacySecureStore> store) { slot() = std::move(store); }
