#pragma once

#include "crypto/SarvixHandle.h"

#include <QString>

#include <memory>

// The public key of a PuTTY key file. It has no dispose: its object is
// released when the last reference to the handle goes.
class PuttyPublicKeyHandle : public SarvixHandle {
public:
    static std::shared_ptr<PuttyPublicKeyHandle> adopt(const SarvixLibrary& library, void* native);
    // The RFC 4716 public key block.
    QString toRepr() const;

private:
    PuttyPublicKeyHandle(const SarvixLibrary& library, void* native);
    void* m_native;
};
