#include "crypto/SshPrivateKeyHandle.h"

#include "crypto/PemHandle.h"
#include "crypto/PrivateKeyHandle.h"
#include "crypto/SarvixBox.h"
#include "crypto/SarvixException.h"
#include "crypto/SshPublicKeyHandle.h"

SshPrivateKeyHandle::SshPrivateKeyHandle(const SarvixLibrary& library, void* native)
    : SarvixHandle(library, native, library.destroyPrivateKey)
{
}

std::shared_ptr<SshPrivateKeyHandle> SshPrivateKeyHandle::adopt(const SarvixLibrary& library, void* native)
{
    return std::shared_ptr<SshPrivateKeyHandle>(new SshPrivateKeyHandle(library, native));
}

std::shared_ptr<SshPublicKeyHandle> SshPrivateKeyHandle::toPublic() const
{
    void* pub = library().privateToPublic(pointer());
    if (!pub) {
        throw SarvixException(QStringLiteral("Null public key pointer"));
    }
    return SshPublicKeyHandle::adopt(library(), pub);
}

std::shared_ptr<PemHandle> SshPrivateKeyHandle::toPem() const
{
    void* pem = SarvixBox::read(library().privateToPem(pointer()), library().destroyResultPem,
                                {QStringLiteral("Null result (pem)"), QStringLiteral("to_pem failed"),
                                 QStringLiteral("Null pem")});
    return PemHandle::adopt(library(), pem);
}

std::shared_ptr<PrivateKeyHandle> SshPrivateKeyHandle::toKey() const
{
    void* key = library().sshPrivateKeyInnerKey(pointer());
    if (!key) {
        throw SarvixException(QStringLiteral("SshPrivateKey inner_key returned null (key may not have inner key)"));
    }
    return PrivateKeyHandle::adopt(library(), key);
}

QString SshPrivateKeyHandle::getComment() const
{
    return SarvixBox::readText(
        library(), [&](SarvixWriteableRecord* w) { return library().privateKeyGetComment(pointer(), w); },
        {QStringLiteral("Null result from get_comment"), QStringLiteral("SshPrivateKey_get_comment failed"), {}});
}
