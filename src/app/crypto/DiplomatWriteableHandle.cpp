#include "crypto/DiplomatWriteableHandle.h"

#include "crypto/SarvixException.h"

#include <QStringDecoder>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string.h>
#include <utility>

namespace {

void wipeAndFree(uint8_t* buffer, size_t size)
{
    if (buffer) {
        explicit_bzero(buffer, size);
        std::free(buffer);
    }
}

} // namespace

DiplomatWriteableHandle DiplomatWriteableHandle::allocate()
{
    DiplomatWriteableHandle h;
    h.m_record = static_cast<SarvixWriteableRecord*>(std::calloc(1, sizeof(SarvixWriteableRecord)));
    if (!h.m_record) {
        throw std::bad_alloc();
    }
    h.m_record->buffer = static_cast<uint8_t*>(std::calloc(kInitialCapacity, 1));
    if (!h.m_record->buffer) {
        std::free(h.m_record);
        h.m_record = nullptr;
        throw std::bad_alloc();
    }
    h.m_record->capacity = kInitialCapacity;
    h.m_record->flush = &DiplomatWriteableHandle::flush;
    h.m_record->grow = &DiplomatWriteableHandle::grow;
    return h;
}

DiplomatWriteableHandle::~DiplomatWriteableHandle()
{
    dispose();
}

DiplomatWriteableHandle::DiplomatWriteableHandle(DiplomatWriteableHandle&& other) noexcept
    : m_record(std::exchange(other.m_record, nullptr))
    , m_freed(std::exchange(other.m_freed, true))
{
}

QString DiplomatWriteableHandle::readString() const
{
    if (m_freed || !m_record) {
        throw SarvixStateError(QStringLiteral("Writeable freed"));
    }
    const size_t n = std::min(m_record->length, m_record->capacity);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(m_record->buffer, qsizetype(n)));
    if (decoder.hasError()) {
        throw SarvixException(QStringLiteral("Invalid UTF-8 in a text from the key library"));
    }
    return text;
}

void DiplomatWriteableHandle::dispose()
{
    if (m_freed) {
        return;
    }
    m_freed = true;
    if (m_record) {
        wipeAndFree(m_record->buffer, m_record->capacity);
        std::free(m_record);
        m_record = nullptr;
    }
}

uint8_t DiplomatWriteableHandle::grow(SarvixWriteableRecord* record, size_t capacity)
{
    if (record->capacity >= capacity) {
        return 1;
    }
    auto* buffer = static_cast<uint8_t*>(std::calloc(capacity, 1));
    if (!buffer) {
        return 0;
    }
    const size_t keep = std::min(record->length, record->capacity);
    if (keep > 0) {
        std::memcpy(buffer, record->buffer, keep);
    }
    wipeAndFree(record->buffer, record->capacity);
    record->buffer = buffer;
    record->capacity = capacity;
    return 1;
}

void DiplomatWriteableHandle::flush(SarvixWriteableRecord*)
{
}
