#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string_view>

// One parser of outside input, fed arbitrary bytes. A target file declares
//
//   QUENDUVAR_FUZZ_TARGET(record_reader) { ...use data, size...; return 0; }
//
// Built by scripts/fuzz (clang, libFuzzer) each target is its own fuzzer program; in
// the ordinary test build every target registers itself with the corpus replay test
// (tests_fuzz), which feeds it each file of tests/fuzz/corpus/<name>.
//
// A target ends the program (abort) when a property of the parser fails; crashes and
// sanitizer findings end it by themselves.

namespace fuzz {

using TargetFn = int (*)(const std::uint8_t* data, std::size_t size);

// Replay build: keeps the target for the replay test. Answers true.
bool registerTarget(const char* name, TargetFn fn);

// Aborts with `what` on stderr (never with the input: it may look like a secret).
[[noreturn]] void fail(const char* what);

// The deepest nesting of arrays and objects in a JSON text (brackets inside strings
// do not count, nor anything after a zero byte, where the JSON reader stops). Counts
// without recursion, so any input can be measured.
int textDepth(std::string_view text);

// Outside JSON nested deeper than the shared limit must be refused by every reader:
// fails when `text` is nested deeper than kMaxJsonDepth and `accepted` is set.
void checkDepthRefused(std::string_view text, bool accepted);

// A private temporary home (HOME, XDG folders and the ProgramData stand-in) for the
// whole run, created at the first call; answers its path.
const QString& fuzzHome();

inline QByteArray bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace fuzz

#ifdef QUENDUVAR_LIBFUZZER
#define QUENDUVAR_FUZZ_REGISTER_(name)                                                                    \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)                     \
    {                                                                                                       \
        return fuzzOne_##name(data, size);                                                                 \
    }
#else
#define QUENDUVAR_FUZZ_REGISTER_(name)                                                                    \
    [[maybe_unused]] static const bool registered_##name = ::fuzz::registerTarget(#name, &fuzzOne_##name);
#endif

#define QUENDUVAR_FUZZ_TARGET(name)                                                                        \
    static int fuzzOne_##name(const std::uint8_t* data, std::size_t size);                                 \
    QUENDUVAR_FUZZ_REGISTER_(name)                                                                          \
    static int fuzzOne_##name(const std::uint8_t* data, std::size_t size)
