#include "crypto/SarvixBox.h"

#include "crypto/DiplomatWriteableHandle.h"
#include "crypto/SarvixException.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string.h>
#include <utility>

void* SarvixBox::read(SarvixResultBox* box, DestroyBox destroy, const SarvixMessages& messages)
{
    if (!box) {
        throw SarvixException(messages.nullResult);
    }
    void* value = box->value;
    const bool ok = box->isOk != 0;
    destroy(box);
    if (!ok) {
        throw SarvixException(messages.failed);
    }
    if (!value && !messages.nullValue.isEmpty()) {
        throw SarvixException(messages.nullValue);
    }
    return value;
}

QString SarvixBox::readText(const SarvixLibrary& library,
                            const std::function<SarvixResultBox*(SarvixWriteableRecord*)>& call,
                            const SarvixMessages& messages)
{
    DiplomatWriteableHandle writeable = DiplomatWriteableHandle::allocate();
    read(call(writeable.record()), library.destroyResultVoid, messages);
    return writeable.readString();
}

SarvixSlice SarvixSlice::fromString(const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    SarvixSlice s;
    s.m_size = size_t(utf8.size());
    s.m_allocated = s.m_size ? s.m_size : 1;
    s.m_data = static_cast<uint8_t*>(std::calloc(s.m_allocated, 1));
    if (!s.m_data) {
        explicit_bzero(utf8.data(), size_t(utf8.size()));
        throw std::bad_alloc();
    }
    if (s.m_size) {
        std::memcpy(s.m_data, utf8.constData(), s.m_size);
    }
    explicit_bzero(utf8.data(), size_t(utf8.size())); // may be a passphrase
    return s;
}

SarvixSlice::~SarvixSlice()
{
    if (m_data) {
        explicit_bzero(m_data, m_allocated);
        std::free(m_data);
    }
}

SarvixSlice::SarvixSlice(SarvixSlice&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
    , m_allocated(std::exchange(other.m_allocated, 0))
{
}
