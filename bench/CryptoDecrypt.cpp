// Symmetric decryption throughput for entry-sized records (2 KB), the path the
// bulk workers take for every cloud entry payload.
#include <benchmark/benchmark.h>

#include "crypto/CryptoUtils.h"

#include <QString>

namespace {

struct Record {
    QByteArray key;
    QString cipherBase64;
    QByteArray cipherBytes;
};

Record makeRecord(qsizetype size)
{
    Record r;
    r.key = QByteArray(32, '\x42');
    QByteArray plain(size, 'x');
    for (qsizetype i = 0; i < size; ++i) {
        plain[i] = char('a' + i % 26);
    }
    r.cipherBytes = *CryptoUtils::encryptDataSync(plain, r.key);
    r.cipherBase64 = QString::fromLatin1(r.cipherBytes.toBase64());
    return r;
}

// Base64 text in, UTF-8 text out: decryptDataDesktopSync as the workers call it.
void BM_DecryptDesktopSync(benchmark::State& state)
{
    const Record r = makeRecord(state.range(0));
    for (auto _ : state) {
        auto plain = CryptoUtils::decryptDataDesktopSync(r.cipherBase64, r.key);
        benchmark::DoNotOptimize(plain);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// Cipher bytes in, plain bytes out: the library call and its buffers alone.
void BM_DecryptBytes(benchmark::State& state)
{
    const Record r = makeRecord(state.range(0));
    for (auto _ : state) {
        auto plain = CryptoUtils::decryptDesktop(r.cipherBytes, r.key);
        benchmark::DoNotOptimize(plain);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_DecryptDesktopSync)->Arg(2048)->Arg(16 * 1024);
BENCHMARK(BM_DecryptBytes)->Arg(2048);
BENCHMARK(BM_DecryptDesktopSync)->Arg(2048)->Threads(4)->UseRealTime();

BENCHMARK_MAIN();
