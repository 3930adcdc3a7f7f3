#include "crypto/PemHandle.h"

#include "crypto/SarvixBox.h"

PemHandle::PemHandle(const SarvixLibrary& library, void* native)
    : SarvixHandle(library, native, library.pemDestroy)
{
}

std::shared_ptr<PemHandle> PemHandle::adopt(const SarvixLibrary& library, void* native)
{
    return std::shared_ptr<PemHandle>(new PemHandle(library, native));
}

QString PemHandle::toPemString() const
{
    return SarvixBox::readText(
        library(), [&](SarvixWriteableRecord* w) { return library().pemToRepr(pointer(), w); },
        {QStringLiteral("Null result"), QStringLiteral("pem to_repr failed"), {}});
}
