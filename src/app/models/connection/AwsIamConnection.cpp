#include "models/connection/AwsIamConnection.h"

namespace models {

QV_DEFINE_RECORD(AwsIamConnection, QV_FIELDS_AwsIamConnection)

} // namespace models
