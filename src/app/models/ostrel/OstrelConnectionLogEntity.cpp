#include "models/ostrel/OstrelConnectionLogEntity.h"

namespace models {

namespace {
const char* const kNewDefaults = R"({"quenduvarGatewayFarmName": "", "quenduvarGatewayId": "", "quenduvarGatewayName": "", "quenduvarGatewaySessionId": "", "id": "", "loginHistoryID": "", "application": "", "closePrompt": "", "comment": "", "connectionID": "", "connectionName": "", "connectionTypeName": "", "connectionUsername": "", "customField1": "", "customField2": "", "customField3": "", "data": "", "details": "", "groupName": "", "vault": "", "hostName": "", "loggedUserName": "", "machineName": "", "manualClosedBy": "", "message": "", "originalCulture": "", "prompt": "", "status": "", "targetName": "", "ticketNumber": "", "username": "", "version": "", "canModify": false, "duration": 0, "isPrivate": false, "messageType": 4})";
} // namespace

QV_DEFINE_RECORD(OstrelConnectionLogEntity, QV_FIELDS_OstrelConnectionLogEntity, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(OstrelConnectionLogEntity, .newDefaults = kNewDefaults)

OstrelConnectionLogEntity OstrelConnectionLogEntity::fromGateway(const QString& entryId, const QString& gatewayId,
                                                                 const QString& gatewaySessionId)
{
    auto entry = newRecord<OstrelConnectionLogEntity>();
    entry.setConnectionID(entryId);
    entry.setQuenduvarGatewayId(gatewayId);
    entry.setQuenduvarGatewaySessionId(gatewaySessionId);
    entry.setId(gatewaySessionId);
    return entry;
}

} // namespace models
