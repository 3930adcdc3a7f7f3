#include "PlatformServices.h"

#include "BringToFront.h"
#include "SecondaryWindows.h"

#include "core/SecureValueStore.h"
#include "services/LocalAuthentication.h"
#include "services/linux/ArgumentHandOver.h"
#include "services/linux/DesktopUrlLauncher.h"
#include "services/linux/NetworkConnectivity.h"
#include "services/linux/QtScreenService.h"
#include "services/linux/QtWindowManager.h"

WindowHostServices PlatformServices::forWindow(QWidget* window)
{
    WindowHostServices services;
    services.hostWindow = window;
    services.windowManager = std::make_shared<QtWindowManager>(window, [](QWidget* w) { BringToFront(w); });
    services.secureStorage = SecureValueStore::create();
    services.localAuthentication = std::make_shared<UnavailableLocalAuthentication>();
    return services;
}

HostContext PlatformServices::forMainWindow(QWidget* window, MethodChannelHub* channels,
                                            std::shared_ptr<ArgumentHandOver> handOver)
{
    HostContext host;
    static_cast<WindowHostServices&>(host) = forWindow(window);
    host.channels = channels;
    host.handOver = std::move(handOver);
    host.screens = std::make_shared<QtScreenService>();
    host.connectivity = std::make_shared<NetworkConnectivity>();
    host.urlLauncher = std::make_shared<DesktopUrlLauncher>();
    host.multiWindow = std::make_shared<SecondaryWindows>();
    return host;
}
