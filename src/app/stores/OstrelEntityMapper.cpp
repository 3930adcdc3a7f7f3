#include "stores/OstrelEntityMapper.h"

#include "models/ostrel/ConnectionStateInformationDetail.h"
#include "models/ostrel/PartialConnectionMetaInformationData.h"
#include "models/ostrel/SummaryModel.h"
#include "models/ostrel/UserAccountEntity.h"
#include "models/ostrel/UserInfoTemplate.h"
#include "models/ostrel/UserProfileEntity.h"
#include "models/ostrel/UserSecurityEntity.h"
#include "models/connection/SharedSetting.h"
#include "stores/ObjectBoxEntities.h"
#include "stores/ObjectBoxModel.h"

#include <QSet>

#include <stdexcept>
#include <string>

using cloudmap::Fallback;
using cloudmap::Row;
using cloudmap::Rule;
using cloudmap::Table;
using objectdb::PropertyType;
using objectdb::Value;

namespace ostrelmap {

namespace {

const Value kNull{};
const Value kEmptyText{QString()};
const Value kZero{qint64(0)};
const Value kFalse{false};
const Value kTrue{true};

// What a null record value becomes when no row says otherwise.
enum class Nulls {
    Keep,        // stays null
    TypeDefault, // "", false, 0, an empty list
};

Value typeDefault(PropertyType type)
{
    switch (type) {
    case PropertyType::String:
        return kEmptyText;
    case PropertyType::Bool:
        return kFalse;
    case PropertyType::Long:
        return kZero;
    case PropertyType::StringVector:
        return Value(QStringList());
    default:
        return kNull;
    }
}

Row value(const char* key, objectdb::Property p, Value whenNull = kNull)
{
    return Row{key, p, Rule::Value, std::move(whenNull)};
}

Row position(const char* key, objectdb::Property p)
{
    return Row{key, p, Rule::EnumPosition, kNull};
}

Row json(const char* key, objectdb::Property p, bool emptyIsNull = false, Value whenNull = kNull)
{
    Row row{key, p, Rule::JsonText, std::move(whenNull)};
    row.emptyIsNull = emptyIsNull;
    return row;
}

Row toOne(const char* key, objectdb::Property p, const Table& (*target)(), Fallback fallback)
{
    return Row{key, p, Rule::ToOne, kNull, target, fallback};
}

Row toMany(const char* key, const char* relation, const Table& (*target)())
{
    Row row{key, {}, Rule::ToMany, kNull, target};
    row.relation = relation;
    return row;
}

bool fits(PropertyType type, models::FieldKind kind)
{
    switch (type) {
    case PropertyType::String:
        return kind == models::FieldKind::Text;
    case PropertyType::Bool:
        return kind == models::FieldKind::Bool;
    case PropertyType::Long:
        return kind == models::FieldKind::Int || kind == models::FieldKind::Enum;
    case PropertyType::StringVector:
        return kind == models::FieldKind::TextList;
    case PropertyType::Date:
        return kind == models::FieldKind::DateTime;
    default:
        return false;
    }
}

// The rows of an entity: `explicitRows` first, then one row per other property whose name
// is a field name of the record with a kind that fits (enumerations by position), a null
// stored as `nulls` says. Properties in `skipped` are not written at all; those in
// `protectedNames` are flagged protected. A property left without a row is a fault of the
// table, found when the table is first built.
std::vector<Row> byName(int entityId, const models::RecordType& type, std::vector<Row> explicitRows, Nulls nulls,
                        const QSet<QString>& skipped = {}, const QSet<QString>& protectedNames = {})
{
    const objectdb::EntityDef* entity = ObjectBoxModel::entities()->entity(entityId);
    QSet<int> taken;
    for (const Row& row : explicitRows)
        if (row.rule != Rule::ToMany)
            taken.insert(row.property.propertyId);
    std::vector<Row> rows = std::move(explicitRows);
    for (const objectdb::PropertyDef& p : entity->properties) {
        if (p.id == 1 || taken.contains(p.id) || skipped.contains(p.name) || p.type == PropertyType::Relation)
            continue;
        const int index = type.indexOfName(p.name.toStdString());
        if (index < 0 || !fits(p.type, type.field(index).kind))
            throw std::logic_error("server entity " + p.name.toStdString() + " of " + entity->name.toStdString() +
                                   " has no matching field in " + type.name());
        const models::FieldDef& f = type.field(index);
        const objectdb::Property handle{entityId, p.id, p.type};
        Row row = f.kind == models::FieldKind::Enum
                      ? position(f.key, handle)
                      : value(f.key, handle, nulls == Nulls::TypeDefault ? typeDefault(p.type) : kNull);
        row.protectedValue = protectedNames.contains(p.name);
        rows.push_back(std::move(row));
    }
    for (const QString& name : protectedNames) {
        bool found = false;
        for (const Row& row : rows)
            found = found || (row.protectedValue && entity->property(name) &&
                              row.property.propertyId == entity->property(name)->id);
        if (!found)
            throw std::logic_error("protected property " + name.toStdString() + " of " + entity->name.toStdString() +
                                   " is not mapped");
    }
    return rows;
}

template <class R>
const models::RecordType& typeOf()
{
    return R::staticType();
}

const QSet<QString>& treeSecrets()
{
    static const QSet<QString> names{QStringLiteral("password"),
                                     QStringLiteral("customField1ValueSensitive"),
                                     QStringLiteral("customField2ValueSensitive"),
                                     QStringLiteral("customField3ValueSensitive"),
                                     QStringLiteral("customField4ValueSensitive"),
                                     QStringLiteral("customField5ValueSensitive")};
    return names;
}

} // namespace

const Table& metaInformationData()
{
    static const Table t{OBPartialConnectionMetaInformationData_::kEntityId,
                         &typeOf<models::PartialConnectionMetaInformationData>,
                         {value("vendorLinkUsername", OBPartialConnectionMetaInformationData_::vendorLinkUsername)}};
    return t;
}

const Table& summaryModel()
{
    static const Table t{OBSummaryModel_::kEntityId, &typeOf<models::SummaryModel>,
                         byName(OBSummaryModel_::kEntityId, models::SummaryModel::staticType(), {}, Nulls::TypeDefault)};
    return t;
}

// The three texts a detail always carries are stored empty when null; the others stay absent.
const Table& connectionStateDetail()
{
    using D = OBConnectionStateInformationDetail_;
    static const Table t{D::kEntityId, &typeOf<models::ConnectionStateInformationDetail>,
                         byName(D::kEntityId, models::ConnectionStateInformationDetail::staticType(),
                                {value("comment", D::comment, kEmptyText),
                                 value("creationLoggedUserName", D::creationLoggedUserName, kEmptyText),
                                 value("creationUsername", D::creationUsername, kEmptyText)},
                                Nulls::Keep)};
    return t;
}

// A node keeps most nulls; its parent link is set by the store from the list that holds it.
const Table& partialConnection()
{
    using N = OBPartialConnectionModel_;
    static const Table t{
        N::kEntityId, &typeOf<models::PartialConnectionModel>,
        byName(N::kEntityId, models::PartialConnectionModel::staticType(),
               {value("id", N::connectionId, kEmptyText), value("id", N::idString, kEmptyText),
                json("data", N::data), json("permissions", N::permissionsJson),
                json("inheritedTagSources", N::inheritedTagSourcesJson),
                position("root.TagConfigurationMode", N::tagConfigurationMode),
                value("isSensitiveDataLoaded", N::isSensitiveDataLoaded, kFalse),
                value("supportSessionRecording", N::supportSessionRecording, kFalse),
                value("minimumLengthCount", N::minimumLengthCount, kZero),
                value("minimumLowerCaseCount", N::minimumLowerCaseCount, kZero),
                value("minimumNumericCount", N::minimumNumericCount, kZero),
                value("minimumSymbolCount", N::minimumSymbolCount, kZero),
                value("minimumUpperCaseCount", N::minimumUpperCaseCount, kZero),
                toOne("metaInformationData", N::metaInformationData, &metaInformationData, Fallback::Default),
                toOne("summaryModel", N::summaryModel, &summaryModel, Fallback::None),
                toMany("partialConnections", "partialConnections", &partialConnection),
                toMany("connectionStateInformationDetail", N::connectionStateInformationDetail,
                       &connectionStateDetail)},
               Nulls::Keep, {QStringLiteral("offlineCreationDate"), QStringLiteral("templateGroup")}, treeSecrets())};
    return t;
}

// The vault's root: its texts are never null (the password included), its data always an
// object, and it carries the time it was built.
const Table& partialConnectionCollection()
{
    using C = OBPartialConnectionModelCollection_;
    static const Table t{
        C::kEntityId, &typeOf<models::PartialConnectionModelCollection>,
        [] {
            std::vector<Row> rows = byName(
                C::kEntityId, models::PartialConnectionModelCollection::staticType(),
                {value("id", C::partialConnectionId, kEmptyText), json("data", C::dataJson, false, Value(QStringLiteral("{}"))),
                 json("permissions", C::permissionsJson), json("inheritedTagSources", C::inheritedTagSourcesJson),
                 position("root.TagConfigurationMode", C::tagConfigurationMode),
                 value("isSensitiveDataLoaded", C::isSensitiveDataLoaded, kFalse),
                 value("supportSessionRecording", C::supportSessionRecording, kFalse),
                 toOne("summaryModel", C::summaryModel, &summaryModel, Fallback::None),
                 toMany("partialConnections", C::partialConnections, &partialConnection)},
                Nulls::Keep, {}, treeSecrets());
            for (Row& row : rows)
                if (row.rule == Rule::Value && row.property.type == PropertyType::String)
                    row.whenNull = kEmptyText;
            return rows;
        }()};
    return t;
}

const Table& userInfoTemplate()
{
    static const Table t{OBUserInfoTemplate_::kEntityId, &typeOf<models::UserInfoTemplate>,
                         byName(OBUserInfoTemplate_::kEntityId, models::UserInfoTemplate::staticType(), {},
                                Nulls::Keep)};
    return t;
}

const Table& dataSourceSettings()
{
    using S = OBDataSourceSettings_;
    static const Table t{
        S::kEntityId, &typeOf<models::DataSourceSettings>,
        byName(S::kEntityId, models::DataSourceSettings::staticType(),
               {value("webBrowserExtensionMode", S::webBrowserExtensionMode, kZero),
                value("forceDefaultStatus", S::forceDefaultStatus, kEmptyText),
                value("forceDefaultStatusMessage", S::forceDefaultStatusMessage, kEmptyText),
                value("atelionClipboardSettings.forceClearClipboard", S::forceClearClipboard, kFalse),
                value("atelionClipboardSettings.forceClearClipboardDelay", S::forceClearClipboardDelay,
                      Value(qint64(30))),
                json("passwordConfigurationTemplates", S::passwordConfigurationTemplatesJson, true),
                toMany("userTemplatesArray", S::userTemplates, &userInfoTemplate)},
               Nulls::Keep)};
    return t;
}

// Every property has a value: a server that sends no custom security gets these.
const Table& customSecurity()
{
    using C = OBCustomSecurity_;
    static const Table t{C::kEntityId, &typeOf<models::CustomSecurity>,
                         byName(C::kEntityId, models::CustomSecurity::staticType(),
                                {value("allowDragAndDrop", C::allowDragAndDrop, kTrue),
                                 value("offlineMode", C::offlineMode, Value(qint64(3))),
                                 value("timeBasedUsageDays", C::timeBasedUsageDays, Value(qint64(1))),
                                 value("timeBasedUsageHours", C::timeBasedUsageHours, Value(qint64(1))),
                                 value("atelionOfflineMode", C::atelionOfflineMode, Value(qint64(3)))},
                                Nulls::TypeDefault)};
    return t;
}

const Table& userAccount()
{
    using A = OBUserAccountEntity_;
    static const Table t{A::kEntityId, &typeOf<models::UserAccountEntity>,
                         byName(A::kEntityId, models::UserAccountEntity::staticType(),
                                {value("id", A::accountId, kEmptyText)}, Nulls::TypeDefault, {},
                                {QStringLiteral("password"), QStringLiteral("securityKey")})};
    return t;
}

const Table& sharedSetting()
{
    static const Table t{OBSharedSetting_::kEntityId, &typeOf<models::SharedSetting>,
                         {value("Name", OBSharedSetting_::name, kEmptyText),
                          value("Value", OBSharedSetting_::value, kEmptyText)}};
    return t;
}

const Table& userProfile()
{
    using P = OBUserProfileEntity_;
    static const Table t{P::kEntityId, &typeOf<models::UserProfileEntity>,
                         byName(P::kEntityId, models::UserProfileEntity::staticType(),
                                {value("id", P::userProfileId, kEmptyText),
                                 toMany("sharedSettingList", P::sharedSettingEntities, &sharedSetting)},
                                Nulls::TypeDefault)};
    return t;
}

// The custom security is always stored (defaults when the server sent none); the server's
// text form of it is kept beside it.
const Table& userSecurity()
{
    using S = OBUserSecurityEntity_;
    static const Table t{S::kEntityId, &typeOf<models::UserSecurityEntity>,
                         byName(S::kEntityId, models::UserSecurityEntity::staticType(),
                                {value("id", S::userSecurityEntityId, kEmptyText),
                                 value("customSecurity", S::customSecurityString, kEmptyText),
                                 // The store spells the remote-connection rights its own way.
                                 value("hasAccessAndroidPELQ", S::hasAccessAndroidPelq, kFalse),
                                 value("hasAccessIOSPELQ", S::hasAccessIOSPelq, kFalse),
                                 value("hasAccessLinuxPELQ", S::hasAccessLinuxPelq, kFalse),
                                 value("hasAccessMacPELQ", S::hasAccessMacPelq, kFalse),
                                 value("hasAccessPELQ", S::hasAccessPelq, kFalse),
                                 value("hasAccessTalvoric", S::hasAccessWebLogin, kFalse),
                                 value("hasAccessWindowsPELQ", S::hasAccessWindowsPelq, kFalse),
                                 toOne("customSecurityEntity", S::customSecurity, &customSecurity, Fallback::Default)},
                                Nulls::TypeDefault, {}, {QStringLiteral("securityKey")})};
    return t;
}

// The user keeps its own values (roles and display included, so that a user read offline
// still has its roles); it cannot be stored without its security part.
const Table& userEntity()
{
    using U = OBUserEntity_;
    static const Table t{U::kEntityId, &typeOf<models::UserEntity>,
                         byName(U::kEntityId, models::UserEntity::staticType(),
                                {value("id", U::userId, kEmptyText),
                                 toOne("userAccount", U::userAccount, &userAccount, Fallback::Default),
                                 toOne("userProfile", U::userProfile, &userProfile, Fallback::Default),
                                 toOne("userSecurity", U::userSecurity, &userSecurity, Fallback::Required)},
                                Nulls::TypeDefault)};
    return t;
}

const Table& accountInfo()
{
    using I = OBOstrelAccountInfoEntity_;
    static const Table t{I::kEntityId, &typeOf<models::OstrelAccountInfoEntity>,
                         byName(I::kEntityId, models::OstrelAccountInfoEntity::staticType(),
                                {value("id", I::accountInfoId, kEmptyText)}, Nulls::TypeDefault)};
    return t;
}

const Table& loginAccess()
{
    static const Table t{OBOstrelLoginAccessEntity_::kEntityId, &typeOf<models::OstrelLoginAccessEntity>,
                         byName(OBOstrelLoginAccessEntity_::kEntityId, models::OstrelLoginAccessEntity::staticType(),
                                {value("ownedVaults", OBOstrelLoginAccessEntity_::ownedVaults)}, Nulls::TypeDefault,
                                // A right the record does not carry: never written.
                                {QStringLiteral("hasAccessLicense")})};
    return t;
}

QList<const Table*> allTables()
{
    return {&partialConnection(), &partialConnectionCollection(), &metaInformationData(), &summaryModel(),
            &connectionStateDetail(), &dataSourceSettings(), &userInfoTemplate(), &customSecurity(),
            &userEntity(), &userAccount(), &userProfile(), &sharedSetting(), &userSecurity(),
            &accountInfo(), &loginAccess()};
}

QList<objectdb::Property> protectedProperties()
{
    return cloudmap::protectedProperties(allTables());
}

} // namespace ostrelmap

cloudmap::Graph OstrelEntityMapper::from(const objectdb::ModelDef& model,
                                         const models::PartialConnectionModelCollection& tree)
{
    return cloudmap::toOB(model, ostrelmap::partialConnectionCollection(), &tree);
}

cloudmap::Graph OstrelEntityMapper::from(const objectdb::ModelDef& model, const models::PartialConnectionModel& node)
{
    return cloudmap::toOB(model, ostrelmap::partialConnection(), &node);
}

cloudmap::Graph OstrelEntityMapper::from(const objectdb::ModelDef& model, const models::DataSourceSettings& settings)
{
    return cloudmap::toOB(model, ostrelmap::dataSourceSettings(), &settings);
}

cloudmap::Graph OstrelEntityMapper::from(const objectdb::ModelDef& model, const models::CustomSecurity* security)
{
    return cloudmap::toOB(model, ostrelmap::customSecurity(), security);
}

cloudmap::Graph OstrelEntityMapper::from(const objectdb::ModelDef& model, const models::UserEntity& user)
{
    return cloudmap::toOB(model, ostrelmap::userEntity(), &user);
}

cloudmap::Graph OstrelEntityMapper::from(const objectdb::ModelDef& model, const models::OstrelAccountInfoEntity& info)
{
    return cloudmap::toOB(model, ostrelmap::accountInfo(), &info);
}

cloudmap::Graph OstrelEntityMapper::from(const objectdb::ModelDef& model, const models::OstrelLoginAccessEntity& access)
{
    return cloudmap::toOB(model, ostrelmap::loginAccess(), &access);
}
