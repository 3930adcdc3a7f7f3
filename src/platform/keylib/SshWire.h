#pragma once

#include <openssl/bn.h>
#include <openssl/crypto.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sarvix {

// Memory that may hold key material: wiped before it goes back to the heap.
template <typename T>
struct WipingAllocator {
    using value_type = T;
    WipingAllocator() = default;
    template <typename U>
    WipingAllocator(const WipingAllocator<U>&) noexcept
    {
    }
    T* allocate(size_t n) { return std::allocator<T>().allocate(n); }
    void deallocate(T* p, size_t n) noexcept
    {
        OPENSSL_cleanse(p, n * sizeof(T));
        std::allocator<T>().deallocate(p, n);
    }
    template <typename U>
    bool operator==(const WipingAllocator<U>&) const noexcept
    {
        return true;
    }
};

using Bytes = std::vector<uint8_t, WipingAllocator<uint8_t>>;
// Texts that may hold key material (PEM bodies, PPK files).
using Text = std::basic_string<char, std::char_traits<char>, WipingAllocator<char>>;

inline Bytes toBytes(std::string_view s)
{
    return Bytes(s.begin(), s.end());
}
inline std::string_view view(const Bytes& b)
{
    return {reinterpret_cast<const char*>(b.data()), b.size()};
}

struct BnFree {
    void operator()(BIGNUM* b) const { BN_clear_free(b); }
};
using BnPtr = std::unique_ptr<BIGNUM, BnFree>;

// Bounds-checked reader of the SSH wire encoding (RFC 4251): every length is
// checked against what remains before anything is read; after the first
// failure every read fails.
class WireReader {
public:
    WireReader(const uint8_t* data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    explicit WireReader(const Bytes& b)
        : WireReader(b.data(), b.size())
    {
    }

    bool u32(uint32_t& out);
    bool raw(size_t n, const uint8_t*& out);
    // A length-prefixed string, pointing into the buffer.
    bool string(std::string_view& out);
    bool string(Bytes& out);
    // A non-negative mpint of at most maxBits.
    BnPtr mpint(int maxBits = 16384);

    size_t remaining() const { return m_ok ? m_size - m_pos : 0; }
    const uint8_t* rest() const { return m_data + m_pos; }
    bool ok() const { return m_ok; }

private:
    bool fail()
    {
        m_ok = false;
        return false;
    }
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
    bool m_ok = true;
};

class WireWriter {
public:
    void u32(uint32_t v);
    void raw(const void* data, size_t n);
    void string(std::string_view s);
    void string(const Bytes& b) { string(view(b)); }
    bool mpint(const BIGNUM* bn);
    Bytes& bytes() { return m_out; }

private:
    Bytes m_out;
};

Text base64Encode(const uint8_t* data, size_t n);
inline Text base64Encode(const Bytes& b)
{
    return base64Encode(b.data(), b.size());
}
// Standard Base64; whitespace is skipped, '=' only at the end. False on any
// other character or a bad length.
bool base64Decode(std::string_view text, Bytes& out);

Text hexEncode(const uint8_t* data, size_t n);
bool hexDecode(std::string_view text, Bytes& out);

// Appends the text wrapped to lines of `width` characters, each ending in '\n'.
void appendWrapped(Text& out, std::string_view text, size_t width);

} // namespace sarvix
