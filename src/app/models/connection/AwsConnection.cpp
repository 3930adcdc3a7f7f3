#include "models/connection/AwsConnection.h"

namespace models {

QV_DEFINE_RECORD(AwsConnection, QV_FIELDS_AwsConnection)

} // namespace models
