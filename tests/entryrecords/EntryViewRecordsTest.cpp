// The small view records: the restricted vault permission and the credentials text form.
#include "core/Json.h"
#include "models/EntryViewRecords.h"

#include <gtest/gtest.h>

using namespace models;

TEST(EntryViewRecords, RestrictedVaultPermissionIsExactlyViewVault)
{
    Json restricted = PermissionModel::restrictedVaultPermissions();
    ASSERT_EQ(restricted.size(), 26u);
    restricted["roleId"] = "role";
    Json given = restricted;
    EXPECT_TRUE(PermissionModel::isRestricted(given));
    EXPECT_FALSE(given.contains("roleId")); // the given map changes

    Json history = PermissionModel::restrictedVaultPermissions();
    history["viewPasswordHistory"] = true;
    EXPECT_FALSE(PermissionModel::isRestricted(history));
    Json missing = PermissionModel::restrictedVaultPermissions();
    missing.erase("exportEntries");
    EXPECT_FALSE(PermissionModel::isRestricted(missing));
}

TEST(EntryViewRecords, CredentialTextFormMasksSecrets)
{
    CredentialData data;
    data.username = QStringLiteral("alice");
    data.password = QStringLiteral("pw-secret");
    data.privateKey = QStringLiteral("key-secret");
    data.passphrase = QStringLiteral("phrase-secret");
    data.safePassword = QStringLiteral("safe-secret");
    const QString text = data.toString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("CredentialData(username: alice,")));
    for (const char* secret : {"pw-secret", "key-secret", "phrase-secret", "safe-secret"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(secret))) << secret;
    EXPECT_EQ(SshFingerprintException(QStringLiteral("Unsupported key type: x")).toString(),
              QStringLiteral("SshFingerprintException: Unsupported key type: x"));
}
