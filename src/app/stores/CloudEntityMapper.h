#pragma once

#include "models/AuthenticatedUser.h"
#include "models/Entry.h"
#include "models/SystemSettings.h"
#include "models/Vault.h"
#include "objectdb/Model.h"
#include "objectdb/Object.h"

#include <QList>

#include <memory>
#include <vector>

namespace objectdb {
class Store;
}

// The cached forms of the cloud records (entries, vaults, the signed-in user and the
// system settings) and the way back. Each entity is described once, as a table of rows:
// which record field goes to which property, what a null record value is stored as,
// enumerations kept as their position in declaration order, and for each to-one link
// the target stored when the record has none. Everything else (converting values,
// building the graph, reading it back) is the one engine below.
namespace cloudmap {

enum class Rule {
    Value,         // a plain value of the property's type
    EnumPosition,  // an enumeration code stored as the member's position
    ToOne,         // a sub-record stored as the link's target
    ToMany,        // a keyed list stored as a standalone to-many relation (or a backlink)
    JsonText,      // a structured part (map, list, sub-record) stored as compact JSON text
};

// What a to-one link gets when the record has no sub-record.
enum class Fallback {
    None,      // no target
    Default,   // the target built from an empty sub-record (with the rows' substitutes)
    Required,  // the record cannot be stored without it
};

struct Table;

struct Row {
    // The record key; "a.b" reaches field b of the sub-record under a (the stored entity
    // keeps both flat).
    const char* key;
    objectdb::Property property;
    Rule rule = Rule::Value;
    // What a null record value is stored as, and what a null stored value reads as
    // (monostate: null stays null).
    objectdb::Value whenNull;
    // ToOne and ToMany: the table of the target.
    const Table& (*target)() = nullptr;
    Fallback fallback = Fallback::None;
    // ToOne: a link without a target reads as an empty sub-record instead of none.
    bool emptyWhenUnlinked = false;
    // ToMany: the relation's name and the element's link back to its container.
    const char* relation = nullptr;
    objectdb::Property owner{};
    // A secret of the server: the store keeps it only encrypted (see ProtectedValueCodec).
    bool protectedValue = false;
    // JsonText: an empty map or list is stored as null.
    bool emptyIsNull = false;
};

struct Table {
    int entityId;
    const models::RecordType& (*recordType)();
    std::vector<Row> rows;
};

// A converted record ready to be put: the root object with its new targets, and the
// links from list members back to their containers, which get their ids only from the
// put (held here rather than in the objects, which would tie a graph that is never put
// in a cycle).
struct Graph {
    struct BackLink {
        std::shared_ptr<objectdb::Object> element;
        int propertyId;
        std::shared_ptr<objectdb::Object> owner;
    };
    std::shared_ptr<objectdb::Object> root;
    QList<BackLink> backLinks;
};

// The object graph of a record (null: the fallback target of an absent sub-record).
// Throws std::invalid_argument when a required sub-record is missing.
Graph toOB(const objectdb::ModelDef& model, const Table& table, const models::Record* record);
// Stores the graph (inside the caller's transaction when there is one); returns the root id.
qint64 put(objectdb::Store& store, Graph& graph);
// Removes, inside the caller's write transaction, every object the stored `root` owns
// through the table's links (not the root itself).
void removeOwned(objectdb::Store& store, objectdb::Object& root, const Table& table);
// The record of a stored object. Throws models::RecordReadError for a stored enumeration
// position outside its enumeration.
std::unique_ptr<models::Record> fromOB(objectdb::Object& object, const Table& table);

// The tables.
const Table& audit();
const Table& entry();
const Table& entryMetaData();
const Table& entryPermission();
const Table& entryPermissionRole();
const Table& entryPermissionAssignment();
const Table& entryPermissions();
const Table& entryTemporaryPermission();
const Table& expireBool();
const Table& vault();
const Table& vaultPermission();
const Table& vaultPermissionRole();
const Table& vaultPermissionAssignment();
const Table& vaultPermissions();
const Table& pamVaultConfigurations();
const Table& vaultTransactionState();
const Table& systemSettings();
const Table& defaultStatus();
const Table& varnexNotification();
const Table& offlineSettings();
const Table& atelionSettings();
const Table& maxMindSettings();
const Table& pamConfigurations();
const Table& pamHeartbeat();
const Table& systemPermissions();
const Table& systemPermissionAssignment();
const Table& systemPermission();
const Table& authenticatedUser();
const Table& group();
const Table& userSettings();

// Every table, for checks of the whole set.
QList<const Table*> allTables();

// The properties flagged protected in `tables` and in the tables they link to.
QList<objectdb::Property> protectedProperties(const QList<const Table*>& tables);

} // namespace cloudmap

// Typed entry points: `OBEntry::from` and `Entry::fromOB` and their siblings.
class CloudEntityMapper {
public:
    CloudEntityMapper() = delete;

    static cloudmap::Graph from(const objectdb::ModelDef& model, const models::Entry& entry);
    static cloudmap::Graph from(const objectdb::ModelDef& model, const models::Vault& vault);
    static cloudmap::Graph from(const objectdb::ModelDef& model, const models::AuthenticatedUser& user);
    static cloudmap::Graph from(const objectdb::ModelDef& model, const models::SystemSettings& settings);

    static models::Entry entryFromOB(objectdb::Object& object);
    static models::Vault vaultFromOB(objectdb::Object& object);
    static models::AuthenticatedUser userFromOB(objectdb::Object& object);
    static models::SystemSettings systemSettingsFromOB(objectdb::Object& object);
};
