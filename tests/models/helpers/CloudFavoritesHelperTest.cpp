#include "models/CloudFavoritesHelper.h"

#include <gtest/gtest.h>

using namespace models;

namespace {

FavoriteFolder folder(const QString& name, const QString& idList = QString(), QStringList payloadIds = {})
{
    FavoriteFolder f;
    f.setName(name);
    f.setIdList(idList);
    RecordList payloads;
    for (const QString& id : payloadIds) {
        FavoriteItemPayload p;
        p.setId(id);
        payloads.append(RecordBox(p));
    }
    f.setPayloads(payloads);
    return f;
}

QStringList names(const FavoriteFolders& folders)
{
    QStringList out;
    for (const FavoriteFolder& f : folders)
        out.append(f.name().value_or(QStringLiteral("<null>")));
    return out;
}

FavoriteItemPayload payload(const QString& id, const QString& name = QStringLiteral("entry"))
{
    FavoriteItemPayload p;
    p.setId(id);
    p.setName(name);
    return p;
}

QStringList payloadIds(const FavoriteFolder& f)
{
    QStringList out;
    for (const RecordBox& box : *f.payloads())
        out.append(box.as<FavoriteItemPayload>()->id().value_or(QString()));
    return out;
}

} // namespace

TEST(CloudFavoritesHelper, AddingToANewPathCreatesItsAncestorsInOrder)
{
    const FavoriteFolders start = {CloudFavoritesHelper::newRootFolder()};
    const FavoriteFolders out = CloudFavoritesHelper::addToFavorites(start, payload("e1"), QStringLiteral("Work\\Servers\\Linux"));
    EXPECT_EQ(names(out), (QStringList{"", "Work", "Work\\Servers", "Work\\Servers\\Linux"}));
    EXPECT_EQ(out[1].idList(), QString());
    EXPECT_EQ(out[3].idList(), QStringLiteral("e1"));
    EXPECT_EQ(payloadIds(out[3]), QStringList{"e1"});
    EXPECT_EQ(names(start), QStringList{""}); // the input is never touched
}

TEST(CloudFavoritesHelper, AddingAgainKeepsOneIdAndMovesTheSnapshotToTheEnd)
{
    const FavoriteFolders start = {folder("", ";;a;;b;", {"a", "b"})};
    const FavoriteFolders out = CloudFavoritesHelper::addToFavorites(start, payload("a", "renamed"), std::nullopt);
    EXPECT_EQ(out[0].idList(), QStringLiteral("a;b"));
    EXPECT_EQ(payloadIds(out[0]), (QStringList{"b", "a"}));
    EXPECT_EQ(out[0].payloads()->last().as<FavoriteItemPayload>()->name(), QStringLiteral("renamed"));
}

TEST(CloudFavoritesHelper, RemovingEntries)
{
    EXPECT_EQ(CloudFavoritesHelper::splitIdList(QStringLiteral(";;a;;b;")), (QStringList{"a", "b"}));
    EXPECT_TRUE(CloudFavoritesHelper::splitIdList(std::nullopt).isEmpty());
    const FavoriteFolders start = {folder("", ";;a;;b;", {"a"}), folder("Other", "c", {"a", "c"}), folder("Kept", "d")};
    const FavoriteFolders out = CloudFavoritesHelper::removeEntries(start, {"a"});
    EXPECT_EQ(out[0].idList(), QStringLiteral("b"));
    EXPECT_TRUE(payloadIds(out[0]).isEmpty());
    // Its ids lacked the entry but a payload held it: rewritten all the same.
    EXPECT_EQ(out[1].idList(), QStringLiteral("c"));
    EXPECT_EQ(payloadIds(out[1]), QStringList{"c"});
    EXPECT_EQ(out[2].idList(), QStringLiteral("d"));
    EXPECT_FALSE(CloudFavoritesHelper::isFavorite(out, QStringLiteral("a")));
    EXPECT_TRUE(CloudFavoritesHelper::isFavorite(out, QStringLiteral("b")));
    EXPECT_FALSE(CloudFavoritesHelper::isFavorite(out, std::nullopt));
    EXPECT_FALSE(CloudFavoritesHelper::isFavorite(std::nullopt, QStringLiteral("b")));
}

TEST(CloudFavoritesHelper, RenamingAndRemovingFolders)
{
    const FavoriteFolders start = {folder(""), folder("A", "x"), folder("A\\B"), folder("AB")};
    EXPECT_EQ(names(CloudFavoritesHelper::renameFolder(start, "C", "A")), (QStringList{"", "C", "C\\B", "AB"}));
    EXPECT_EQ(names(CloudFavoritesHelper::renameFolder(start, "X", "A\\B")), (QStringList{"", "A", "A\\X", "AB"}));
    EXPECT_EQ(CloudFavoritesHelper::renameFolder(start, "C", "A")[1].idList(), QStringLiteral("x"));
    EXPECT_EQ(names(CloudFavoritesHelper::removeFolder(start, "A")), (QStringList{"", "AB"}));
    EXPECT_EQ(names(CloudFavoritesHelper::addFolder(start, "New", QStringLiteral("A"))).last(), QStringLiteral("A\\New"));
    EXPECT_EQ(names(CloudFavoritesHelper::addFolder(start, "work", std::nullopt)).last(), QStringLiteral("work"));
}

TEST(CloudFavoritesHelper, NamesAndPaths)
{
    const FavoriteFolders folders = {folder(""), folder("P\\Folder"), folder("P\\Folder (1)"), folder("Work")};
    EXPECT_EQ(CloudFavoritesHelper::initialFolderName(folders, QStringLiteral("P"), "Folder"), QStringLiteral("Folder (2)"));
    EXPECT_EQ(CloudFavoritesHelper::initialFolderName(folders, std::nullopt, "Folder"), QStringLiteral("Folder"));
    EXPECT_EQ(CloudFavoritesHelper::splitGroup(std::nullopt), QStringList());
    EXPECT_EQ(CloudFavoritesHelper::splitGroup(QString()), QStringList{""});
    EXPECT_EQ(CloudFavoritesHelper::appendGroup(QString(), "n"), QStringLiteral("n"));
    EXPECT_TRUE(CloudFavoritesHelper::isDescendantOfGroup("A\\B", "A"));
    EXPECT_TRUE(CloudFavoritesHelper::isDescendantOfGroup("A", "A"));
    EXPECT_FALSE(CloudFavoritesHelper::isDescendantOfGroup("AB", "A"));

    struct Case {
        const char* name;
        std::optional<QString> error;
    };
    const Case newCases[] = {
        {"", QStringLiteral("GroupNameIsRequired")},
        {"a/b", QStringLiteral("TheNameCannotContainAnyOfTheFollowingCharacters")},
        {"a\\b", QStringLiteral("TheNameCannotContainAnyOfTheFollowingCharacters")},
        {"a\"b", QStringLiteral("TheNameCannotContainAnyOfTheFollowingCharacters")},
        {"Work", QStringLiteral("FavoriteFolderNameAlreadyExists")},
        {"work", std::nullopt}, // names compare case-sensitively
    };
    for (const Case& c : newCases)
        EXPECT_EQ(CloudFavoritesHelper::validateNewFolderName(folders, QString::fromLatin1(c.name), std::nullopt), c.error) << c.name;
    EXPECT_EQ(CloudFavoritesHelper::validateNewFolderName(folders, std::nullopt, std::nullopt), QStringLiteral("GroupNameIsRequired"));
    EXPECT_EQ(CloudFavoritesHelper::validateEditFolderName(folders, QStringLiteral("Folder"), "P\\Folder"), std::nullopt);
    EXPECT_EQ(CloudFavoritesHelper::validateEditFolderName(folders, QStringLiteral("Folder (1)"), "P\\Folder"),
              QStringLiteral("FavoriteFolderNameAlreadyExists"));
}

TEST(CloudFavoritesHelper, UpdatingASnapshot)
{
    const FavoriteFolders start = CloudFavoritesHelper::addToFavorites({folder("")}, payload("a", "old"), std::nullopt);
    EXPECT_FALSE(CloudFavoritesHelper::updatePayload(start, payload("a", "old"))); // equal: nothing to save
    EXPECT_FALSE(CloudFavoritesHelper::updatePayload(start, payload("zz", "old"))); // not a favourite
    const auto updated = CloudFavoritesHelper::updatePayload(start, payload("a", "new"));
    ASSERT_TRUE(updated);
    EXPECT_EQ((*updated)[0].payloads()->first().as<FavoriteItemPayload>()->name(), QStringLiteral("new"));
}

TEST(CloudFavoritesHelper, EnsureRootAppendsOneAtTheEnd)
{
    const FavoriteFolders out = CloudFavoritesHelper::ensureRoot({folder("A")});
    EXPECT_EQ(names(out), (QStringList{"A", ""}));
    EXPECT_EQ(out.last().ids(), TextList());
    EXPECT_EQ(CloudFavoritesHelper::ensureRoot(out).size(), 2);
    QList<std::optional<FavoriteFolder>> withNull = {std::nullopt, folder("B")};
    EXPECT_EQ(names(CloudFavoritesHelper::copy(withNull)), QStringList{"B"});
}

TEST(CloudFavoritesHelper, SnapshotOfAnEntry)
{
    const Json settings = Json::parse(R"({
        "ConnectionType": 26, "Name": "", "WebBrowserUrl": "https://x.example",
        "Credentials": {"CredentialType": "39"},
        "DataEntry": {"ConnectionTypeInfos": [{"DataEntryConnectionType": 2}]},
        "VPN": {"Application": 1}
    })");
    const FavoriteUser user{QStringLiteral("user-1"), QStringLiteral("private-vault")};
    const FavoriteItemPayload own = CloudFavoritesHelper::payloadFromConnection(settings, "e1", QStringLiteral("From metadata"),
                                                                                user, QStringLiteral("private-vault"));
    EXPECT_EQ(own.id(), QStringLiteral("e1"));
    EXPECT_EQ(own.name(), QStringLiteral("From metadata"));
    EXPECT_EQ(own.repository(), QStringLiteral("user-1"));
    EXPECT_EQ(own.isPrivate(), true);
    EXPECT_EQ(own.credentialType(), CredentialResolverConnectionType::Default); // a text there counts as missing
    EXPECT_EQ(own.dataEntryType(), DataEntryConnectionType::CreditCard);
    EXPECT_EQ(own.vpnApplication(), VPNApplication::Cisco);
    EXPECT_EQ(own.groupType(), GroupConnectionType::Folder);
    EXPECT_EQ(own.sessionToolType(), SessionToolConnectionType::CommandLine);
    EXPECT_EQ(own.pamType(), std::nullopt);
    EXPECT_EQ(own.webBrowserUrl(), QStringLiteral("https://x.example"));
    EXPECT_EQ(own.subType(), QString());

    const FavoriteItemPayload shared = CloudFavoritesHelper::payloadFromConnection(settings, "e1", std::nullopt, user,
                                                                                   QStringLiteral("team-vault"));
    EXPECT_EQ(shared.repository(), QStringLiteral("team-vault"));
    EXPECT_EQ(shared.isPrivate(), false);
    EXPECT_EQ(CloudFavoritesHelper::repositoryForVault(std::nullopt, user), std::nullopt);
}
