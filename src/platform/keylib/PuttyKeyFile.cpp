#include "PuttyKeyFile.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <charconv>
#include <cstring>

namespace sarvix {
namespace {

constexpr std::string_view kMacKeyPrefix = "putty-private-key-file-mac-key";
constexpr size_t kLineWidth = 64;
constexpr size_t kMaxLines = 1u << 20;

const char* argonName(argon2_type t)
{
    switch (t) {
    case Argon2_d:
        return "Argon2d";
    case Argon2_i:
        return "Argon2i";
    default:
        return "Argon2id";
    }
}

bool macData(const PuttyKeyFile& f, const Bytes& plainPrivate, WireWriter& w)
{
    w.string(f.algorithm);
    w.string(f.encrypted ? "aes256-cbc" : "none");
    w.string(view(Bytes(f.comment.begin(), f.comment.end())));
    w.string(f.publicBlob);
    w.string(plainPrivate);
    return true;
}

// Cipher key (32), IV (16) and MAC key of the file for this passphrase.
bool deriveKeys(const PuttyKeyFile& f, const Bytes& pass, Bytes& cipherKey, Bytes& iv, Bytes& macKey)
{
    if (f.version == 2) {
        macKey.assign(SHA_DIGEST_LENGTH, 0);
        Bytes m = toBytes(kMacKeyPrefix);
        m.insert(m.end(), pass.begin(), pass.end());
        SHA1(m.data(), m.size(), macKey.data());
        if (!f.encrypted) {
            return true;
        }
        cipherKey.assign(2 * SHA_DIGEST_LENGTH, 0);
        for (uint8_t i = 0; i < 2; ++i) {
            Bytes in = {0, 0, 0, i};
            in.insert(in.end(), pass.begin(), pass.end());
            SHA1(in.data(), in.size(), cipherKey.data() + i * SHA_DIGEST_LENGTH);
        }
        cipherKey.resize(32);
        iv.assign(16, 0);
        return true;
    }
    if (!f.encrypted) {
        macKey.clear(); // format 3 without encryption: HMAC with an empty key
        return true;
    }
    Bytes out(80, 0);
    const int rc = argon2_hash(f.kdf.passes, f.kdf.memoryKiB, f.kdf.parallelism, pass.data(), pass.size(),
                               f.kdf.salt.data(), f.kdf.salt.size(), out.data(), out.size(), nullptr, 0,
                               f.kdf.type, ARGON2_VERSION_13);
    if (rc != ARGON2_OK) {
        return false;
    }
    cipherKey.assign(out.begin(), out.begin() + 32);
    iv.assign(out.begin() + 32, out.begin() + 48);
    macKey.assign(out.begin() + 48, out.end());
    return true;
}

bool computeMac(const PuttyKeyFile& f, const Bytes& macKey, const Bytes& plainPrivate, Bytes& mac)
{
    WireWriter w;
    macData(f, plainPrivate, w);
    const EVP_MD* md = f.version == 2 ? EVP_sha1() : EVP_sha256();
    unsigned len = 0;
    mac.assign(EVP_MAX_MD_SIZE, 0);
    static const uint8_t kEmpty = 0;
    if (!HMAC(md, macKey.empty() ? &kEmpty : macKey.data(), int(macKey.size()), w.bytes().data(), w.bytes().size(),
              mac.data(), &len)) {
        return false;
    }
    mac.resize(len);
    return true;
}

bool aesCbc(const Bytes& key, const Bytes& iv, Bytes& data, bool encrypt)
{
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n1 = 0;
    int n2 = 0;
    const bool ok = ctx && data.size() % 16 == 0 && !data.empty() && data.size() <= size_t(INT32_MAX)
        && EVP_CipherInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) == 1
        && EVP_CIPHER_CTX_set_padding(ctx, 0) == 1
        && EVP_CipherUpdate(ctx, data.data(), &n1, data.data(), int(data.size())) == 1
        && EVP_CipherFinal_ex(ctx, data.data() + n1, &n2) == 1;
    EVP_CIPHER_CTX_free(ctx);
    return ok && size_t(n1 + n2) == data.size();
}

// Lines of the file, each without its line end.
class LineReader {
public:
    explicit LineReader(std::string_view text)
        : m_text(text)
    {
    }
    bool next(std::string_view& line)
    {
        if (m_pos >= m_text.size()) {
            return false;
        }
        size_t end = m_text.find('\n', m_pos);
        if (end == std::string_view::npos) {
            end = m_text.size();
        }
        line = m_text.substr(m_pos, end - m_pos);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        m_pos = end + 1;
        return true;
    }
    // "Name: value"
    bool header(std::string_view name, std::string_view& value)
    {
        std::string_view line;
        if (!next(line) || line.size() < name.size() + 2 || line.substr(0, name.size()) != name
            || line.substr(name.size(), 2) != ": ") {
            return false;
        }
        value = line.substr(name.size() + 2);
        return true;
    }
    bool number(std::string_view name, uint32_t max, uint32_t& out)
    {
        std::string_view v;
        if (!header(name, v) || v.empty() || v.size() > 10) {
            return false;
        }
        uint64_t n = 0;
        for (char c : v) {
            if (c < '0' || c > '9') {
                return false;
            }
            n = n * 10 + uint64_t(c - '0');
        }
        if (n > max) {
            return false;
        }
        out = uint32_t(n);
        return true;
    }
    bool base64Lines(std::string_view name, Bytes& out)
    {
        uint32_t count = 0;
        if (!number(name, kMaxLines, count)) {
            return false;
        }
        Text joined;
        for (uint32_t i = 0; i < count; ++i) {
            std::string_view line;
            if (!next(line)) {
                return false;
            }
            joined.append(line);
        }
        return base64Decode(joined, out);
    }

private:
    std::string_view m_text;
    size_t m_pos = 0;
};

// Length of the private fields for the algorithm, so padding can be dropped.
bool privateFieldsLength(std::string_view algorithm, const Bytes& blob, size_t& length)
{
    const KeyKind kind = kindFromSshName(algorithm);
    WireReader in(blob);
    std::string_view s;
    int fields = 0;
    switch (kind) {
    case KeyKind::none:
        return false;
    case KeyKind::rsa:
        fields = 4;
        break;
    default:
        fields = 1;
        break;
    }
    for (int i = 0; i < fields; ++i) {
        if (!in.string(s)) {
            return false;
        }
    }
    length = blob.size() - in.remaining();
    return true;
}

} // namespace

std::optional<PuttyKeyFile> PuttyKeyFile::fromKey(const EVP_PKEY* key, std::string_view comment)
{
    if (comment.find_first_of("\r\n") != std::string_view::npos) {
        return std::nullopt; // would break the line-based file
    }
    PuttyKeyFile f;
    f.version = 3;
    f.algorithm = std::string(sshName(kindOf(key)));
    f.comment.assign(comment.begin(), comment.end());
    f.publicBlob = sarvix::publicBlob(key);
    WireWriter priv;
    if (f.algorithm.empty() || f.publicBlob.empty() || !writePuttyPrivate(key, priv)) {
        return std::nullopt;
    }
    f.privateBlob = std::move(priv.bytes());
    return f;
}

std::optional<PuttyKeyFile> PuttyKeyFile::parse(std::string_view text)
{
    LineReader lines(text);
    std::string_view first;
    if (!lines.next(first)) {
        return std::nullopt;
    }
    PuttyKeyFile f;
    constexpr std::string_view kV2 = "PuTTY-User-Key-File-2: ";
    constexpr std::string_view kV3 = "PuTTY-User-Key-File-3: ";
    if (first.substr(0, kV2.size()) == kV2) {
        f.version = 2;
    } else if (first.substr(0, kV3.size()) == kV3) {
        f.version = 3;
    } else {
        return std::nullopt;
    }
    f.algorithm = std::string(first.substr(kV3.size()));
    if (kindFromSshName(f.algorithm) == KeyKind::none) {
        return std::nullopt;
    }
    std::string_view encryption;
    std::string_view comment;
    if (!lines.header("Encryption", encryption) || !lines.header("Comment", comment)) {
        return std::nullopt;
    }
    if (encryption == "aes256-cbc") {
        f.encrypted = true;
    } else if (encryption != "none") {
        return std::nullopt;
    }
    f.comment.assign(comment.begin(), comment.end());
    if (!lines.base64Lines("Public-Lines", f.publicBlob)) {
        return std::nullopt;
    }
    WireReader pub(f.publicBlob);
    std::string_view pubType;
    if (!pub.string(pubType) || pubType != f.algorithm) {
        return std::nullopt;
    }
    if (f.version == 3 && f.encrypted) {
        std::string_view kdf;
        std::string_view salt;
        if (!lines.header("Key-Derivation", kdf)) {
            return std::nullopt;
        }
        if (kdf == "Argon2id") {
            f.kdf.type = Argon2_id;
        } else if (kdf == "Argon2i") {
            f.kdf.type = Argon2_i;
        } else if (kdf == "Argon2d") {
            f.kdf.type = Argon2_d;
        } else {
            return std::nullopt;
        }
        if (!lines.number("Argon2-Memory", kMaxMemoryKiB, f.kdf.memoryKiB)
            || !lines.number("Argon2-Passes", kMaxPasses, f.kdf.passes)
            || !lines.number("Argon2-Parallelism", kMaxParallelism, f.kdf.parallelism)
            || !lines.header("Argon2-Salt", salt) || !hexDecode(salt, f.kdf.salt) || f.kdf.salt.size() < 8
            || f.kdf.passes == 0 || f.kdf.parallelism == 0 || f.kdf.memoryKiB < 8 * f.kdf.parallelism) {
            return std::nullopt;
        }
    }
    std::string_view macHex;
    if (!lines.base64Lines("Private-Lines", f.privateBlob) || !lines.header("Private-MAC", macHex)
        || !hexDecode(macHex, f.mac)) {
        return std::nullopt;
    }
    if (f.encrypted) {
        if (f.privateBlob.empty() || f.privateBlob.size() % 16 != 0) {
            return std::nullopt;
        }
        return f;
    }
    Bytes cipherKey;
    Bytes iv;
    Bytes macKey;
    Bytes mac;
    size_t fields = 0;
    if (!deriveKeys(f, {}, cipherKey, iv, macKey) || !computeMac(f, macKey, f.privateBlob, mac)
        || mac.size() != f.mac.size() || CRYPTO_memcmp(mac.data(), f.mac.data(), mac.size()) != 0
        || !privateFieldsLength(f.algorithm, f.privateBlob, fields)) {
        return std::nullopt;
    }
    WireReader priv(f.privateBlob);
    if (!readPuttyPrivate(kindFromSshName(f.algorithm), f.publicBlob, priv)) {
        return std::nullopt;
    }
    f.mac.clear();
    return f;
}

PuttyKeyFile::Outcome PuttyKeyFile::decrypt(const Bytes& passphrase, PuttyKeyFile& out) const
{
    if (!encrypted) {
        out = *this;
        return Outcome::ok;
    }
    Bytes cipherKey;
    Bytes iv;
    Bytes macKey;
    Bytes plain = privateBlob;
    if (!deriveKeys(*this, passphrase, cipherKey, iv, macKey) || !aesCbc(cipherKey, iv, plain, false)) {
        return Outcome::failed;
    }
    Bytes mac;
    if (!computeMac(*this, macKey, plain, mac)) {
        return Outcome::failed;
    }
    if (mac.size() != this->mac.size() || CRYPTO_memcmp(mac.data(), this->mac.data(), mac.size()) != 0) {
        return Outcome::wrongPassphrase;
    }
    size_t fields = 0;
    WireReader check(plain);
    if (!privateFieldsLength(algorithm, plain, fields)
        || !readPuttyPrivate(kindFromSshName(algorithm), publicBlob, check)) {
        return Outcome::failed;
    }
    out = *this;
    out.encrypted = false;
    out.privateBlob.assign(plain.begin(), plain.begin() + ptrdiff_t(fields)); // without the padding
    out.mac.clear();
    out.kdf = {};
    return Outcome::ok;
}

bool PuttyKeyFile::encrypt(const Bytes& passphrase, const PuttyKdf& settings, PuttyKeyFile& out) const
{
    if (encrypted) {
        return false;
    }
    out = *this;
    out.version = 3;
    out.mac.clear();
    if (passphrase.empty()) {
        return true; // no passphrase: stays unencrypted
    }
    out.encrypted = true;
    out.kdf = settings;
    out.kdf.salt.assign(16, 0);
    Bytes plain = privateBlob;
    const size_t padded = (plain.size() + 15) / 16 * 16;
    const size_t padLen = (padded == plain.size() && !plain.empty()) ? 0 : padded - plain.size();
    plain.resize(plain.size() + padLen, 0);
    if (!randomBytes(plain.data() + plain.size() - padLen, padLen)
        || !randomBytes(out.kdf.salt.data(), out.kdf.salt.size())) {
        return false;
    }
    Bytes cipherKey;
    Bytes iv;
    Bytes macKey;
    if (!deriveKeys(out, passphrase, cipherKey, iv, macKey) || !computeMac(out, macKey, plain, out.mac)) {
        return false;
    }
    if (!aesCbc(cipherKey, iv, plain, true)) {
        return false;
    }
    out.privateBlob = std::move(plain);
    return true;
}

bool PuttyKeyFile::write(Text& out) const
{
    Bytes mac = this->mac;
    if (!encrypted) {
        Bytes cipherKey;
        Bytes iv;
        Bytes macKey;
        if (!deriveKeys(*this, {}, cipherKey, iv, macKey) || !computeMac(*this, macKey, privateBlob, mac)) {
            return false;
        }
    }
    const Text pub = base64Encode(publicBlob);
    const Text priv = base64Encode(privateBlob);
    out.clear();
    out += "PuTTY-User-Key-File-";
    out += char('0' + version);
    out += ": ";
    out += algorithm;
    out += "\nEncryption: ";
    out += encrypted ? "aes256-cbc" : "none";
    out += "\nComment: ";
    out += comment;
    out += "\nPublic-Lines: ";
    out += std::to_string((pub.size() + kLineWidth - 1) / kLineWidth);
    out += '\n';
    appendWrapped(out, pub, kLineWidth);
    if (version == 3 && encrypted) {
        out += "Key-Derivation: ";
        out += argonName(kdf.type);
        out += "\nArgon2-Memory: " + std::to_string(kdf.memoryKiB);
        out += "\nArgon2-Passes: " + std::to_string(kdf.passes);
        out += "\nArgon2-Parallelism: " + std::to_string(kdf.parallelism);
        out += "\nArgon2-Salt: ";
        out += hexEncode(kdf.salt.data(), kdf.salt.size());
        out += '\n';
    }
    out += "Private-Lines: ";
    out += std::to_string((priv.size() + kLineWidth - 1) / kLineWidth);
    out += '\n';
    appendWrapped(out, priv, kLineWidth);
    out += "Private-MAC: ";
    out += hexEncode(mac.data(), mac.size());
    out += '\n';
    return true;
}

Text PuttyKeyFile::publicRepr() const
{
    Text out = "---- BEGIN SSH2 PUBLIC KEY ----\nComment: \"";
    for (char c : comment) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    out += "\"\n";
    appendWrapped(out, base64Encode(publicBlob), kLineWidth);
    out += "---- END SSH2 PUBLIC KEY ----\n";
    return out;
}

} // namespace sarvix
