#pragma once

#include "objectdb/Model.h"
#include "objectdb/Store.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

// The one model every object store is opened with (entities in id order, with the last
// entity, index and relation ids and uids). Built once on first use and shared.
class ObjectBoxModel {
public:
    static std::shared_ptr<const objectdb::ModelDef> entities();
};

// The model definition handed to the database at each opening.
std::shared_ptr<const objectdb::ModelDef> getObjectBoxModel();

// Opens the store in `directory` with the model. `maxDBSizeInKB` caps the database size;
// without it the database's default limit applies. Errors of the database (a stored model
// that does not agree, a full disk) reach the caller unchanged.
QCoro::Task<std::shared_ptr<objectdb::Store>> openStore(const QString& directory,
                                                        std::optional<qint64> maxDBSizeInKB = std::nullopt);
