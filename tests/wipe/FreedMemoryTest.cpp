// Watches memory as it is given back: while a watch is on, every freed block is
// searched for the given secrets. The test program replaces the allocator's entry
// points (forwarding to the C library's own), or, under AddressSanitizer, installs
// its free hook; so blocks of C++ containers, Qt containers and the native buffers
// are all seen, including those freed inside the libraries. WIPE_TRACE=1 prints where
// each unwiped copy was freed.
#include "core/Json.h"
#include "crypto/CryptoUtils.h"
#include "http/AtelionSecureStorage.h"
#include "http/DpapiJsonFileMapStorage.h"
#include "support/Async.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <malloc.h>
#include <execinfo.h>
#include <unistd.h>

namespace {

constexpr int kMaxNeedles = 4;
std::atomic<bool> g_watching {false};
const char* g_needles[kMaxNeedles];
size_t g_needleSizes[kMaxNeedles];
int g_needleCount = 0;
std::atomic<int> g_hits {0};

void inspect(const void* block, size_t size)
{
    if (!g_watching.load(std::memory_order_acquire) || block == nullptr) {
        return;
    }
    for (int i = 0; i < g_needleCount; ++i) {
        if (size >= g_needleSizes[i] && memmem(block, size, g_needles[i], g_needleSizes[i]) != nullptr) {
            g_hits.fetch_add(1);
            if (getenv("WIPE_TRACE") != nullptr) {
                // Where the copy was freed, for whoever hunts it down (no allocation here).
                void* frames[40];
                backtrace_symbols_fd(frames, backtrace(frames, 40), 2);
                (void)!write(2, "----\n", 5);
            }
            return;
        }
    }
}

// Counts the freed blocks that still hold any of the secrets while it lives.
class FreedMemoryWatch {
public:
    explicit FreedMemoryWatch(const QList<QByteArray>& secrets) : m_secrets(secrets)
    {
        g_needleCount = 0;
        for (const QByteArray& s : m_secrets) {
            g_needles[g_needleCount] = s.constData();
            g_needleSizes[g_needleCount] = size_t(s.size());
            ++g_needleCount;
        }
        g_hits = 0;
        g_watching.store(true, std::memory_order_release);
    }
    ~FreedMemoryWatch() { stop(); }
    int stop()
    {
        g_watching.store(false, std::memory_order_release);
        return g_hits.load();
    }

private:
    QList<QByteArray> m_secrets; // kept alive (and never freed) while watched
};

QByteArray utf16(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
namespace {
void onMalloc(const volatile void*, size_t) {}
void onFree(const volatile void* p)
{
    if (p != nullptr) {
        inspect(const_cast<const void*>(p), malloc_usable_size(const_cast<void*>(p)));
    }
}
const bool kHooked = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
} // namespace
#else
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);

void free(void* p)
{
    if (p != nullptr) {
        inspect(p, malloc_usable_size(p));
    }
    __libc_free(p);
}
void* malloc(size_t n) { return __libc_malloc(n); }
void* calloc(size_t n, size_t m) { return __libc_calloc(n, m); }
// Growing moves the block through free() above, so the old one is searched too.
void* realloc(void* p, size_t n)
{
    if (p == nullptr) {
        return __libc_malloc(n);
    }
    if (n == 0) {
        free(p);
        return nullptr;
    }
    void* q = __libc_malloc(n);
    if (q != nullptr) {
        const size_t old = malloc_usable_size(p);
        std::memcpy(q, p, old < n ? old : n);
        free(p);
    }
    return q;
}
void* memalign(size_t a, size_t n) { return __libc_memalign(a, n); }
void* aligned_alloc(size_t a, size_t n) { return __libc_memalign(a, n); }
int posix_memalign(void** out, size_t a, size_t n)
{
    *out = __libc_memalign(a, n);
    return *out != nullptr ? 0 : ENOMEM;
}
}
namespace {
const bool kHooked = true;
} // namespace
#endif

TEST(FreedMemory, TheWatchSeesAnUnwipedCopy)
{
    ASSERT_TRUE(kHooked);
    const QByteArray secret = "watch-check-4f1c9a2e7b";
    FreedMemoryWatch watch({secret});
    {
        std::string copy(secret.constData(), size_t(secret.size()));
        QByteArray other = secret + "x";
    }
    EXPECT_GE(watch.stop(), 2);
}

TEST(FreedMemory, TheSecureStorageLeavesNoPlainCopies)
{
    TempHome home;
    const QString secret = QStringLiteral("storage-secret-93b1e07d5c2a48f6-\u00e9\u00e8-long-enough-for-the-heap");
    const QString other = QStringLiteral("another-stored-secret-0c77f21ab9d34e55");
    AtelionSecureStorage storage(false);
    runTask(storage.write(QStringLiteral("other"), other));
    {
        FreedMemoryWatch watch({secret.toUtf8(), utf16(secret), other.toUtf8(), utf16(other)});
        runTask(storage.write(QStringLiteral("k"), secret));
        EXPECT_EQ(watch.stop(), 0) << "write";
    }
    std::optional<QString> read;
    {
        FreedMemoryWatch watch({secret.toUtf8(), utf16(secret), other.toUtf8(), utf16(other)});
        read = runTask(storage.read(QStringLiteral("k")));
        EXPECT_TRUE(runTask(storage.containsKey(QStringLiteral("other"))));
        EXPECT_EQ(watch.stop(), 0) << "read";
    }
    EXPECT_EQ(read, secret);
}

TEST(FreedMemory, DecryptionLeavesNoPlainTextNorKeyBehind)
{
    ASSERT_NE(CryptoUtils::getDynamicLibrary(), nullptr);
    const QByteArray key = runTask(CryptoUtils::generateKey(32));
    const QString keyText = QString::fromLatin1(key.toBase64());
    const QString plain = QStringLiteral("decrypted-secret-5d2c81fa09e64b7e-long-enough");
    const std::optional<QString> cipher = runTask(CryptoUtils::encryptData(plain, keyText));
    ASSERT_TRUE(cipher.has_value());
    std::optional<QString> decrypted;
    {
        FreedMemoryWatch watch({plain.toUtf8(), key});
        decrypted = runTask(CryptoUtils::decryptData(*cipher, keyText));
        EXPECT_EQ(watch.stop(), 0);
    }
    EXPECT_EQ(decrypted, plain);
    {
        FreedMemoryWatch watch({plain.toUtf8(), key});
        const std::optional<QString> value = runTask(CryptoUtils::decryptOfflineSensitive(
            QStringLiteral("{\"Type\":1,\"Data\":\"%1\"}").arg(*cipher),
            Json{{"metadata", {{"passwordKey", keyText.toStdString()}}}}));
        EXPECT_EQ(watch.stop(), 0);
        EXPECT_EQ(value, plain);
    }
}
