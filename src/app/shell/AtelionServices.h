#pragma once

#include "cloud/BusinessEntriesService.h"
#include "cloud/VaultServiceV3.h"
#include "shell/Container.h"
#include "stores/ClipboardService.h"

#include <memory>

// The cloud services group. Each back-end service joins it as a member when its
// layer is built, created with the path prefix it needs.
struct BusinessServices {
    std::shared_ptr<BusinessEntriesService> entries = std::make_shared<BusinessEntriesService>(QStringLiteral("/vaults"));
    std::shared_ptr<VaultServiceV3> vaults = std::make_shared<VaultServiceV3>(QStringLiteral("/vaults"));
};
// The server services group.
struct OstrelServices {};
// The services that do not depend on the back end.
struct SharedServices {
    // The one clear timer of the process: every window's copies restart it.
    std::shared_ptr<ClipboardService> clipboardService = sharedClipboardService();

    static std::shared_ptr<ClipboardService> sharedClipboardService()
    {
        // Lives as long as the process: a clear still pending when a window closes
        // must run, and it must not outlive the event loop's teardown at exit.
        static ClipboardService* const service = new ClipboardService;
        return {service, [](ClipboardService*) {}};
    }
};

// The services bundle of one window: every part of the program reaches the back-end
// services through it. isOstrel says which kind of data source is current.
class AtelionServices {
public:
    BusinessServices business;
    OstrelServices ostrel;
    SharedServices shared;
    bool isOstrel = false;
};

inline const Provider<AtelionServices> atelionServicesProvider{
    QStringLiteral("atelionServicesProvider"), false, [](Ref&) { return std::make_shared<AtelionServices>(); }};
