#include "SshWire.h"

#include <cstring>

namespace sarvix {

bool WireReader::u32(uint32_t& out)
{
    const uint8_t* p = nullptr;
    if (!raw(4, p)) {
        return false;
    }
    out = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    return true;
}

bool WireReader::raw(size_t n, const uint8_t*& out)
{
    if (!m_ok || n > m_size - m_pos) {
        return fail();
    }
    out = m_data + m_pos;
    m_pos += n;
    return true;
}

bool WireReader::string(std::string_view& out)
{
    uint32_t n = 0;
    const uint8_t* p = nullptr;
    if (!u32(n) || !raw(n, p)) {
        return fail();
    }
    out = std::string_view(reinterpret_cast<const char*>(p), n);
    return true;
}

bool WireReader::string(Bytes& out)
{
    std::string_view s;
    if (!string(s)) {
        return false;
    }
    out.assign(s.begin(), s.end());
    return true;
}

BnPtr WireReader::mpint(int maxBits)
{
    std::string_view s;
    if (!string(s)) {
        return nullptr;
    }
    const auto* p = reinterpret_cast<const uint8_t*>(s.data());
    size_t n = s.size();
    if (n > 0 && (p[0] & 0x80)) {
        fail(); // negative
        return nullptr;
    }
    while (n > 0 && p[0] == 0) {
        ++p;
        --n;
    }
    if (n * 8 > size_t(maxBits) + 8) {
        fail();
        return nullptr;
    }
    BnPtr bn(BN_secure_new());
    if (!bn || !BN_bin2bn(p, int(n), bn.get())) {
        fail();
        return nullptr;
    }
    return bn;
}

void WireWriter::u32(uint32_t v)
{
    const uint8_t b[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    raw(b, 4);
}

void WireWriter::raw(const void* data, size_t n)
{
    const auto* p = static_cast<const uint8_t*>(data);
    m_out.insert(m_out.end(), p, p + n);
}

void WireWriter::string(std::string_view s)
{
    u32(uint32_t(s.size()));
    raw(s.data(), s.size());
}

bool WireWriter::mpint(const BIGNUM* bn)
{
    if (BN_is_negative(bn)) {
        return false;
    }
    const int n = BN_num_bytes(bn);
    Bytes buf(size_t(n) + 1, 0);
    if (n > 0 && BN_bn2binpad(bn, buf.data() + 1, n) != n) {
        return false;
    }
    // A leading zero byte keeps a value with its top bit set positive.
    const size_t skip = (n > 0 && (buf[1] & 0x80)) ? 0 : 1;
    u32(uint32_t(buf.size() - skip));
    raw(buf.data() + skip, buf.size() - skip);
    return true;
}

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int b64Value(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
} // namespace

Text base64Encode(const uint8_t* data, size_t n)
{
    Text out;
    out.reserve((n + 2) / 3 * 4);
    for (size_t i = 0; i < n; i += 3) {
        const uint32_t b0 = data[i];
        const uint32_t b1 = i + 1 < n ? data[i + 1] : 0;
        const uint32_t b2 = i + 2 < n ? data[i + 2] : 0;
        const uint32_t v = (b0 << 16) | (b1 << 8) | b2;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += i + 1 < n ? kAlphabet[(v >> 6) & 63] : '=';
        out += i + 2 < n ? kAlphabet[v & 63] : '=';
    }
    return out;
}

bool base64Decode(std::string_view text, Bytes& out)
{
    out.clear();
    out.reserve(text.size() / 4 * 3);
    uint32_t acc = 0;
    int bits = 0;
    size_t pad = 0;
    size_t symbols = 0;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            continue;
        }
        if (c == '=') {
            ++pad;
            ++symbols;
            if (pad > 2) {
                return false;
            }
            continue;
        }
        const int v = b64Value(c);
        if (v < 0 || pad > 0) {
            return false;
        }
        ++symbols;
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(uint8_t(acc >> bits));
        }
    }
    if (symbols % 4 != 0) {
        return false;
    }
    acc = 0;
    return true;
}

Text hexEncode(const uint8_t* data, size_t n)
{
    static const char kHex[] = "0123456789abcdef";
    Text out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        out += kHex[data[i] >> 4];
        out += kHex[data[i] & 15];
    }
    return out;
}

bool hexDecode(std::string_view text, Bytes& out)
{
    if (text.size() % 2 != 0) {
        return false;
    }
    auto nibble = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    out.clear();
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = nibble(text[i]);
        const int lo = nibble(text[i + 1]);
        if (hi < 0 || lo < 0) {
            return false;
        }
        out.push_back(uint8_t(hi * 16 + lo));
    }
    return true;
}

void appendWrapped(Text& out, std::string_view text, size_t width)
{
    for (size_t i = 0; i < text.size(); i += width) {
        out.append(text.substr(i, width));
        out += '\n';
    }
}

} // namespace sarvix
