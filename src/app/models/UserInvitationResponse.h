#pragma once

#include "models/AuthenticatedUser.h"
#include "models/RecordMacros.h"

namespace models {

// The cloud service's answer to inviting a user: the invited user (none when the service
// sends none) and the kind of answer.
#define QV_FIELDS_UserInvitationResponse(X)                                                                        \
    X(user, setUser, "user", Record, User, 0)                                                                      \
    X(userInvitationResponseType, setUserInvitationResponseType, "userInvitationResponseType", Int, _, 0)
class UserInvitationResponse : public Record {
    QV_RECORD(UserInvitationResponse, Record, QV_FIELDS_UserInvitationResponse)
};

} // namespace models
