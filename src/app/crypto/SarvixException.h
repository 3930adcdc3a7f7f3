#pragma once

#include "crypto/MessageException.h"

// A failure reported by the key library bindings. The message is one of the
// bindings' fixed texts (never key material); the text form is
// "Exception: " followed by the message.
class SarvixException : public MessageException {
public:
    explicit SarvixException(const QString& message)
        : MessageException(QStringLiteral("Exception: "), message)
    {
    }

protected:
    SarvixException(const QString& prefix, const QString& message)
        : MessageException(prefix, message)
    {
    }
};

// A handle or writeable used after it was released: "Bad state: " + message.
class SarvixStateError : public SarvixException {
public:
    explicit SarvixStateError(const QString& message)
        : SarvixException(QStringLiteral("Bad state: "), message)
    {
    }
};

// An argument outside what an operation accepts: "Invalid argument(s): " + message.
class SarvixArgumentError : public SarvixException {
public:
    explicit SarvixArgumentError(const QString& message)
        : SarvixException(QStringLiteral("Invalid argument(s): "), message)
    {
    }
};
