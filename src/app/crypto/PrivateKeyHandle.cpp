#include "crypto/PrivateKeyHandle.h"

#include "crypto/PemHandle.h"
#include "crypto/SarvixBox.h"

PrivateKeyHandle::PrivateKeyHandle(const SarvixLibrary& library, void* native)
    : SarvixHandle(library, native, library.privateKeyDestroy)
{
}

std::shared_ptr<PrivateKeyHandle> PrivateKeyHandle::adopt(const SarvixLibrary& library, void* native)
{
    return std::shared_ptr<PrivateKeyHandle>(new PrivateKeyHandle(library, native));
}

std::shared_ptr<PemHandle> PrivateKeyHandle::toPem() const
{
    void* pem = SarvixBox::read(library().privateKeyToPem(pointer()), library().destroyResultPem,
                                {QStringLiteral("Null result (PrivateKey to_pem)"),
                                 QStringLiteral("PrivateKey to_pem failed"), QStringLiteral("Null pem from PrivateKey")});
    return PemHandle::adopt(library(), pem);
}
