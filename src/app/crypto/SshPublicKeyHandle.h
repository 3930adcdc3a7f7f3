#pragma once

#include "crypto/SarvixHandle.h"

#include <QString>

#include <memory>

// The public key of an SSH private key.
class SshPublicKeyHandle : public SarvixHandle {
public:
    static std::shared_ptr<SshPublicKeyHandle> adopt(const SarvixLibrary& library, void* native);
    // "type base64-blob", without a comment.
    QString toOpenSshString() const;
    void dispose() { release(); }

private:
    SshPublicKeyHandle(const SarvixLibrary& library, void* native);
};
