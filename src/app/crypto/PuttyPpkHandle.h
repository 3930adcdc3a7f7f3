#pragma once

#include "crypto/SarvixHandle.h"

#include <QString>

#include <memory>

class PuttyPublicKeyHandle;

// A PuTTY private key file of the key library, plain or encrypted.
class PuttyPpkHandle : public SarvixHandle {
public:
    static std::shared_ptr<PuttyPpkHandle> adopt(const SarvixLibrary& library, void* native);

    // The PPK file text.
    QString toPpkString() const;
    QString getComment() const;
    std::shared_ptr<PuttyPublicKeyHandle> extractPuttyPublicKey() const;
    void dispose() { release(); }

private:
    PuttyPpkHandle(const SarvixLibrary& library, void* native);
};
