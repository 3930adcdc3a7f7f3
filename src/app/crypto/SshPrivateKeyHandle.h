#pragma once

#include "crypto/SarvixHandle.h"

#include <QString>

#include <memory>

class PemHandle;
class PrivateKeyHandle;
class SshPublicKeyHandle;

// An SSH private key of the key library, written in the OpenSSH private-key format.
class SshPrivateKeyHandle : public SarvixHandle {
public:
    static std::shared_ptr<SshPrivateKeyHandle> adopt(const SarvixLibrary& library, void* native);

    std::shared_ptr<SshPublicKeyHandle> toPublic() const;
    std::shared_ptr<PemHandle> toPem() const;
    std::shared_ptr<PrivateKeyHandle> toKey() const;
    QString getComment() const;
    void dispose() { release(); }

private:
    SshPrivateKeyHandle(const SarvixLibrary& library, void* native);
};
