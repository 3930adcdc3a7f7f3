#include "crypto/CryptoUtils.h"

#include "core/AppPaths.h"
#include "core/SecretMemory.h"
#include "core/StringHelper.h"
#include "crypto/CryptoLibrary.h"
#include "crypto/JsonAccess.h"
#include "crypto/KeptLibraries.h"
#include "core/Json.h"

#include <QCoroFuture>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QtConcurrent/QtConcurrentRun>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <string.h>
#include <vector>

namespace {

std::mutex s_libraryMutex;
std::atomic<const CryptoLibrary*> s_library {nullptr}; // never closed
KeptLibraries<CryptoLibrary> s_opened; // guarded by s_libraryMutex
QString s_testPath;

const CryptoLibrary& requireLibrary()
{
    const CryptoLibrary* lib = CryptoUtils::getDynamicLibrary();
    if (!lib) {
        throw CryptoError("The crypto library could not be opened");
    }
    return *lib;
}

QStringList libraryCandidates()
{
    if (!s_testPath.isEmpty()) {
        return {s_testPath};
    }
    return AppPaths::nativeLibraryCandidates(CryptoUtils::kLibraryFileName);
}

// Each UTF-16 code unit cut to its low 8 bits.
QByteArray codeUnitBytes(const QString& text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        out[i] = char(text.at(i).unicode() & 0xFF);
    }
    return out;
}

// Texts given to decryptData and decryptAssymetric.
QByteArray decodeForDecryption(const CryptoValue& v)
{
    if (v.isBytes()) {
        return v.bytes();
    }
    const QString text = v.text();
    if (auto decoded = CryptoUtils::base64DecodeSafe(text)) {
        return *decoded;
    }
    return codeUnitBytes(text);
}

QString jsonText(const Json& v)
{
    return JsonAccess::text(v).value_or(QString());
}

} // namespace

// ---- NativeBuffer --------------------------------------------------------------

NativeBuffer::NativeBuffer(size_t size)
    : m_size(size)
{
    // calloc gives the zero-filled memory the library expects; one byte at
    // least so that an empty input still has a valid pointer.
    m_data = static_cast<uint8_t*>(std::calloc(size ? size : 1, 1));
    if (!m_data) {
        m_size = 0;
        throw std::bad_alloc();
    }
}

NativeBuffer::~NativeBuffer()
{
    release();
}

NativeBuffer::NativeBuffer(NativeBuffer&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr))
    , m_size(std::exchange(other.m_size, 0))
{
}

NativeBuffer& NativeBuffer::operator=(NativeBuffer&& other) noexcept
{
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

void NativeBuffer::release()
{
    if (m_data) {
        // Buffers hold keys and plain text: wipe before giving the memory back.
        explicit_bzero(m_data, m_size);
        std::free(m_data);
        m_data = nullptr;
        m_size = 0;
    }
}

QByteArray NativeBuffer::copy(size_t n) const
{
    n = std::min(n, m_size);
    return QByteArray(reinterpret_cast<const char*>(m_data), qsizetype(n));
}

// ---- Library -------------------------------------------------------------------

const CryptoLibrary* CryptoUtils::getDynamicLibrary()
{
    // Lock-free once open: the bulk workers call this for every entry.
    if (const CryptoLibrary* lib = s_library.load(std::memory_order_acquire)) {
        return lib;
    }
    std::lock_guard lock(s_libraryMutex);
    if (const CryptoLibrary* lib = s_library.load(std::memory_order_acquire)) {
        return lib;
    }
    for (const QString& candidate : libraryCandidates()) {
        if (candidate.contains(u'/') && !QFileInfo::exists(candidate)) {
            continue;
        }
        auto library = std::make_unique<QLibrary>(candidate);
        auto resolved = std::make_unique<CryptoLibrary>();
        if (library->load() && resolved->resolve(*library)) {
            const CryptoLibrary* table = s_opened.keep(std::move(library), std::move(resolved));
            s_library.store(table, std::memory_order_release);
            return table;
        }
    }
    qDebug().noquote() << QStringLiteral("The crypto library %1 could not be opened").arg(kLibraryFileName);
    return nullptr;
}

void CryptoUtils::setLibraryPathForTesting(const QString& path)
{
    std::lock_guard lock(s_libraryMutex);
    s_testPath = path;
    s_library.store(nullptr, std::memory_order_release); // the previous one stays loaded: workers may still use it
}

NativeBuffer CryptoUtils::listToPointer(const QByteArray& bytes)
{
    NativeBuffer buffer{size_t(bytes.size())};
    if (!bytes.isEmpty()) {
        std::memcpy(buffer.data(), bytes.constData(), size_t(bytes.size()));
    }
    return buffer;
}

// ---- Keys ------------------------------------------------------------------------

QCoro::Task<QByteArray> CryptoUtils::generateKey(int length)
{
    const CryptoLibrary& lib = requireLibrary();
    if (length < 0) {
        throw CryptoError("A key length cannot be negative");
    }
    NativeBuffer out{size_t(length)};
    lib.generateKey(out.data(), uint64_t(length));
    co_return out.copy(out.size());
}

QCoro::Task<QString> CryptoUtils::generateKeyPair()
{
    const CryptoLibrary& lib = requireLibrary();
    const int8_t size = lib.generateKeyPairSize();
    if (size <= 0) {
        co_return QStringLiteral("{}");
    }
    NativeBuffer privateKey{size_t(size)};
    NativeBuffer publicKey{size_t(size)};
    if (lib.generateKeyPair(privateKey.data(), privateKey.size(), publicKey.data(), publicKey.size()) != 0) {
        co_return QStringLiteral("{}");
    }
    Json pair = Json::object();
    SecretMemory::Guard<Json> pairGuard(pair);
    pair["publicKey"] = publicKey.copy(publicKey.size())
                            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
                            .toStdString();
    // Every form the private key takes on its way into the text is wiped.
    QByteArray privateBytes = privateKey.copy(privateKey.size());
    QByteArray privateText = privateBytes.toBase64(QByteArray::Base64UrlEncoding);
    SecretMemory::wipe(privateBytes);
    pair["privateKey"] = std::string(privateText.constData(), size_t(privateText.size()));
    SecretMemory::wipe(privateText);
    // Base64 and the member names hold no character the safe encoder would drop.
    QByteArray text = SecretMemory::dumpJson(pair);
    const QString result = QString::fromUtf8(text);
    SecretMemory::wipe(text);
    co_return result;
}

// ---- Symmetric -------------------------------------------------------------------

std::optional<QByteArray> CryptoUtils::encryptDataSync(const CryptoValue& data, const CryptoValue& key)
{
    const CryptoLibrary& lib = requireLibrary();
    if (data.isNull() || key.isNull()) {
        return std::nullopt;
    }
    // Copies made here are wiped on every path; the caller's own bytes are theirs to wipe.
    QByteArray dataBytes = data.isText() ? data.text().toUtf8() : data.bytes();
    std::optional<SecretMemory::Guard<QByteArray>> dataGuard;
    if (data.isText()) {
        dataGuard.emplace(dataBytes);
    }
    QByteArray keyBytes;
    std::optional<SecretMemory::Guard<QByteArray>> keyGuard;
    if (key.isText()) {
        keyBytes = base64DecodeSafe(key.text()).value_or(key.text().toUtf8());
        keyGuard.emplace(keyBytes);
    } else {
        keyBytes = key.bytes();
    }
    // The size export takes a 32-bit length: larger data cannot be encrypted.
    if (dataBytes.size() > qsizetype(std::numeric_limits<uint32_t>::max())) {
        return std::nullopt;
    }
    const int64_t size = lib.encryptSize(uint32_t(dataBytes.size()), 0);
    if (size <= 0) {
        return std::nullopt;
    }
    NativeBuffer out{size_t(size)};
    NativeBuffer in = listToPointer(dataBytes);
    NativeBuffer k = listToPointer(keyBytes);
    const int64_t n = lib.encrypt(in.data(), in.size(), k.data(), k.size(), nullptr, 0, out.data(),
                                  out.size(), 0);
    if (n <= 0) {
        return std::nullopt;
    }
    return out.copy(size_t(n));
}

QCoro::Task<std::optional<QString>> CryptoUtils::encryptData(CryptoValue data, CryptoValue key)
{
    auto bytes = encryptDataSync(data, key);
    if (!bytes) {
        co_return std::nullopt;
    }
    co_return QString::fromLatin1(bytes->toBase64());
}

QCoro::Task<std::optional<QByteArray>> CryptoUtils::encryptDataAsBytes(CryptoValue data, CryptoValue key)
{
    co_return encryptDataSync(data, key);
}

std::optional<QByteArray> CryptoUtils::decryptDesktop(const QByteArray& data, const QByteArray& key)
{
    try {
        const CryptoLibrary* lib = getDynamicLibrary();
        if (!lib) {
            return std::nullopt;
        }
        NativeBuffer out(size_t(data.size()) + 1);
        NativeBuffer in = listToPointer(data);
        NativeBuffer k = listToPointer(key);
        const int64_t n = lib->decrypt(in.data(), uint64_t(data.size()), k.data(), uint64_t(key.size()),
                                       nullptr, 0, out.data(), out.size());
        if (n <= 0) {
            qDebug().noquote() << QStringLiteral("Desktop decryption failed with result code: %1").arg(n);
            return std::nullopt;
        }
        return out.copy(size_t(n));
    } catch (const std::exception& e) {
        qDebug().noquote() << QStringLiteral("Desktop decryption error: %1").arg(QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

namespace {

std::optional<QByteArray> decryptDataBytes(const CryptoValue& data, const CryptoValue& key)
{
    if (data.isNull() || key.isNull()) {
        return std::nullopt;
    }
    if ((data.isText() && data.text().isEmpty()) || (key.isText() && key.text().isEmpty())
        || (data.isBytes() && data.bytes().isEmpty())) {
        return std::nullopt;
    }
    try {
        QByteArray keyBytes = decodeForDecryption(key);
        std::optional<SecretMemory::Guard<QByteArray>> keyGuard;
        if (key.isText()) {
            keyGuard.emplace(keyBytes); // a decoded copy of ours
        }
        return CryptoUtils::decryptDesktop(decodeForDecryption(data), keyBytes);
    } catch (const std::exception& e) {
        qDebug().noquote() << QStringLiteral("Error in decryptData: %1").arg(QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

} // namespace

QCoro::Task<std::optional<QString>> CryptoUtils::decryptData(CryptoValue data, CryptoValue key)
{
    auto bytes = decryptDataBytes(data, key);
    if (!bytes) {
        co_return std::nullopt;
    }
    QString text = decodeDecryptedBytes(*bytes);
    SecretMemory::wipe(*bytes);
    co_return text;
}

QCoro::Task<std::optional<QByteArray>> CryptoUtils::decryptDataAsBytes(CryptoValue data, CryptoValue key)
{
    co_return decryptDataBytes(data, key);
}

std::optional<QString> CryptoUtils::decryptDataDesktopSync(const QString& cipherText, const QByteArray& key)
{
    if (cipherText.isNull() || key.isNull()) {
        return std::nullopt;
    }
    const CryptoLibrary& lib = requireLibrary();
    const QByteArray data = base64DecodeStrict(cipherText);
    NativeBuffer out(size_t(data.size()) + 1);
    NativeBuffer in = listToPointer(data);
    NativeBuffer k = listToPointer(key);
    const int64_t n = lib.decrypt(in.data(), in.size(), k.data(),
                                  uint64_t(key.size()), nullptr, 0, out.data(), out.size());
    if (n < 1) {
        return std::nullopt;
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(out.data()), qsizetype(n));
}

// ---- Asymmetric ------------------------------------------------------------------

QCoro::Task<std::optional<QByteArray>> CryptoUtils::encryptAssymetric(QByteArray data, QByteArray publicKey)
{
    const CryptoLibrary& lib = requireLibrary();
    const int64_t size = lib.encryptAsymmetricSize(uint64_t(data.size()), 0);
    if (size <= 0) {
        co_return std::nullopt;
    }
    NativeBuffer out{size_t(size)};
    NativeBuffer in = listToPointer(data);
    NativeBuffer k = listToPointer(publicKey);
    const int64_t n = lib.encryptAsymmetric(in.data(), uint64_t(data.size()), k.data(),
                                            uint64_t(publicKey.size()), nullptr, 0, out.data(),
                                            out.size(), 0);
    if (n < 1) {
        co_return std::nullopt;
    }
    co_return out.copy(size_t(n));
}

QCoro::Task<std::optional<QString>> CryptoUtils::decryptAssymetric(CryptoValue data, CryptoValue privateKey)
{
    const CryptoLibrary& lib = requireLibrary();
    if (data.isNull() || privateKey.isNull()) {
        co_return std::nullopt;
    }
    const QByteArray dataBytes = decodeForDecryption(data);
    QByteArray keyBytes = decodeForDecryption(privateKey);
    std::optional<SecretMemory::Guard<QByteArray>> keyGuard;
    if (privateKey.isText()) {
        keyGuard.emplace(keyBytes);
    }
    if (dataBytes.isEmpty()) {
        co_return std::nullopt;
    }
    NativeBuffer out(size_t(dataBytes.size()) + 1);
    NativeBuffer in = listToPointer(dataBytes);
    NativeBuffer k = listToPointer(keyBytes);
    const int64_t n = lib.decryptAsymmetric(in.data(), uint64_t(dataBytes.size()), k.data(),
                                            k.size(), nullptr, 0,
                                            out.data(), out.size());
    if (n <= 0) {
        co_return std::nullopt;
    }
    QByteArray plain = out.copy(size_t(n));
    QByteArray text = plain.toBase64();
    SecretMemory::wipe(plain);
    const QString result = QString::fromLatin1(text);
    SecretMemory::wipe(text);
    co_return result;
}

// ---- Derivations -----------------------------------------------------------------

std::optional<QByteArray> CryptoUtils::deriveKeyPbkdf2Sync(const QByteArray& password, int length)
{
    try {
        const CryptoLibrary* lib = getDynamicLibrary();
        if (!lib || length < 0) {
            return std::nullopt;
        }
        NativeBuffer out{size_t(length)};
        NativeBuffer in = listToPointer(password);
        const int64_t n = lib->deriveKeyPbkdf2(in.data(), uint64_t(password.size()), nullptr, 0, 10000,
                                               out.data(), uint64_t(length));
        if (n < 0) {
            qDebug().noquote() << QStringLiteral("PBKDF2 derivation failed with result code: %1").arg(n);
            return std::nullopt;
        }
        return out.copy(out.size());
    } catch (const std::exception& e) {
        qDebug().noquote() << QStringLiteral("PBKDF2 exception: %1").arg(QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

QCoro::Task<std::optional<QByteArray>> CryptoUtils::deriveKeyPbkdf2(QByteArray password, int length)
{
    // Temporaries stay out of the co_await expression: g++ 12 destroys them twice there.
    QFuture<std::optional<QByteArray>> future =
        QtConcurrent::run([password, length] { return deriveKeyPbkdf2Sync(password, length); });
    std::optional<QByteArray> result = co_await future;
    co_return result;
}

QCoro::Task<QByteArray> CryptoUtils::getArgon2Params()
{
    const CryptoLibrary& lib = requireLibrary();
    const int64_t size = lib.getDefaultArgon2ParametersSize();
    if (size <= 0 || size > std::numeric_limits<uint32_t>::max()) {
        co_return QByteArray();
    }
    NativeBuffer out{size_t(size)};
    lib.getDefaultArgon2Parameters(out.data(), uint32_t(size));
    co_return out.copy(out.size());
}

std::optional<QByteArray> CryptoUtils::deriveKeyArgon2Sync(const QByteArray& password, const QByteArray& parameters)
{
    const CryptoLibrary& lib = requireLibrary();
    NativeBuffer out(32);
    NativeBuffer in = listToPointer(password);
    NativeBuffer params = listToPointer(parameters);
    const int64_t n = lib.deriveKeyArgon2(in.data(), uint64_t(password.size()), params.data(),
                                          uint64_t(parameters.size()), out.data(), 32);
    if (n < 0) {
        return std::nullopt;
    }
    return out.copy(32);
}

QCoro::Task<std::optional<QByteArray>> CryptoUtils::deriveKeyArgon2(QByteArray password, QByteArray parameters)
{
    requireLibrary(); // raised here, on the caller's side
    QFuture<std::optional<QByteArray>> future =
        QtConcurrent::run([password, parameters] { return deriveKeyArgon2Sync(password, parameters); });
    std::optional<QByteArray> result = co_await future;
    co_return result;
}

// ---- Protected values ------------------------------------------------------------

QCoro::Task<std::optional<QString>> CryptoUtils::tryEncryptToBase64(QByteArray data, std::optional<QString> base64Key)
{
    if (!base64Key || base64Key->isEmpty()) {
        co_return std::nullopt;
    }
    try {
        QByteArray key = base64DecodeStrict(*base64Key);
        SecretMemory::Guard<QByteArray> keyGuard(key);
        auto cipher = encryptDataSync(data, key);
        if (!cipher) {
            co_return std::nullopt;
        }
        co_return QString::fromLatin1(cipher->toBase64());
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<QString>> CryptoUtils::decryptPasswordValue(std::optional<QString> value,
                                                                      std::optional<QString> firstKey,
                                                                      std::optional<QString> secondKey)
{
    if (!value || !firstKey || !secondKey) {
        co_return std::nullopt;
    }
    const Json decoded = StringHelper::jsonDecodeSafe(*value);
    if (!decoded.is_object()) {
        throw CryptoError("A password value must be a JSON object");
    }
    const auto it = decoded.find("Data");
    if (it == decoded.end() || it->is_null()) {
        co_return std::nullopt;
    }
    const CryptoValue data = it->is_string() ? CryptoValue(jsonText(*it)) : CryptoValue();
    auto attempt = [&](const QString& base64Key) -> std::optional<QString> {
        QByteArray key = base64DecodeStrict(base64Key);
        SecretMemory::Guard<QByteArray> keyGuard(key);
        auto bytes = decryptDataBytes(data, key);
        if (!bytes) {
            return std::nullopt;
        }
        SecretMemory::Guard<QByteArray> plainGuard(*bytes);
        return decodeDecryptedBytes(*bytes);
    };
    std::optional<QString> result;
    try {
        result = attempt(*firstKey);
    } catch (const CryptoError&) {
        // The first key is not Base64: the value was written with the second.
        result = attempt(*secondKey);
    }
    co_return result;
}

QCoro::Task<std::optional<QString>> CryptoUtils::decryptOfflineSensitive(QString value, Json entry)
{
    // This copy of the entry carries its keys.
    SecretMemory::Guard<Json> entryGuard(entry);
    try {
        const Json decoded = StringHelper::jsonDecodeSafe(value);
        if (!decoded.is_object() || !entry.is_object()) {
            co_return value;
        }
        const auto meta = entry.find("metadata");
        if (meta == entry.end() || !meta->is_object()) {
            co_return value;
        }
        const auto type = decoded.find("Type");
        const bool passwordKey = type != decoded.end() && type->is_number_integer() && type->get<int64_t>() == 1;
        const auto key = meta->find(passwordKey ? "passwordKey" : "sensitiveKey");
        if (key == meta->end() || key->is_null() || (key->is_string() && key->get<std::string>().empty())) {
            co_return QStringLiteral("");
        }
        if (!key->is_string()) {
            co_return value;
        }
        QString keyText = jsonText(*key);
        QByteArray keyBytes = base64DecodeStrict(keyText);
        SecretMemory::wipe(keyText);
        SecretMemory::Guard<QByteArray> keyGuard(keyBytes);
        const auto data = decoded.find("Data");
        if (data == decoded.end() || !data->is_string()) {
            co_return std::nullopt;
        }
        auto bytes = decryptDataBytes(CryptoValue(jsonText(*data)), keyBytes);
        if (!bytes) {
            co_return std::nullopt;
        }
        std::optional<QString> text = decodeDecryptedBytes(*bytes);
        SecretMemory::wipe(*bytes);
        co_return text;
    } catch (const std::exception&) {
        co_return value;
    }
}

// ---- Text helpers ----------------------------------------------------------------

QString CryptoUtils::decodeDecryptedBytes(const QByteArray& bytes)
{
    // Qt's decoder replaces malformed sequences with U+FFFD and never fails.
    return QString::fromUtf8(bytes);
}

std::optional<QByteArray> CryptoUtils::toByteList(const Json& value)
{
    if (value.is_binary()) {
        const auto& bin = value.get_binary();
        return QByteArray(reinterpret_cast<const char*>(bin.data()), qsizetype(bin.size()));
    }
    if (!value.is_array()) {
        return std::nullopt;
    }
    QByteArray out;
    out.reserve(qsizetype(value.size()));
    for (const Json& element : value) {
        if (!element.is_number_integer()) {
            return std::nullopt;
        }
        out.append(char(element.get<int64_t>() & 0xFF));
    }
    return out;
}

QString CryptoUtils::addPaddingToBase64String(const QString& text)
{
    return StringHelper::addBase64Padding(text);
}

QString CryptoUtils::removeBase64Padding(const QString& text)
{
    if (!text.contains(u'=')) {
        return text;
    }
    QString out = text;
    out.remove(u'=');
    return out;
}

std::optional<QByteArray> CryptoUtils::base64DecodeSafe(const QString& text)
{
    return StringHelper::base64DecodeSafe(text);
}

QByteArray CryptoUtils::base64DecodeStrict(const QString& text)
{
    // One pass that checks and decodes: the bulk workers decrypt every entry
    // payload through here.
    static const auto table = [] {
        std::array<int8_t, 128> t {};
        t.fill(-1);
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int8_t i = 0; i < 64; ++i) {
            t[size_t(alphabet[i])] = i;
        }
        return t;
    }();
    const qsizetype n = text.size();
    if (n % 4 != 0) {
        throw CryptoError("Invalid Base64 text: wrong length");
    }
    qsizetype padding = 0;
    if (n > 0 && text.at(n - 1) == u'=') {
        padding = (n > 1 && text.at(n - 2) == u'=') ? 2 : 1;
    }
    QByteArray out((n / 4) * 3 - padding, Qt::Uninitialized);
    const char16_t* in = reinterpret_cast<const char16_t*>(text.utf16());
    char* dst = out.data();
    const qsizetype body = n - padding;
    uint32_t acc = 0;
    int bits = 0;
    qsizetype written = 0;
    for (qsizetype i = 0; i < body; ++i) {
        const char16_t c = in[i];
        const int v = c < 128 ? table[c] : -1;
        if (v < 0) {
            throw CryptoError("Invalid Base64 text: unexpected character");
        }
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            dst[written++] = char((acc >> bits) & 0xFF);
        }
    }
    Q_ASSERT(written == out.size());
    return out;
}
