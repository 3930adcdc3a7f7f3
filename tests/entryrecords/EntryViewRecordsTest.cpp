// The small view records: route arguments, decrypted attachments and pages, list item
// view state, credential groups, security roles, the restricted vault permission and
// the credentials text form.
#include "core/Json.h"
#include "models/CredentialGroupData.h"
#include "models/DecryptedEntry.h"
#include "models/DecryptedHandbookPage.h"
#include "models/EntryArguments.h"
#include "models/EntrySecurityRoleModel.h"
#include "models/PasswordListItemVm.h"
#include "models/Vault.h"
#include "support/ManualTime.h"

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

namespace {

std::shared_ptr<DecryptedEntry> entryWithId(const char* id)
{
    auto entry = std::make_shared<DecryptedEntry>();
    entry->setId(QString::fromLatin1(id));
    entry->setPasswordKey(QStringLiteral("entry-key-secret"));
    return entry;
}

std::shared_ptr<Vault> vaultWithId(const char* id)
{
    auto vault = std::make_shared<Vault>();
    vault->setId(QString::fromLatin1(id));
    return vault;
}

DecryptedAttachment attachmentWithId(const char* id)
{
    DecryptedAttachment attachment;
    attachment.setId(QString::fromLatin1(id));
    attachment.setPasswordKey(QStringLiteral("attachment-key-secret"));
    return attachment;
}

} // namespace

TEST(EntryArguments, MergeTakesEverySetFieldOfTheOther)
{
    EntryArguments a;
    a.entry = entryWithId("e1");
    a.currentVault = vaultWithId("v1");
    a.setEntries(EntryArguments::EntryList{a.entry, entryWithId("e2")});
    a.attachmentArguments = cloud::AttachmentArguments({attachmentWithId("a1")}, true, false);

    EntryArguments b;
    b.currentVault = vaultWithId("v2");
    const EntryArguments merged = a.merge(b);
    EXPECT_EQ(merged.entry, a.entry);
    EXPECT_EQ(merged.currentVault, b.currentVault);
    EXPECT_EQ(merged.entries(), a.entries());
    EXPECT_EQ(merged.attachmentArguments, a.attachmentArguments);
    EXPECT_EQ(EntryArguments().merge(a), a);
    EXPECT_EQ(a.merge(EntryArguments()), a);
}

TEST(EntryArguments, EqualityIsByValueAndOrderAndAgreesWithTheHash)
{
    auto build = [](const QList<const char*>& ids, const char* vault) {
        EntryArguments arguments;
        arguments.entry = entryWithId("e1");
        arguments.currentVault = vaultWithId(vault);
        EntryArguments::EntryList entries;
        for (const char* id : ids)
            entries.append(entryWithId(id));
        arguments.setEntries(entries);
        return arguments;
    };
    const EntryArguments first = build({"e1", "e2"}, "v");
    const EntryArguments same = build({"e1", "e2"}, "v");
    EXPECT_EQ(first, same) << "distinct objects holding equal records";
    EXPECT_EQ(first.hash(), same.hash());
    EXPECT_NE(first, build({"e2", "e1"}, "v")) << "the same entries in another order";
    EXPECT_NE(first, build({"e1"}, "v"));
    EXPECT_NE(first, build({"e1", "e2"}, "w"));
    EntryArguments withoutList = first;
    withoutList.setEntries(std::nullopt);
    EXPECT_NE(first, withoutList);

    // Callbacks compare by identity.
    auto callback = std::make_shared<cloud::AttachmentArguments::CountCallback>([](qint64) {});
    const cloud::AttachmentArguments held({}, true, true, callback);
    EXPECT_EQ(held, cloud::AttachmentArguments({}, true, true, callback));
    EXPECT_EQ(held.hash(), cloud::AttachmentArguments({}, true, true, callback).hash());
    EXPECT_NE(held, cloud::AttachmentArguments(
                        {}, true, true, std::make_shared<cloud::AttachmentArguments::CountCallback>([](qint64) {})));
    EXPECT_NE(held, cloud::AttachmentArguments({attachmentWithId("a")}, true, true, callback));
}

TEST(EntryArguments, TextFormNamesEveryFieldAndNoSecret)
{
    EntryArguments arguments;
    arguments.entry = entryWithId("e1");
    arguments.currentVault = vaultWithId("v1");
    arguments.setEntries(EntryArguments::EntryList{arguments.entry});
    arguments.attachmentArguments = cloud::AttachmentArguments(
        {attachmentWithId("a1")}, true, std::nullopt,
        std::make_shared<cloud::AttachmentArguments::CountCallback>([](qint64) {}));
    const QString text = arguments.toString();
    EXPECT_EQ(text, QStringLiteral("EntryArguments(entry: DecryptedEntry(id: e1), resolvedEntry: null, "
                                   "currentVault: Vault(id: v1), entries: [DecryptedEntry(id: e1)], "
                                   "attachmentArguments: AttachmentArguments(attachments: [DecryptedAttachment(id: a1)], "
                                   "canManageAttachments: true, canViewSensitive: null, "
                                   "onUpdateAttachmentCount: Closure, onAttachmentsChanged: null))"));
    EXPECT_FALSE(text.contains(QStringLiteral("secret")));
    EXPECT_EQ(EntryArguments().toString(),
              QStringLiteral("EntryArguments(entry: null, resolvedEntry: null, currentVault: null, entries: null, "
                             "attachmentArguments: null)"));
}

TEST(DecryptedRecords, BuiltOnlyFromANonEmptyDecryptedObject)
{
    Attachment stored = Attachment::fromJson(Json::parse(
        R"({"id": "a1", "data": "cipher", "isTrusted": true, "metadata": {"name": "f.txt", "passwordKey": "k"}})"));
    HandbookPage page = HandbookPage::fromJson(
        Json::parse(R"({"id": "p1", "data": "cipher", "isTrusted": true, "name": "Notes", "version": 3})"));
    for (const char* content : {"{}", "[]", "null", "\"text\"", "[{\"Name\": \"x\"}]"}) {
        EXPECT_FALSE(DecryptedAttachment::fromDecrypted(stored, Json::parse(content)).has_value()) << content;
        EXPECT_FALSE(DecryptedHandbookPage::fromDecrypted(page, Json::parse(content)).has_value()) << content;
    }

    const auto attachment =
        DecryptedAttachment::fromDecrypted(stored, Json::parse(R"({"Filename": "f.txt", "Size": 12})"));
    ASSERT_TRUE(attachment.has_value());
    EXPECT_EQ(attachment->item()->filename(), QStringLiteral("f.txt"));
    EXPECT_EQ(attachment->toJson(), stored.toJson()) << "the decrypted item never travels";

    const auto decrypted = DecryptedHandbookPage::fromDecrypted(page, Json::parse(R"({"Name": "Notes", "Data": "# x"})"));
    ASSERT_TRUE(decrypted.has_value());
    EXPECT_EQ(decrypted->page()->data(), QStringLiteral("# x"));
    EXPECT_EQ(decrypted->id(), QStringLiteral("p1"));
    EXPECT_EQ(decrypted->version(), 3);
    EXPECT_EQ(decrypted->data(), QStringLiteral("cipher"));
    EXPECT_FALSE(decrypted->isTrusted().has_value()) << "the trusted flag is not carried over";
    EXPECT_EQ(decrypted->toJson().dump(),
              R"({"audit":null,"data":"cipher","id":"p1","isTrusted":null,"name":"Notes","version":3})");
}

TEST(PasswordListItemVm, DesktopListsKeepTheCopiedMarkForOneSecond)
{
    ManualTime time;
    cloud::PasswordListItemVm cloudItem(PasswordListItem(), QStringLiteral("safe"));
    server::PasswordListItemVm serverItem(PasswordListItem(), QStringLiteral("safe"));
    EXPECT_FALSE(cloudItem.isVisible);
    EXPECT_FALSE(cloudItem.isResolved);
    EXPECT_FALSE(cloudItem.isCopied());
    int cleared = 0;
    cloudItem.markCopied([&] { ++cleared; });
    serverItem.markCopied();
    EXPECT_TRUE(cloudItem.isCopied());
    time.timers.advanceMs(600);
    cloudItem.markCopied([&] { ++cleared; }); // a second copy starts the second again
    time.timers.advanceMs(999);
    EXPECT_TRUE(cloudItem.isCopied());
    EXPECT_FALSE(serverItem.isCopied());
    EXPECT_EQ(cleared, 0);
    time.timers.advanceMs(1);
    EXPECT_FALSE(cloudItem.isCopied());
    EXPECT_EQ(cleared, 1);

    {
        server::PasswordListItemVm gone;
        gone.markCopied([&] { ++cleared; });
    }
    time.timers.advanceMs(1000);
    EXPECT_EQ(cleared, 1) << "a record that is gone clears nothing";
    EXPECT_EQ(time.timers.pendingCount(), 0);
}

TEST(PasswordListItemVm, HighlightFollowsThePreferenceAndTheValueLength)
{
    const HighlightContext context{Qt::blue, Qt::black};
    struct Case {
        QString value;
        std::optional<qint64> preference;
        std::optional<double> fontSize; // none: no highlight
    };
    const Case cases[] = {
        {QStringLiteral("a1!"), std::nullopt, std::nullopt},
        {QStringLiteral("a1!"), 0, std::nullopt},
        {QStringLiteral("a1!"), 1, 14},
        {QString(32, u'x'), 2, 14},
        {QString(33, u'x'), 1, 12},
        // 32 characters of which each takes two UTF-16 units.
        {QString::fromUcs4(std::u32string(32, U'\U0001F600').c_str(), 32), 1, 14},
    };
    for (const Case& c : cases) {
        const auto runs = PasswordListHighlight::build(c.value, c.preference, context);
        ASSERT_EQ(runs.has_value(), c.fontSize.has_value()) << c.value.toStdString();
        if (runs) {
            ASSERT_FALSE(runs->isEmpty());
            EXPECT_EQ(runs->first().style.fontSize, *c.fontSize) << c.value.size();
        }
    }
}

TEST(CredentialGroupData, EmptyOnlyWithoutRows)
{
    EXPECT_TRUE(CredentialGroupData().isEmpty());
    const CredentialGroupData group({CredentialGroupPasswordTile{.value = QStringLiteral("safe")},
                                     CredentialGroupStringTile{.label = QStringLiteral("lblHost"),
                                                               .action = CredentialGroupBrokenLinkAction{}}});
    EXPECT_FALSE(group.isEmpty());
    EXPECT_EQ(std::get<CredentialGroupPasswordTile>(group.tiles().first()).label, QStringLiteral("lblPassword"));
}

TEST(EntrySecurityRoleModel, CustomRoleHasNoIdAndOnlyViewing)
{
    Group group = Group::fromJson(Json::parse(R"({"id": "g", "name": "Admins"})"));
    User user = User::fromJson(Json::parse(R"({"id": "u", "name": "Ann"})"));
    const EntrySecurityRoleModel model = EntrySecurityRoleModel::custom({group, user}, {user});
    EXPECT_FALSE(model.role.id().has_value());
    EXPECT_EQ(model.role.name(), QStringLiteral("lblPermissionRoleCustoms"));
    const EntryPermission* permission = model.role.permission();
    ASSERT_NE(permission, nullptr);
    EXPECT_EQ(permission->viewEntries(), true);
    int granted = 0;
    for (int index = 0; index < EntryPermission::kFlagCount; ++index)
        granted += permission->flagAt(index);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(EntrySecurityRoleModel::memberId(model.available.first()), QStringLiteral("g"));
    EXPECT_EQ(EntrySecurityRoleModel::memberName(model.assigned.first()), QStringLiteral("Ann"));
}
