#pragma once

#include "crypto/TotpParameters.h"

namespace models {
class Connection;
}

// The one-time-password settings of an entry as the entry dashboard shows them: from
// the credential record of a credential entry, else from the connection's
// one-time-password record. `secret` is the clear key, resolved by the caller; none
// without a secret.
std::optional<OneTimePassword> oneTimePasswordOf(const models::Connection& connection,
                                                 const std::optional<QString>& secret);
