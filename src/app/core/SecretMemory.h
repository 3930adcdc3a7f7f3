#pragma once

#include "core/Json.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// Wiping of memory that held keys or decrypted data, so that plain secrets do not
// linger in freed memory. Buffers are wiped in place; an implicitly shared Qt buffer
// is detached first, so only this holder's copy is wiped (every holder wipes its own).
class SecretMemory {
public:
    static void wipe(QByteArray& bytes);
    static void wipe(QString& text);
    static void wipe(std::string& text);
    // Every text value of the document (member names are not secrets); the value
    // is left null.
    static void wipe(Json& value);
    static void wipe(void* data, std::size_t size);

    // Wipes what it refers to when the scope ends, on every path.
    template <class T>
    class Guard {
    public:
        explicit Guard(T& value) : m_value(value) {}
        ~Guard() { SecretMemory::wipe(m_value); }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        T& m_value;
    };

    // An allocator that wipes memory before giving it back, for containers that grow
    // (and so copy and free) while they hold secrets.
    template <class T>
    struct WipingAllocator {
        using value_type = T;
        WipingAllocator() = default;
        template <class U>
        WipingAllocator(const WipingAllocator<U>&) noexcept {}
        T* allocate(std::size_t n) { return std::allocator<T>().allocate(n); }
        void deallocate(T* p, std::size_t n) noexcept
        {
            SecretMemory::wipe(p, n * sizeof(T));
            std::allocator<T>().deallocate(p, n);
        }
        template <class U>
        bool operator==(const WipingAllocator<U>&) const noexcept { return true; }
    };

    // The compact JSON text of a value, written without leaving copies behind: the
    // caller wipes the result.
    static QByteArray dumpJson(const Json& value);
};
