#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// The body of a secure-send message sent through the server; the passphrase is a secret.
#define QV_FIELDS_QuenduvarSendMessage(X) \
    X(allowRecipientToDeleteMessage, setAllowRecipientToDeleteMessage, "allowRecipientToDeleteMessage", Bool,     _, 0) \
    X(connectionID,                  setConnectionID,                  "connectionID",                  Text,     _, 0) \
    X(duration,                      setDuration,                      "duration",                      Int,      _, 0) \
    X(message,                       setMessage,                       "message",                       Text,     _, 0) \
    X(passphrase,                    setPassphrase,                    "passphrase",                    Text,     _, Secret) \
    X(recipientsEmails,              setRecipientsEmails,              "recipientsEmails",              TextList, _, StrictList) \
    X(recipientsUserIds,             setRecipientsUserIds,             "recipientsUserIds",             TextList, _, StrictList) \
    X(viewLimit,                     setViewLimit,                     "viewLimit",                     Int,      _, 0)
class QuenduvarSendMessage : public Record {
    QV_RECORD(QuenduvarSendMessage, Record, QV_FIELDS_QuenduvarSendMessage)
};

} // namespace models
