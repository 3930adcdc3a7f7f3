#include "crypto/PuttyPublicKeyHandle.h"

#include "crypto/SarvixBox.h"

PuttyPublicKeyHandle::PuttyPublicKeyHandle(const SarvixLibrary& library, void* native)
    : SarvixHandle(library, native, library.puttyPublicKeyDestroy)
    , m_native(native)
{
}

std::shared_ptr<PuttyPublicKeyHandle> PuttyPublicKeyHandle::adopt(const SarvixLibrary& library, void* native)
{
    return std::shared_ptr<PuttyPublicKeyHandle>(new PuttyPublicKeyHandle(library, native));
}

QString PuttyPublicKeyHandle::toRepr() const
{
    // Cannot be disposed, so there is no freed check.
    return SarvixBox::readText(
        library(), [&](SarvixWriteableRecord* w) { return library().puttyPublicKeyToRepr(m_native, w); },
        {QStringLiteral("Null result from PuttyPublicKey_to_repr"), QStringLiteral("PuttyPublicKey_to_repr failed"),
         {}});
}
