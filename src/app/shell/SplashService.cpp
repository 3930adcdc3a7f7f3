#include "shell/SplashService.h"

#include "core/MethodChannel.h"

namespace {
MethodChannelHub* g_channels = nullptr;
} // namespace

void SplashService::setChannels(MethodChannelHub* channels)
{
    g_channels = channels;
}

QCoro::Task<> SplashService::dismiss()
{
    if (g_channels == nullptr) {
        co_return;
    }
    MethodChannel* channel = g_channels->find(MethodChannelHub::kSplash);
    if (channel == nullptr) {
        co_return;
    }
    try {
        const Json fade = true;
        co_await channel->invokeOnHost(QStringLiteral("dismiss"), fade);
    } catch (const MethodChannelError&) {
        // The program has no splash to dismiss (any more).
    }
}
