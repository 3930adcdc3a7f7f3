#include "ui/AvatarService.h"

#include "shell/AtelionServices.h"
#include "shell/RefHolder.h"

#include <stdexcept>

AvatarChoice AvatarService::getAvatarCircle(const AvatarOptions& options)
{
    bool isOstrel = false;
    if (options.isAppOstrel) {
        isOstrel = *options.isAppOstrel;
    } else {
        if (!RefHolder::isSet()) {
            throw std::logic_error("RefHolder not initialized");
        }
        isOstrel = RefHolder::ref().read(atelionServicesProvider).isOstrel;
    }
    AvatarChoice choice{AvatarKind::cloud, {}, false};
    AvatarOptions& out = choice.options;
    out.avatarEntity = options.avatarEntity;
    out.isMakerAccount = options.isMakerAccount;
    if (options.isMakerAccount) {
        choice.kind = AvatarKind::account;
        out.size = options.size;
        out.radius = options.radius;
        out.fontSize = options.fontSize;
        return choice;
    }
    choice.badge = options.showBadge || options.isPamVault;
    out.avatarCircleValue = options.avatarCircleValue;
    out.enabled = options.enabled;
    out.isGravatar = options.isGravatar;
    out.isPamVault = options.isPamVault;
    out.radius = options.radius;
    out.size = options.size;
    out.isUserVault = options.isUserVault;
    out.showBadge = choice.badge;
    out.showTooltip = options.showTooltip;
    out.isAppOstrel = isOstrel;
    if (isOstrel) {
        choice.kind = AvatarKind::server;
        out.isSystemVault = options.isSystemVault; // the server view has no font size
    } else {
        choice.kind = AvatarKind::cloud;
        out.fontSize = options.fontSize; // the cloud view has no system vaults
    }
    return choice;
}
