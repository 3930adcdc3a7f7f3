#include "ui/AvatarService.h"

#include <gtest/gtest.h>

TEST(Avatars, TheViewFollowsTheEntityAndTheDataSource)
{
    AvatarOptions account;
    account.isMakerAccount = true;
    account.isAppOstrel = true;
    account.showBadge = true;
    const AvatarChoice a = AvatarService::getAvatarCircle(account);
    EXPECT_EQ(a.kind, AvatarKind::account);
    EXPECT_FALSE(a.badge);
    EXPECT_EQ(a.options.size, 32);
    EXPECT_EQ(a.options.radius, 20);
    EXPECT_EQ(a.options.fontSize, 12);

    AvatarOptions pam;
    pam.isAppOstrel = true;
    pam.isPamVault = true;
    pam.isSystemVault = true;
    pam.fontSize = 20;
    const AvatarChoice server = AvatarService::getAvatarCircle(pam);
    EXPECT_EQ(server.kind, AvatarKind::server);
    EXPECT_TRUE(server.badge);
    EXPECT_TRUE(server.options.isSystemVault);
    EXPECT_EQ(server.options.fontSize, 12); // the server view takes no font size

    pam.isAppOstrel = false;
    const AvatarChoice cloud = AvatarService::getAvatarCircle(pam);
    EXPECT_EQ(cloud.kind, AvatarKind::cloud);
    EXPECT_FALSE(cloud.options.isSystemVault); // the cloud view has no system vaults
    EXPECT_EQ(cloud.options.fontSize, 20);
}
