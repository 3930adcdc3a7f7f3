#pragma once

#include "crypto/SarvixLibrary.h"

#include <QString>

// The 48-byte record through which the key library returns a text: a
// 256-byte buffer to start with, grown on the library's request. The buffer
// may hold key material and is wiped whenever it is released.
class DiplomatWriteableHandle {
public:
    static constexpr size_t kInitialCapacity = 256;

    // A new record with an empty 256-byte buffer.
    static DiplomatWriteableHandle allocate();
    ~DiplomatWriteableHandle();
    DiplomatWriteableHandle(DiplomatWriteableHandle&& other) noexcept;
    DiplomatWriteableHandle(const DiplomatWriteableHandle&) = delete;
    DiplomatWriteableHandle& operator=(const DiplomatWriteableHandle&) = delete;
    DiplomatWriteableHandle& operator=(DiplomatWriteableHandle&&) = delete;

    SarvixWriteableRecord* record() const { return m_record; }
    // The bytes written so far as UTF-8 text. Throws SarvixStateError
    // "Writeable freed" after dispose, SarvixException on malformed UTF-8.
    QString readString() const;
    // Frees the buffer and the record; a second call does nothing.
    void dispose();

    // The callbacks the library calls.
    static uint8_t grow(SarvixWriteableRecord* record, size_t capacity);
    static void flush(SarvixWriteableRecord* record);

private:
    DiplomatWriteableHandle() = default;
    SarvixWriteableRecord* m_record = nullptr;
    bool m_freed = false;
};
