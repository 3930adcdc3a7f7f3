#include "models/connection/VPNConnection.h"

namespace models {

QV_DEFINE_RECORD(VPNConnection, QV_FIELDS_VPNConnection)

} // namespace models
