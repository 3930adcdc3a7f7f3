#include "stores/ObjectBoxModel.h"

std::shared_ptr<const objectdb::ModelDef> getObjectBoxModel() { return ObjectBoxModel::entities(); }

QCoro::Task<std::shared_ptr<objectdb::Store>> openStore(const QString& directory, std::optional<qint64> maxDBSizeInKB) {
    co_return objectdb::Store::open(getObjectBoxModel(), directory, maxDBSizeInKB);
}
