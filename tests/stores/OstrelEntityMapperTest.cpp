#include "StoreTestHome.h"

#include "crypto/CryptoUtils.h"
#include "models/AtelionClipboardSettings.h"
#include "models/connection/RootConnection.h"
#include "models/ostrel/ConnectionStateInformationDetail.h"
#include "models/ostrel/PasswordConfiguration.h"
#include "models/ostrel/SummaryModel.h"
#include "models/ostrel/UserAccountEntity.h"
#include "models/ostrel/UserInfoTemplate.h"
#include "models/ostrel/UserProfileEntity.h"
#include "models/ostrel/UserSecurityEntity.h"
#include "stores/ObjectBoxEntities.h"
#include "stores/ObjectBoxModel.h"
#include "stores/OstrelAccountMapper.h"
#include "stores/OstrelEntityMapper.h"
#include "stores/OstrelTreeMapper.h"
#include "stores/ProtectedValueCodec.h"

#include <QFile>
#include <QDirIterator>

#include <gtest/gtest.h>

using namespace models;
using objectdb::Object;
using objectdb::Store;

namespace {

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

QString newKey()
{
    return QString::fromLatin1(runTask(CryptoUtils::generateKey(32)).toBase64());
}

ProtectedValueCodec::KeyProvider keyOf(std::optional<QString> key)
{
    return [key]() -> QCoro::Task<std::optional<QString>> { co_return key; };
}

// Every byte of the store's folder (the database and its journal), to look for clear text.
QByteArray rawFiles(const QString& directory)
{
    QByteArray all;
    QDirIterator it(directory, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            all += f.readAll();
    }
    return all;
}

struct MapperStore : ::testing::Test {
    StoreTestHome home;
    std::shared_ptr<ProtectedValueCodec> codec = std::make_shared<ProtectedValueCodec>(keyOf(newKey()));
    std::shared_ptr<Store> store;

    void SetUp() override
    {
        ASSERT_TRUE(runTask(codec->ensureKeyLoaded()));
        store = open();
    }
    QString directory() const { return home.path() + QStringLiteral("/server"); }
    std::shared_ptr<Store> open()
    {
        auto s = runTask(openStore(directory()));
        s->setValueCodec(codec);
        return s;
    }
    // Closes and opens the store again, so that what follows reads the file.
    void reopen()
    {
        store->close();
        store = open();
    }
    qint64 put(cloudmap::Graph graph) { return cloudmap::put(*store, graph); }
    Object first(int entityId)
    {
        const QList<Object> all = store->getAll(entityId);
        EXPECT_EQ(all.size(), 1) << "entity " << entityId;
        return all.isEmpty() ? Object() : all.first();
    }
};

PartialConnectionModel node(const char* id, ConnectionType type = ConnectionType::Credential)
{
    auto n = newRecord<PartialConnectionModel>();
    n.setId(text(id));
    n.setName(text("node ") + text(id));
    n.setRepositoryId(text("vault-1"));
    n.setConnectionType(type);
    return n;
}

PartialConnectionModelCollection tree()
{
    auto root = newRecord<PartialConnectionModelCollection>();
    root.setId(text("root-1"));
    root.setRepositoryId(text("vault-1"));
    root.setName(text("[Root]"));
    root.setCheckOutMode(CheckOutMode::Manual);
    root.setSealState(SealState::Unsealed);
    root.setDisplayMode(ConnectionDisplayMode::Undocked);
    root.setConnectionType(ConnectionType::AzureStorage);
    return root;
}

} // namespace

// Enumerations are stored by their position in declaration order, never by their code.
TEST_F(MapperStore, EnumerationsAreStoredByPosition)
{
    using C = OBPartialConnectionModelCollection_;
    put(OstrelEntityMapper::from(store->model(), tree()));
    reopen();
    const Object row = first(C::kEntityId);
    const struct {
        objectdb::Property property;
        qint64 stored;
    } cases[] = {
        {C::checkOutMode, 3},
        {C::sealState, 2},
        {C::displayMode, 4},
        {C::connectionType, 38},
    };
    for (const auto& c : cases)
        EXPECT_EQ(row.optionalInteger(c.property.propertyId), c.stored) << c.property.propertyId;
    EXPECT_FALSE(row.optionalInteger(C::tagConfigurationMode.propertyId)) << "no root, no mode";

    Object stored = row;
    const auto back = OstrelTreeMapper::collectionFromOB(stored);
    EXPECT_EQ(back.checkOutMode(), CheckOutMode::Manual);
    EXPECT_EQ(back.connectionType(), ConnectionType::AzureStorage);
    EXPECT_EQ(back.displayMode(), ConnectionDisplayMode::Undocked);
}

TEST_F(MapperStore, StructuredPartsAreStoredAsJsonText)
{
    using C = OBPartialConnectionModelCollection_;
    using N = OBPartialConnectionModel_;
    auto root = tree();
    RootConnection settings;
    settings.setTagConfigurationMode(TagConfigurationMode::CustomInherited);
    root.setRoot(settings);
    auto child = node("n-1");
    child.setFieldJson("data", Json::parse(R"({"host":"db-1","port":5432})"));
    root.setPartialConnections(RecordList{RecordBox(child)});
    put(OstrelEntityMapper::from(store->model(), root));
    reopen();

    const Object r = first(C::kEntityId);
    EXPECT_EQ(r.optionalString(C::dataJson.propertyId), text("{}"));
    EXPECT_EQ(r.optionalInteger(C::tagConfigurationMode.propertyId), 2);
    EXPECT_FALSE(r.optionalString(C::permissionsJson.propertyId)) << "no rights, nothing stored";
    const Object n = first(N::kEntityId);
    EXPECT_EQ(n.optionalString(N::data.propertyId), text(R"({"host":"db-1","port":5432})"));
    EXPECT_EQ(n.optionalString(N::connectionId.propertyId), text("n-1"));
    EXPECT_EQ(n.optionalString(N::idString.propertyId), text("n-1"));
}

// A three-level tree comes back whole: children below their parents, state details and
// the summary where they were given.
TEST_F(MapperStore, TheTreeComesBackWithChildrenStatesAndSummary)
{
    auto grandchild = node("n-3");
    auto detail = newRecord<ConnectionStateInformationDetail>();
    detail.setState(ConnectionStateType::Running);
    detail.setMachineName(text("ws-7"));
    grandchild.setConnectionStateInformationDetail(RecordList{RecordBox(detail)});
    auto child = node("n-2", ConnectionType::Group);
    child.setPartialConnections(RecordList{RecordBox(grandchild)});
    auto top = node("n-1", ConnectionType::Group);
    top.setPartialConnections(RecordList{RecordBox(child)});
    auto root = tree();
    root.setPartialConnections(RecordList{RecordBox(top)});
    SummaryModel summary;
    summary.setCredentialCount(4);
    root.setSummaryModel(summary);
    put(OstrelEntityMapper::from(store->model(), root));
    reopen();

    EXPECT_EQ(store->count(OBPartialConnectionModel_::kEntityId), 3);
    EXPECT_EQ(store->count(OBPartialConnectionMetaInformationData_::kEntityId), 3) << "one per node";
    const Object stateRow = first(OBConnectionStateInformationDetail_::kEntityId);
    EXPECT_EQ(stateRow.optionalInteger(OBConnectionStateInformationDetail_::state.propertyId), 2);
    EXPECT_EQ(stateRow.optionalString(OBConnectionStateInformationDetail_::comment.propertyId), text(""));
    EXPECT_FALSE(stateRow.optionalString(OBConnectionStateInformationDetail_::userID.propertyId));

    Object stored = first(OBPartialConnectionModelCollection_::kEntityId);
    const auto back = OstrelTreeMapper::collectionFromOB(stored);
    ASSERT_EQ(back.partialConnections()->size(), 1);
    const auto& n1 = static_cast<const PartialConnectionModel&>(*back.partialConnections()->at(0));
    ASSERT_EQ(n1.partialConnections()->size(), 1);
    const auto& n2 = static_cast<const PartialConnectionModel&>(*n1.partialConnections()->at(0));
    EXPECT_EQ(n2.parentId(), text("n-1"));
    ASSERT_EQ(n2.partialConnections()->size(), 1);
    const auto& n3 = static_cast<const PartialConnectionModel&>(*n2.partialConnections()->at(0));
    EXPECT_EQ(n3.id(), text("n-3"));
    ASSERT_EQ(n3.connectionStateInformationDetail()->size(), 1);
    EXPECT_EQ(back.summaryModel()->credentialCount(), 4);
}

TEST_F(MapperStore, ACustomSecurityFromNothingHoldsTheServerDefaults)
{
    using S = OBCustomSecurity_;
    put(OstrelEntityMapper::from(store->model(), static_cast<const CustomSecurity*>(nullptr)));
    const Object row = first(S::kEntityId);
    EXPECT_EQ(row.boolean(S::allowPersonalConnection), false);
    EXPECT_EQ(row.string(S::azureADFederation), text(""));
    EXPECT_EQ(row.boolean(S::containedDatabaseUser), false);
    EXPECT_EQ(row.integer(S::offlineMode), 3);
    EXPECT_EQ(row.integer(S::selectedDayOfWeek), 0);
    EXPECT_EQ(row.integer(S::timeBasedUsageDays), 1);
    EXPECT_EQ(row.integer(S::timeBasedUsageHours), 1);
    EXPECT_EQ(row.string(S::timeBasedUsageEndTime), text(""));
    EXPECT_EQ(row.string(S::timeBasedUsageStartTime), text(""));
    EXPECT_EQ(row.boolean(S::disableSqlUserManagement), false);
    EXPECT_EQ(row.integer(S::atelionOfflineMode), 3);
    EXPECT_EQ(row.boolean(S::isEmpty), false);
    EXPECT_EQ(row.boolean(S::allowDragAndDrop), true);

    CustomSecurity given;
    given.setAllowDragAndDrop(false);
    given.setAtelionOfflineMode(0);
    put(OstrelEntityMapper::from(store->model(), &given));
    const auto rows = store->query(S::kEntityId, S::atelionOfflineMode.equals(qint64(0))).find();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_FALSE(rows.first().boolean(S::allowDragAndDrop));
}

TEST_F(MapperStore, DataSourceSettingsStoreTheirSubstitutesAndComeBack)
{
    using S = OBDataSourceSettings_;
    struct Case {
        const char* name;
        std::function<void(DataSourceSettings&)> fill;
        std::function<void(const Object&, const DataSourceSettings&)> check;
    };
    const Case cases[] = {
        {"nulls take their substitutes",
         [](DataSourceSettings&) {},
         [](const Object& row, const DataSourceSettings& back) {
             EXPECT_EQ(row.optionalInteger(S::webBrowserExtensionMode.propertyId), 0);
             EXPECT_EQ(row.optionalString(S::forceDefaultStatus.propertyId), text(""));
             EXPECT_EQ(row.optionalBoolean(S::forceClearClipboard.propertyId), false);
             EXPECT_EQ(row.optionalInteger(S::forceClearClipboardDelay.propertyId), 30);
             EXPECT_FALSE(row.optionalString(S::passwordConfigurationTemplatesJson.propertyId));
             EXPECT_FALSE(row.optionalInteger(S::forbiddenPasswordUsage.propertyId));
             EXPECT_FALSE(back.defaultPasswordTemplate());
             EXPECT_FALSE(back.passwordConfigurationTemplates());
             EXPECT_TRUE(back.userTemplatesArray() && back.userTemplatesArray()->isEmpty());
         }},
        {"given values are kept",
         [](DataSourceSettings& s) {
             s.setDbid(text("db-9"));
             s.setOfflineModeExpiration(12);
             AtelionClipboardSettings clip;
             clip.setForceClearClipboardDelay(5);
             s.setAtelionClipboardSettings(clip);
             s.setPasswordComplexityUsage(PasswordComplexityUsage::EnabledWarning);
             UserInfoTemplate a, b;
             a.setUsageProfile(1);
             b.setUsageProfile(2);
             s.setUserTemplatesArray(RecordList{RecordBox(a), RecordBox(b)});
             PasswordConfiguration c;
             c.setCustomCharacters(text("#!"));
             s.setPasswordConfigurationTemplates(RecordList{RecordBox(c)});
         },
         [](const Object& row, const DataSourceSettings& back) {
             EXPECT_EQ(row.optionalBoolean(S::forceClearClipboard.propertyId), false) << "flag null, delay given";
             EXPECT_EQ(row.optionalInteger(S::forceClearClipboardDelay.propertyId), 5);
             EXPECT_EQ(row.optionalInteger(S::passwordComplexityUsage.propertyId), 3);
             EXPECT_EQ(back.dbid(), text("db-9"));
             EXPECT_EQ(back.offlineModeExpiration(), 12);
             EXPECT_EQ(back.passwordComplexityUsage(), PasswordComplexityUsage::EnabledWarning);
             ASSERT_EQ(back.userTemplatesArray()->size(), 2);
             EXPECT_EQ(static_cast<const UserInfoTemplate&>(*back.userTemplatesArray()->at(1)).usageProfile(), 2);
             ASSERT_TRUE(back.passwordConfigurationTemplates());
             ASSERT_EQ(back.passwordConfigurationTemplates()->size(), 1);
         }},
        {"an empty template list stores nothing",
         [](DataSourceSettings& s) { s.setPasswordConfigurationTemplates(RecordList{}); },
         [](const Object& row, const DataSourceSettings& back) {
             EXPECT_FALSE(row.optionalString(S::passwordConfigurationTemplatesJson.propertyId));
             EXPECT_FALSE(back.passwordConfigurationTemplates());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->removeAll(S::kEntityId);
        auto settings = newRecord<DataSourceSettings>();
        c.fill(settings);
        put(OstrelEntityMapper::from(store->model(), settings));
        reopen();
        Object row = first(S::kEntityId);
        c.check(row, OstrelAccountMapper::dataSourceSettingsFromOB(row));
    }
}

// The user keeps its roles and display; its parts are linked and its id is its key.
TEST_F(MapperStore, AUserIsStoredWithItsPartsAndRoles)
{
    UserEntity user;
    user.setId(text("u-1"));
    user.setRoles(TextList{text("admin")});
    user.setRoleGroups(TextList{text("ops")});
    user.setDisplay(text("Ann Lee"));
    UserAccountEntity account;
    account.setId(text("acc-1"));
    account.setEmail(text("ann@example.test"));
    user.setUserAccount(account);
    UserProfileEntity profile;
    profile.setFirstName(text("Ann"));
    profile.setSharedSettingList(RecordList{RecordBox(SharedSetting())});
    user.setUserProfile(profile);
    UserSecurityEntity security;
    security.setName(text("ann"));
    user.setUserSecurity(security);
    put(OstrelEntityMapper::from(store->model(), user));
    reopen();

    Object row = first(OBUserEntity_::kEntityId);
    EXPECT_EQ(row.string(OBUserEntity_::userId), text("u-1"));
    const UserEntity back = OstrelAccountMapper::userFromOB(row);
    EXPECT_EQ(back.roles(), (TextList{text("admin")}));
    EXPECT_EQ(back.display(), text("Ann Lee"));
    EXPECT_EQ(back.userAccount()->email(), text("ann@example.test"));
    EXPECT_EQ(back.userProfile()->firstName(), text("Ann"));
    EXPECT_EQ(back.userProfile()->sharedSettingList()->size(), 1);
    ASSERT_TRUE(back.userSecurity()->customSecurityEntity()) << "defaults stored when none was sent";
    EXPECT_EQ(back.userSecurity()->customSecurityEntity()->atelionOfflineMode(), 3);

    UserEntity noSecurity;
    noSecurity.setId(text("u-2"));
    noSecurity.setFieldValue("userSecurity", std::nullopt);
    EXPECT_THROW(OstrelEntityMapper::from(store->model(), noSecurity), std::invalid_argument);
}

TEST_F(MapperStore, AccountInformationKeepsItsOwnIdApart)
{
    using I = OBOstrelAccountInfoEntity_;
    OstrelAccountInfoEntity info;
    info.setId(text("info-1"));
    info.setUserId(text("u-1"));
    info.setFirstName(text("Ann"));
    put(OstrelEntityMapper::from(store->model(), info));
    const Object row = first(I::kEntityId);
    EXPECT_EQ(row.string(I::accountInfoId), text("info-1"));
    EXPECT_EQ(row.string(I::userId), text("u-1"));
    EXPECT_EQ(row.optionalString(I::lastName.propertyId), text("")) << "null texts are stored empty";
    EXPECT_EQ(row.optionalBoolean(I::isAdmin.propertyId), false);
    EXPECT_EQ(OstrelAccountMapper::accountInfoFromOB(row).id(), text("info-1"));
}

// ---------------------------------------------------------------- protected values

TEST(ProtectedValues, EveryServerSecretIsFlagged)
{
    QStringList names;
    for (const objectdb::Property& p : ostrelmap::protectedProperties()) {
        const objectdb::EntityDef* e = ObjectBoxModel::entities()->entity(p.entityId);
        for (const objectdb::PropertyDef& d : e->properties)
            if (d.id == p.propertyId)
                names << e->name + QLatin1Char('.') + d.name;
    }
    names.sort();
    names.removeDuplicates();
    QStringList expected;
    for (const char* tree : {"OBPartialConnectionModel", "OBPartialConnectionModelCollection"}) {
        expected << text(tree) + text(".password");
        for (int i = 1; i <= 5; ++i)
            expected << text(tree) + QStringLiteral(".customField%1ValueSensitive").arg(i);
    }
    expected << text("OBUserAccountEntity.password") << text("OBUserAccountEntity.securityKey")
             << text("OBUserSecurityEntity.securityKey");
    expected.sort();
    EXPECT_EQ(names, expected);
}

// Secrets never reach the file in clear, and every holder reads them plain.
TEST_F(MapperStore, SecretsAreEncryptedInTheFileAndReadPlain)
{
    auto root = tree();
    root.setPassword(text("tree-secret-1"));
    auto child = node("n-1");
    child.setPassword(text("node-secret-2"));
    child.setCustomField3ValueSensitive(text("pin-secret-3"));
    root.setPartialConnections(RecordList{RecordBox(child)});
    put(OstrelEntityMapper::from(store->model(), root));

    UserEntity user;
    user.setId(text("u-1"));
    UserAccountEntity account;
    account.setPassword(text("account-secret-4"));
    account.setSecurityKey(text("account-key-5"));
    user.setUserAccount(account);
    UserSecurityEntity security;
    security.setSecurityKey(text("security-key-6"));
    user.setUserSecurity(security);
    put(OstrelEntityMapper::from(store->model(), user));
    store->close();

    const QByteArray raw = rawFiles(directory());
    ASSERT_FALSE(raw.isEmpty());
    for (const char* secret : {"tree-secret-1", "node-secret-2", "pin-secret-3", "account-secret-4",
                               "account-key-5", "security-key-6"})
        EXPECT_FALSE(raw.contains(secret)) << secret;

    store = open();
    Object collection = first(OBPartialConnectionModelCollection_::kEntityId);
    const auto treeBack = OstrelTreeMapper::collectionFromOB(collection);
    EXPECT_EQ(treeBack.password(), text("tree-secret-1"));
    const auto& childBack = static_cast<const PartialConnectionModel&>(*treeBack.partialConnections()->at(0));
    EXPECT_EQ(childBack.password(), text("node-secret-2"));
    EXPECT_EQ(childBack.customField3ValueSensitive(), text("pin-secret-3"));
    EXPECT_EQ(childBack.customField1ValueSensitive().value_or(QString()), QString()) << "empty passes unchanged";
    Object userRow = first(OBUserEntity_::kEntityId);
    const UserEntity userBack = OstrelAccountMapper::userFromOB(userRow);
    EXPECT_EQ(userBack.userAccount()->securityKey(), text("account-key-5"));
    EXPECT_EQ(userBack.userSecurity()->securityKey(), text("security-key-6"));
    const Object accountRow = first(OBUserAccountEntity_::kEntityId);
    EXPECT_EQ(accountRow.string(OBUserAccountEntity_::password), text("account-secret-4"));
}

// Without the key nothing of a graph that holds a secret is written; a graph without one
// is, and empty texts pass as they are.
TEST_F(MapperStore, WithoutTheKeyGraphsHoldingSecretsAreNotWritten)
{
    codec->setProvider(keyOf(std::nullopt));
    EXPECT_FALSE(runTask(codec->ensureKeyLoaded()));

    auto root = tree();
    auto child = node("n-1");
    child.setPassword(text("node-secret"));
    root.setPartialConnections(RecordList{RecordBox(child)});
    EXPECT_THROW(put(OstrelEntityMapper::from(store->model(), root)), MissingLocalKeyError);

    UserEntity user;
    UserSecurityEntity security;
    security.setSecurityKey(text("k"));
    user.setUserSecurity(security);
    EXPECT_THROW(put(OstrelEntityMapper::from(store->model(), user)), MissingLocalKeyError);

    for (int box : {OBPartialConnectionModelCollection_::kEntityId, OBPartialConnectionModel_::kEntityId,
                    OBPartialConnectionMetaInformationData_::kEntityId, OBUserEntity_::kEntityId,
                    OBUserAccountEntity_::kEntityId, OBUserProfileEntity_::kEntityId,
                    OBUserSecurityEntity_::kEntityId, OBCustomSecurity_::kEntityId})
        EXPECT_EQ(store->count(box), 0) << "entity " << box;

    auto plain = tree();
    plain.setPassword(text(""));
    put(OstrelEntityMapper::from(store->model(), plain));
    EXPECT_EQ(first(OBPartialConnectionModelCollection_::kEntityId).optionalString(
                  OBPartialConnectionModelCollection_::password.propertyId),
              text(""));
}

TEST_F(MapperStore, AValueThatCannotBeDecryptedReadsEmptyAndIsLogged)
{
    auto root = tree();
    root.setPassword(text("tree-secret"));
    put(OstrelEntityMapper::from(store->model(), root));
    store->close();
    codec->setProvider(keyOf(newKey()));
    ASSERT_TRUE(runTask(codec->ensureKeyLoaded()));
    store = open();
    const Object row = first(OBPartialConnectionModelCollection_::kEntityId);
    EXPECT_EQ(row.optionalString(OBPartialConnectionModelCollection_::password.propertyId), text(""));
    EXPECT_EQ(row.string(OBPartialConnectionModelCollection_::name), text("[Root]"));
    const QString log = home.log();
    EXPECT_TRUE(log.contains(QStringLiteral("OBPartialConnectionModelCollection.password"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("tree-secret")));
}
