#include "crypto/SarvixHandle.h"

#include "crypto/SarvixException.h"

SarvixHandle::SarvixHandle(const SarvixLibrary& library, void* native, Destroy destroy)
    : m_library(&library)
    , m_native(native)
    , m_destroy(destroy)
{
}

SarvixHandle::~SarvixHandle()
{
    release(); // automatic release of a handle dropped while live
}

void* SarvixHandle::pointer() const
{
    if (m_freed) {
        throw SarvixStateError(QStringLiteral("freed"));
    }
    return m_native;
}

void SarvixHandle::release()
{
    if (m_freed) {
        return;
    }
    m_freed = true;
    if (m_destroy && m_native) {
        m_destroy(m_native);
    }
}
