#pragma once

#include "crypto/MessageException.h"

// A failure of the SSH key service; its text form is
// "SshFingerprintException: " followed by the message.
class SshFingerprintException : public MessageException {
public:
    explicit SshFingerprintException(const QString& message)
        : MessageException(QStringLiteral("SshFingerprintException: "), message)
    {
    }
};

// A public key text that is not in the one-line OpenSSH form.
class SshKeyFormatException : public MessageException {
public:
    explicit SshKeyFormatException(const QString& message)
        : MessageException(QStringLiteral("FormatException: "), message)
    {
    }
};
