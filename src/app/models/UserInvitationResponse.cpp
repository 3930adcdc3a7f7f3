#include "models/UserInvitationResponse.h"

namespace models {

QV_DEFINE_RECORD(UserInvitationResponse, QV_FIELDS_UserInvitationResponse, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
