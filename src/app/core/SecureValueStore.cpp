#include "core/SecureValueStore.h"

#include <stdexcept>

namespace {
SecureValueStore::Factory& factory()
{
    static SecureValueStore::Factory f;
    return f;
}
} // namespace

void SecureValueStore::setFactory(Factory f) { factory() = std::move(f); }

std::unique_ptr<SecureValueStore> SecureValueStore::create()
{
    if (!factory()) {
        throw std::logic_error("Secure storage is not available");
    }
    return factory()();
}
