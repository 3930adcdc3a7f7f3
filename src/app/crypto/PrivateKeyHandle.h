#pragma once

#include "crypto/SarvixHandle.h"

#include <memory>

class PemHandle;

// A private key independent of SSH, written as PKCS#8.
class PrivateKeyHandle : public SarvixHandle {
public:
    static std::shared_ptr<PrivateKeyHandle> adopt(const SarvixLibrary& library, void* native);
    std::shared_ptr<PemHandle> toPem() const;
    void dispose() { release(); }

private:
    PrivateKeyHandle(const SarvixLibrary& library, void* native);
};
