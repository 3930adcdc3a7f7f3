#include "crypto/SshPublicKeyHandle.h"

#include "crypto/SarvixBox.h"

SshPublicKeyHandle::SshPublicKeyHandle(const SarvixLibrary& library, void* native)
    : SarvixHandle(library, native, library.publicKeyDestroy)
{
}

std::shared_ptr<SshPublicKeyHandle> SshPublicKeyHandle::adopt(const SarvixLibrary& library, void* native)
{
    return std::shared_ptr<SshPublicKeyHandle>(new SshPublicKeyHandle(library, native));
}

QString SshPublicKeyHandle::toOpenSshString() const
{
    return SarvixBox::readText(
        library(), [&](SarvixWriteableRecord* w) { return library().publicKeyToRepr(pointer(), w); },
        {QStringLiteral("Null result"), QStringLiteral("public key to_repr failed"), {}});
}
