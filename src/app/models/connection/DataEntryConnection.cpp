#include "models/connection/DataEntryConnection.h"

namespace models {

QV_DEFINE_RECORD(DataEntryConnection, QV_FIELDS_DataEntryConnection)

std::optional<DataEntryConnectionType> DataEntryConnection::kind() const
{
    const RecordList* infos = connectionTypeInfos();
    if (!infos || infos->isEmpty())
        return std::nullopt;
    const auto* first = infos->front().as<DataEntryConnectionTypeInfo>();
    return first ? first->dataEntryConnectionType() : std::nullopt;
}

} // namespace models
