#include "shell/RefHolder.h"

#include <QPointer>

namespace {
QPointer<ProviderContainer> g_ref;
}

ProviderContainer& RefHolder::ref()
{
    if (g_ref.isNull()) {
        throw std::logic_error("RefHolder not initialized");
    }
    return *g_ref;
}

bool RefHolder::isSet()
{
    return !g_ref.isNull();
}

void RefHolder::setRef(ProviderContainer* container)
{
    g_ref = container;
}
