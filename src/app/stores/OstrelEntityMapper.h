#pragma once

#include "models/ostrel/CustomSecurity.h"
#include "models/ostrel/DataSourceSettings.h"
#include "models/ostrel/OstrelAccountInfoEntity.h"
#include "models/ostrel/OstrelLoginAccessEntity.h"
#include "models/ostrel/PartialConnectionModel.h"
#include "models/ostrel/PartialConnectionModelCollection.h"
#include "models/ostrel/UserEntity.h"
#include "stores/CloudEntityMapper.h"

#include <QList>

// The cached forms of the server records: the vault tree (collection, nodes, their meta
// information, summaries and state details), the data source's settings with their user
// templates, the signed-in user with its account, profile, security and custom security,
// the account information and the login access rights. Tables of the same engine as the
// cloud entities; a property of an entity that bears the name of a record field is mapped
// to it, enumerations by their position in declaration order. The secrets of the server
// (the tree's password and sensitive custom-field values, the account's password and
// security key, the security's key) are flagged protected: the store keeps them only
// encrypted (ProtectedValueCodec).
namespace ostrelmap {

const cloudmap::Table& partialConnection();
const cloudmap::Table& partialConnectionCollection();
const cloudmap::Table& metaInformationData();
const cloudmap::Table& summaryModel();
const cloudmap::Table& connectionStateDetail();
const cloudmap::Table& dataSourceSettings();
const cloudmap::Table& userInfoTemplate();
const cloudmap::Table& customSecurity();
const cloudmap::Table& userEntity();
const cloudmap::Table& userAccount();
const cloudmap::Table& userProfile();
const cloudmap::Table& sharedSetting();
const cloudmap::Table& userSecurity();
const cloudmap::Table& accountInfo();
const cloudmap::Table& loginAccess();

QList<const cloudmap::Table*> allTables();
// Every protected property of the server entities.
QList<objectdb::Property> protectedProperties();

} // namespace ostrelmap

// Typed entry points: `OBPartialConnectionModelCollection::from` and its siblings. Each
// gives a new, unstored graph; new targets are stored with the root.
class OstrelEntityMapper {
public:
    OstrelEntityMapper() = delete;

    static cloudmap::Graph from(const objectdb::ModelDef& model, const models::PartialConnectionModelCollection& tree);
    static cloudmap::Graph from(const objectdb::ModelDef& model, const models::PartialConnectionModel& node);
    static cloudmap::Graph from(const objectdb::ModelDef& model, const models::DataSourceSettings& settings);
    // A null record gives the defaults of a server that sent no custom security.
    static cloudmap::Graph from(const objectdb::ModelDef& model, const models::CustomSecurity* security);
    // Requires the user's security part (std::invalid_argument without it).
    static cloudmap::Graph from(const objectdb::ModelDef& model, const models::UserEntity& user);
    static cloudmap::Graph from(const objectdb::ModelDef& model, const models::OstrelAccountInfoEntity& info);
    static cloudmap::Graph from(const objectdb::ModelDef& model, const models::OstrelLoginAccessEntity& access);
};
