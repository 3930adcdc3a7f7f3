#include "models/ostrel/OstrelImportTamselParameters.h"

namespace models {

Json OstrelImportTamselParameters::toJson() const
{
    Json items = Json::array();
    for (const auto& entry : entries)
        items.push_back(entry.toJson());
    Json body = Json::object();
    body["importRepositoryId"] = importRepositoryId.toStdString();
    body["globalParameters"] = Json{{"duplicationAction", "Add"}};
    body["contentFormat"] = "TamselJson";
    body["entries"] = std::move(items);
    return body;
}

} // namespace models
