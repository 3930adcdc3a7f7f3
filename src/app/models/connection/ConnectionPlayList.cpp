#include "models/connection/ConnectionPlayList.h"

namespace models {

QV_DEFINE_RECORD(ConnectionPlayList, QV_FIELDS_ConnectionPlayList)

} // namespace models
