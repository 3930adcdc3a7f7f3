#include "crypto/PuttyPpkHandle.h"

#include "crypto/PuttyPublicKeyHandle.h"
#include "crypto/SarvixBox.h"

PuttyPpkHandle::PuttyPpkHandle(const SarvixLibrary& library, void* native)
    : SarvixHandle(library, native, library.puttyDestroy)
{
}

std::shared_ptr<PuttyPpkHandle> PuttyPpkHandle::adopt(const SarvixLibrary& library, void* native)
{
    return std::shared_ptr<PuttyPpkHandle>(new PuttyPpkHandle(library, native));
}

QString PuttyPpkHandle::toPpkString() const
{
    return SarvixBox::readText(
        library(), [&](SarvixWriteableRecord* w) { return library().puttyToRepr(pointer(), w); },
        {QStringLiteral("Null result from PuttyPpk_to_repr"), QStringLiteral("PuttyPpk_to_repr failed"), {}});
}

QString PuttyPpkHandle::getComment() const
{
    return SarvixBox::readText(
        library(), [&](SarvixWriteableRecord* w) { return library().puttyGetComment(pointer(), w); },
        {QStringLiteral("Null result from PuttyPpk_get_comment"), QStringLiteral("PuttyPpk_get_comment failed"), {}});
}

std::shared_ptr<PuttyPublicKeyHandle> PuttyPpkHandle::extractPuttyPublicKey() const
{
    void* pub = SarvixBox::read(library().puttyExtractPuttyPublicKey(pointer()), library().destroyResultPuttyPublicKey,
                                {QStringLiteral("Null result from PuttyPpk_extract_putty_public_key"),
                                 QStringLiteral("PuttyPpk_extract_putty_public_key failed"),
                                 QStringLiteral("Null PuttyPublicKey")});
    return PuttyPublicKeyHandle::adopt(library(), pub);
}
