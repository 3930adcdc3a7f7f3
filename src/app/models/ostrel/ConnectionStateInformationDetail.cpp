#include "models/ostrel/ConnectionStateInformationDetail.h"

namespace models {

QV_DEFINE_RECORD(ConnectionStateInformationDetail, QV_FIELDS_ConnectionStateInformationDetail, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(ConnectionStateInformationDetail, .readDefaults = R"({"machineName": "", "state": 0, "comment": "", "creationLoggedUserName": "", "creationUsername": ""})", .newDefaults = R"({"machineName": "", "state": 0, "comment": "", "creationLoggedUserName": "", "creationUsername": ""})")

ConnectionStateInformationDetail ConnectionStateInformationDetail::make(std::optional<QString> expirationDate,
                                                                        ConnectionStateType state,
                                                                        std::optional<QString> userID)
{
    auto detail = newRecord<ConnectionStateInformationDetail>();
    detail.setExpirationDate(std::move(expirationDate));
    detail.setState(state);
    detail.setUserID(std::move(userID));
    return detail;
}

} // namespace models
