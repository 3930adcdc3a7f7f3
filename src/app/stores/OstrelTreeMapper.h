#pragma once

#include "models/ostrel/PartialConnectionModel.h"
#include "models/ostrel/PartialConnectionModelCollection.h"
#include "objectdb/Object.h"

#include <optional>

// Rebuilds the cached tree of a server vault from its object-store entities, for showing a
// vault from the local offline copy. Enumerations are stored as their position in
// declaration order; JSON parts (data, rights, tag sources) as JSON texts.
//
// Both throw models::RecordReadError, naming the property that failed and never its value:
// a stored position outside its enumeration (Argument), JSON text that is not JSON or not
// of the required form (Syntax, Type), or a tree deeper than
// PartialConnectionModel::kMaxTreeDepth (Type), which is also what a corrupt store whose
// nodes link back to their own ancestors gives.
class OstrelTreeMapper {
public:
    OstrelTreeMapper() = delete;

    // A node with its whole subtree, from an OBPartialConnectionModel entity. Its parent id
    // is the node id of the entity it links to as its parent, else `parentId`.
    static models::PartialConnectionModel partialConnectionFromOB(objectdb::Object& entity,
                                                                  std::optional<QString> parentId = std::nullopt);
    // A cached tree root from an OBPartialConnectionModelCollection entity.
    static models::PartialConnectionModelCollection collectionFromOB(objectdb::Object& entity);
};
