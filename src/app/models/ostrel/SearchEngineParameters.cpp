#include "models/ostrel/SearchEngineParameters.h"

namespace models {

QV_DEFINE_RECORD(SearchEngineParameters, QV_FIELDS_SearchEngineParameters, .keyLookup = RecordOptions::KeyLookup::Exact)

SearchEngineParameters SearchEngineParameters::forVaults(const QStringList& repositoryIds,
                                                         const SearchEngineConditionGroup& root)
{
    SearchEngineParameters parameters;
    parameters.setData(root);
    parameters.setIncludePrivateVault(true);
    TextList ids;
    for (const auto& id : repositoryIds)
        ids.append(id);
    parameters.setRepositoryIDs(ids);
    return parameters;
}

} // namespace models
