#pragma once

#include <QLibrary>

#include <cstdint>

// The exports of the native crypto library, resolved once when it is opened.
struct CryptoLibrary {
    using GenerateKeyFn = int64_t (*)(uint8_t*, uint64_t);
    using EncryptSizeFn = int64_t (*)(uint32_t, uint32_t);
    using EncryptFn = int64_t (*)(const uint8_t*, uint64_t, const uint8_t*, uint64_t, const uint8_t*,
                                  uint64_t, uint8_t*, uint64_t, uint16_t);
    using DecryptFn = int64_t (*)(const uint8_t*, uint64_t, const uint8_t*, uint64_t, const uint8_t*,
                                  uint64_t, uint8_t*, uint64_t);
    using EncryptAsymmetricSizeFn = int64_t (*)(uint64_t, uint16_t);
    using GenerateKeyPairSizeFn = int8_t (*)();
    using GenerateKeyPairFn = int64_t (*)(uint8_t*, uint64_t, uint8_t*, uint64_t);
    using DeriveKeyPbkdf2Fn = int64_t (*)(const uint8_t*, uint64_t, const uint8_t*, uint64_t, uint32_t,
                                          uint8_t*, uint64_t);
    using DeriveKeyArgon2Fn = int64_t (*)(const uint8_t*, uint64_t, const uint8_t*, uint64_t, uint8_t*,
                                          uint64_t);
    using ParametersSizeFn = int64_t (*)();
    using ParametersFn = int64_t (*)(uint8_t*, uint32_t);

    GenerateKeyFn generateKey = nullptr;
    EncryptSizeFn encryptSize = nullptr;
    EncryptFn encrypt = nullptr;
    DecryptFn decrypt = nullptr;
    EncryptAsymmetricSizeFn encryptAsymmetricSize = nullptr;
    EncryptFn encryptAsymmetric = nullptr;
    DecryptFn decryptAsymmetric = nullptr;
    GenerateKeyPairSizeFn generateKeyPairSize = nullptr;
    GenerateKeyPairFn generateKeyPair = nullptr;
    DeriveKeyPbkdf2Fn deriveKeyPbkdf2 = nullptr;
    DeriveKeyArgon2Fn deriveKeyArgon2 = nullptr;
    ParametersSizeFn getDefaultArgon2ParametersSize = nullptr;
    ParametersFn getDefaultArgon2Parameters = nullptr;

    // Resolves every export; false (and nothing kept) when one is missing.
    bool resolve(QLibrary& library);
};
