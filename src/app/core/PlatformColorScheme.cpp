#include "core/PlatformColorScheme.h"

#include <QPointer>

namespace {
QPointer<PlatformColorScheme>& installed()
{
    static QPointer<PlatformColorScheme> reader;
    return reader;
}
} // namespace

PlatformColorScheme::~PlatformColorScheme() = default;

PlatformColorScheme* PlatformColorScheme::instance()
{
    return installed().data();
}

void PlatformColorScheme::install(PlatformColorScheme* reader)
{
    installed() = reader;
}
