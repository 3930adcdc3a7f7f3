#include "ui/Motion.h"

#include "core/PreferenceStore.h"

#include <QByteArray>
#include <QtGlobal>

#include <atomic>

namespace {
// -1: follow the preference and the environment; 0 off; 1 on.
std::atomic<int> g_override{-1};
} // namespace

bool Motion::enabled()
{
    const int forced = g_override.load();
    if (forced >= 0) {
        return forced == 1;
    }
    const QByteArray env = qgetenv("QUENDUVAR_REDUCE_MOTION");
    if (!env.isEmpty() && env != "0") {
        return false;
    }
    return !PreferenceStore::instance().getBool(QStringLiteral("reduceMotion")).value_or(false);
}

void Motion::setEnabled(bool enabled)
{
    g_override = enabled ? 1 : 0;
}

void Motion::reset()
{
    g_override = -1;
}
