#include "models/connection/ConnectionLogEntity.h"

namespace models {

QV_DEFINE_RECORD(ConnectionLogEntity, QV_FIELDS_ConnectionLogEntity)

ConnectionLogEntity::ConnectionLogEntity(const QString& prompt, const QString& ticketNumber)
    : ConnectionLogEntity()
{
    setPrompt(prompt);
    setTicketNumber(ticketNumber);
}

} // namespace models
