#include "models/ostrel/PamAzureAdGroup.h"

namespace models {

QV_DEFINE_RECORD(PamAzureAdGroup, QV_FIELDS_PamAzureAdGroup, .keyLookup = RecordOptions::KeyLookup::Exact)

PamAzureAdGroup PamAzureAdGroup::make(const QString& name, const QString& sid)
{
    PamAzureAdGroup group;
    group.setName(name);
    group.setSid(sid);
    return group;
}

} // namespace models
