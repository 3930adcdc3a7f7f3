#pragma once

#include "crypto/SarvixLibrary.h"

#include <QString>

#include <functional>

// The fixed messages of one kind of call: for a null box, a clear success
// flag and a null value object (empty when the call has no such message).
struct SarvixMessages {
    QString nullResult;
    QString failed;
    QString nullValue;
};

// Reading the library's result boxes and texts. Every box is released at once
// after its two fields are read; the library's error object is never read.
class SarvixBox {
public:
    using DestroyBox = void (*)(SarvixResultBox*);

    // The value object of a box, or throws SarvixException with the matching message.
    static void* read(SarvixResultBox* box, DestroyBox destroy, const SarvixMessages& messages);
    // Runs a text export with a fresh writeable and returns the text it wrote;
    // the writeable is freed on every path.
    static QString readText(const SarvixLibrary& library,
                            const std::function<SarvixResultBox*(SarvixWriteableRecord*)>& call,
                            const SarvixMessages& messages);
};

// A text passed into the library: its UTF-8 bytes in a zero-filled native
// buffer of exactly that length (one byte holding 0 for the empty text, so the
// pointer is never null). Wiped and freed when it goes out of scope.
class SarvixSlice {
public:
    static SarvixSlice fromString(const QString& text);
    ~SarvixSlice();
    SarvixSlice(SarvixSlice&& other) noexcept;
    SarvixSlice(const SarvixSlice&) = delete;
    SarvixSlice& operator=(const SarvixSlice&) = delete;
    SarvixSlice& operator=(SarvixSlice&&) = delete;

    const uint8_t* data() const { return m_data; }
    size_t size() const { return m_size; }

private:
    SarvixSlice() = default;
    uint8_t* m_data = nullptr;
    size_t m_size = 0;
    size_t m_allocated = 0;
};
