#pragma once

#include <QLibrary>

#include <cstddef>
#include <cstdint>

// The C types of the native key library as the module sees them: every object
// is an opaque pointer.
struct SarvixResultBox {
    void* value; // the value object, or the library's error object on failure
    uint8_t isOk;
};
static_assert(sizeof(SarvixResultBox) == 16);

struct SarvixWriteableRecord {
    void* context;
    uint8_t* buffer;
    size_t length;
    size_t capacity;
    void (*flush)(SarvixWriteableRecord*);
    uint8_t (*grow)(SarvixWriteableRecord*, size_t);
};
static_assert(sizeof(SarvixWriteableRecord) == 48);

// The 38 exports of the key library, resolved once when it is opened.
struct SarvixLibrary {
    using Box = SarvixResultBox*;
    using Text = const uint8_t*;
    using Obj = void*;
    using W = SarvixWriteableRecord*;

    Box (*generateEd25519)(Text, size_t, Text, size_t) = nullptr;
    Box (*generateEc)(int32_t, Text, size_t, Text, size_t) = nullptr;
    Box (*generateRsa)(size_t, Text, size_t, Text, size_t) = nullptr;
    Box (*sshPrivateKeyFromPem)(Obj, Text, size_t) = nullptr;
    Obj (*privateToPublic)(Obj) = nullptr;
    Box (*privateToPem)(Obj) = nullptr;
    Obj (*sshPrivateKeyInnerKey)(Obj) = nullptr;
    Box (*privateKeyGetComment)(Obj, W) = nullptr;
    void (*destroyPrivateKey)(Obj) = nullptr;
    Box (*publicKeyToRepr)(Obj, W) = nullptr;
    void (*publicKeyDestroy)(Obj) = nullptr;
    Box (*pemParse)(Text, size_t) = nullptr;
    Box (*pemToRepr)(Obj, W) = nullptr;
    void (*pemDestroy)(Obj) = nullptr;
    Box (*privateKeyFromPemStr)(Text, size_t) = nullptr;
    Box (*privateKeyToPem)(Obj) = nullptr;
    void (*privateKeyDestroy)(Obj) = nullptr;
    Box (*puttyGenerateEd25519)(Text, size_t) = nullptr;
    Box (*puttyGenerateEc)(int32_t, Text, size_t) = nullptr;
    Box (*puttyGenerateRsa)(size_t, Text, size_t) = nullptr;
    Box (*puttyParse)(Text, size_t) = nullptr;
    uint8_t (*puttyIsEncrypted)(Obj) = nullptr;
    Box (*puttyDecrypt)(Obj, Text, size_t) = nullptr;
    Box (*puttyEncrypt)(Obj, Text, size_t, Obj) = nullptr;
    Box (*puttyToRepr)(Obj, W) = nullptr;
    Box (*puttyGetComment)(Obj, W) = nullptr;
    Box (*puttyExtractPuttyPublicKey)(Obj) = nullptr;
    void (*puttyDestroy)(Obj) = nullptr;
    Box (*puttyPublicKeyToRepr)(Obj, W) = nullptr;
    void (*puttyPublicKeyDestroy)(Obj) = nullptr;
    Obj (*puttyEncryptionConfigDefault)() = nullptr;
    void (*puttyEncryptionConfigDestroy)(Obj) = nullptr;
    void (*destroyResultVoid)(Box) = nullptr;
    void (*destroyResultSshPrivateKey)(Box) = nullptr;
    void (*destroyResultPem)(Box) = nullptr;
    void (*destroyResultPrivateKey)(Box) = nullptr;
    void (*destroyResultPuttyPpk)(Box) = nullptr;
    void (*destroyResultPuttyPublicKey)(Box) = nullptr;

    // Resolves every export; false (and nothing kept) when one is missing,
    // with the loader's message in `error`.
    bool resolve(QLibrary& library, QString& error);
};
