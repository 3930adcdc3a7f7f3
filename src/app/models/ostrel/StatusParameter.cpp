#include "models/ostrel/StatusParameter.h"

namespace models {

QV_DEFINE_RECORD(StatusParameter, QV_FIELDS_StatusParameter, .keyLookup = RecordOptions::KeyLookup::Exact)

StatusParameter StatusParameter::make(ConnectionStatusBehavior status, const QString& message,
                                      std::optional<DateTime> expirationDate)
{
    StatusParameter parameter;
    parameter.setStatus(status);
    if (status != ConnectionStatusBehavior::Default && !message.isEmpty())
        parameter.setMessage(message);
    if (status == ConnectionStatusBehavior::Expired)
        parameter.setExpirationDate(std::move(expirationDate));
    return parameter;
}

} // namespace models
