/* A stand-in for the native key library whose results a test scripts, so that
 * the module's handling of null boxes, failure flags, null values and object
 * releases can be checked export by export. */
#include <pthread.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#define FAKE_EXPORT __attribute__((visibility("default")))

typedef struct Writeable {
    void* context;
    uint8_t* buf;
    size_t len;
    size_t cap;
    void (*flush)(struct Writeable*);
    uint8_t (*grow)(struct Writeable*, size_t);
} Writeable;

typedef struct Box {
    void* value;
    uint8_t ok;
} Box;

/* Object kinds, for the release counters. */
enum { K_SSH_PRIVATE, K_SSH_PUBLIC, K_PEM, K_PRIVATE, K_PPK, K_PPK_PUBLIC, K_CONFIG, K_COUNT };
typedef struct Object {
    int kind;
    int encrypted;
} Object;

/* Modes a test gives an export. */
enum { MODE_OK = 0, MODE_NULL_RESULT = 1, MODE_FAILED = 2, MODE_NULL_VALUE = 3 };

#define MAX_SCRIPT 16
static char s_names[MAX_SCRIPT][64];
static int s_modes[MAX_SCRIPT];
static int s_scripted = 0;
static int64_t s_destroyed[K_COUNT];
static int64_t s_created[K_COUNT];
static int64_t s_boxesDestroyed = 0;
static int64_t s_lastRsaBits = 0;
static uint64_t s_generateThread = 0;
static int64_t s_encryptCalls = 0;
static int64_t s_growCalls = 0;

FAKE_EXPORT void FakeSarvixReset(void)
{
    s_scripted = 0;
    memset(s_destroyed, 0, sizeof s_destroyed);
    memset(s_created, 0, sizeof s_created);
    s_boxesDestroyed = 0;
    s_lastRsaBits = 0;
    s_generateThread = 0;
    s_encryptCalls = 0;
    s_growCalls = 0;
}

FAKE_EXPORT void FakeSarvixScript(const char* name, int mode)
{
    if (s_scripted < MAX_SCRIPT) {
        strncpy(s_names[s_scripted], name, sizeof s_names[0] - 1);
        s_modes[s_scripted++] = mode;
    }
}

FAKE_EXPORT int64_t FakeSarvixDestroyed(int kind) { return s_destroyed[kind]; }
FAKE_EXPORT int64_t FakeSarvixCreated(int kind) { return s_created[kind]; }
FAKE_EXPORT int64_t FakeSarvixBoxesDestroyed(void) { return s_boxesDestroyed; }
FAKE_EXPORT int64_t FakeSarvixLastRsaBits(void) { return s_lastRsaBits; }
FAKE_EXPORT uint64_t FakeSarvixGenerateThread(void) { return s_generateThread; }
FAKE_EXPORT int64_t FakeSarvixEncryptCalls(void) { return s_encryptCalls; }
FAKE_EXPORT int64_t FakeSarvixGrowCalls(void) { return s_growCalls; }

static int modeOf(const char* name)
{
    for (int i = 0; i < s_scripted; ++i) {
        if (strcmp(s_names[i], name) == 0) {
            return s_modes[i];
        }
    }
    return MODE_OK;
}

static Object* make(int kind, int encrypted)
{
    Object* o = (Object*)calloc(1, sizeof(Object));
    o->kind = kind;
    o->encrypted = encrypted;
    ++s_created[kind];
    return o;
}

static void destroy(void* p, int kind)
{
    if (p) {
        ++s_destroyed[kind];
        free(p); /* a second release of one object is a double free under the sanitizer */
    }
}

/* A box per the script: the object is made (and given away) only on success. */
static Box* boxed(const char* name, int kind, int encrypted)
{
    const int mode = modeOf(name);
    if (mode == MODE_NULL_RESULT) {
        return NULL;
    }
    Box* b = (Box*)calloc(1, sizeof(Box));
    if (mode == MODE_FAILED) {
        b->value = malloc(8); /* the library's own error object */
        b->ok = 0;
        return b;
    }
    b->ok = 1;
    b->value = (mode == MODE_NULL_VALUE || kind < 0) ? NULL : make(kind, encrypted);
    return b;
}

static Box* text(const char* name, Writeable* w, const char* value)
{
    const int mode = modeOf(name);
    if (mode == MODE_OK) {
        const size_t n = strlen(value);
        if (w->len + n > w->cap) {
            ++s_growCalls;
            if (!w->grow(w, w->len + n)) {
                Box* b = (Box*)calloc(1, sizeof(Box));
                b->value = malloc(8);
                return b;
            }
        }
        memcpy(w->buf + w->len, value, n);
        w->len += n;
        w->flush(w);
    }
    return boxed(name, -1, 0);
}

static void destroyBox(Box* b)
{
    if (b) {
        ++s_boxesDestroyed;
        if (!b->ok) {
            free(b->value);
        }
        free(b);
    }
}

static const char kPublic[] = "ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAIGZha2UgcHVibGljIGtleSBieXRlcyBmb3IgdGVzdHM=";
static const char kRfc4716[] = "---- BEGIN SSH2 PUBLIC KEY ----\nComment: \"fake\"\n"
                               "AAAAC3NzaC1lZDI1NTE5AAAAIGZha2UgcHVibGljIGtleSBieXRlcyBmb3IgdGVzdHM=\n"
                               "---- END SSH2 PUBLIC KEY ----\n";
/* Longer than a writeable's first 256 bytes. */
static const char kPemText[] =
    "-----BEGIN OPENSSH PRIVATE KEY-----\n"
    "ZmFrZSBrZXkgbWF0ZXJpYWwgZmFrZSBrZXkgbWF0ZXJpYWwgZmFrZSBrZXkgbWF0ZXJpYWwgZmFr\n"
    "ZSBrZXkgbWF0ZXJpYWwgZmFrZSBrZXkgbWF0ZXJpYWwgZmFrZSBrZXkgbWF0ZXJpYWwgZmFrZSBr\n"
    "ZXkgbWF0ZXJpYWwgZmFrZSBrZXkgbWF0ZXJpYWwgZmFrZSBrZXkgbWF0ZXJpYWwgZmFrZSBrZXkg\n"
    "bWF0ZXJpYWwgZmFrZSBrZXkgbWF0ZXJpYWw=\n"
    "-----END OPENSSH PRIVATE KEY-----\n";

FAKE_EXPORT Box* SshPrivateKey_generate_ed25519(const uint8_t* p, size_t pn, const uint8_t* c, size_t cn)
{
    s_generateThread = (uint64_t)pthread_self();
    return boxed("SshPrivateKey_generate_ed25519", K_SSH_PRIVATE, pn > 0);
}
FAKE_EXPORT Box* SshPrivateKey_generate_ec(int32_t curve, const uint8_t* p, size_t pn, const uint8_t* c, size_t cn)
{
    s_generateThread = (uint64_t)pthread_self();
    return boxed("SshPrivateKey_generate_ec", K_SSH_PRIVATE, pn > 0);
}
FAKE_EXPORT Box* SshPrivateKey_generate_rsa(size_t bits, const uint8_t* p, size_t pn, const uint8_t* c, size_t cn)
{
    s_generateThread = (uint64_t)pthread_self();
    s_lastRsaBits = (int64_t)bits;
    return boxed("SshPrivateKey_generate_rsa", K_SSH_PRIVATE, pn > 0);
}
FAKE_EXPORT Box* SshPrivateKey_from_pem(Object* pem, const uint8_t* p, size_t pn)
{
    if (pem->encrypted && pn == 0) {
        Box* b = (Box*)calloc(1, sizeof(Box));
        b->value = malloc(8);
        return b;
    }
    return boxed("SshPrivateKey_from_pem", K_SSH_PRIVATE, 0);
}
FAKE_EXPORT Object* SshPrivateKey_to_public_key(Object* k)
{
    return modeOf("SshPrivateKey_to_public_key") == MODE_NULL_RESULT ? NULL : make(K_SSH_PUBLIC, 0);
}
FAKE_EXPORT Box* SshPrivateKey_to_pem(Object* k) { return boxed("SshPrivateKey_to_pem", K_PEM, 0); }
FAKE_EXPORT Object* SshPrivateKey_inner_key(Object* k)
{
    return modeOf("SshPrivateKey_inner_key") == MODE_NULL_RESULT ? NULL : make(K_PRIVATE, 0);
}
FAKE_EXPORT Box* SshPrivateKey_get_comment(Object* k, Writeable* w)
{
    return text("SshPrivateKey_get_comment", w, " fake comment ");
}
FAKE_EXPORT void SshPrivateKey_destroy(Object* k) { destroy(k, K_SSH_PRIVATE); }
FAKE_EXPORT Box* SshPublicKey_to_repr(Object* k, Writeable* w) { return text("SshPublicKey_to_repr", w, kPublic); }
FAKE_EXPORT void SshPublicKey_destroy(Object* k) { destroy(k, K_SSH_PUBLIC); }
FAKE_EXPORT Box* Pem_parse(const uint8_t* t, size_t n)
{
    const char* s = (const char*)t;
    int encrypted = 0;
    int found = 0;
    for (size_t i = 0; i + 9 <= n; ++i) {
        if (memcmp(s + i, "ENCRYPTED", 9) == 0) {
            encrypted = 1;
        }
        if (i + 10 <= n && memcmp(s + i, "-----BEGIN", 10) == 0) {
            found = 1;
        }
    }
    if (!found && modeOf("Pem_parse") == MODE_OK) {
        Box* b = (Box*)calloc(1, sizeof(Box));
        b->value = malloc(8);
        return b;
    }
    return boxed("Pem_parse", K_PEM, encrypted);
}
FAKE_EXPORT Box* Pem_to_repr(Object* p, Writeable* w) { return text("Pem_to_repr", w, kPemText); }
FAKE_EXPORT void Pem_destroy(Object* p) { destroy(p, K_PEM); }
FAKE_EXPORT Box* PrivateKey_from_pem_str(const uint8_t* t, size_t n)
{
    return boxed("PrivateKey_from_pem_str", K_PRIVATE, 0);
}
FAKE_EXPORT Box* PrivateKey_to_pem(Object* k) { return boxed("PrivateKey_to_pem", K_PEM, 0); }
FAKE_EXPORT void PrivateKey_destroy(Object* k) { destroy(k, K_PRIVATE); }
FAKE_EXPORT Box* PuttyPpk_generate_ed25519(const uint8_t* c, size_t cn)
{
    s_generateThread = (uint64_t)pthread_self();
    return boxed("PuttyPpk_generate_ed25519", K_PPK, 0);
}
FAKE_EXPORT Box* PuttyPpk_generate_ec(int32_t curve, const uint8_t* c, size_t cn)
{
    s_generateThread = (uint64_t)pthread_self();
    return boxed("PuttyPpk_generate_ec", K_PPK, 0);
}
FAKE_EXPORT Box* PuttyPpk_generate_rsa(size_t bits, const uint8_t* c, size_t cn)
{
    s_generateThread = (uint64_t)pthread_self();
    s_lastRsaBits = (int64_t)bits;
    return boxed("PuttyPpk_generate_rsa", K_PPK, 0);
}
FAKE_EXPORT Box* PuttyPpk_parse(const uint8_t* t, size_t n)
{
    const char* s = (const char*)t;
    int encrypted = 0;
    for (size_t i = 0; i + 10 <= n; ++i) {
        if (memcmp(s + i, "aes256-cbc", 10) == 0) {
            encrypted = 1;
        }
    }
    return boxed("PuttyPpk_parse", K_PPK, encrypted);
}
FAKE_EXPORT uint8_t PuttyPpk_is_encrypted(Object* p) { return (uint8_t)p->encrypted; }
FAKE_EXPORT Box* PuttyPpk_decrypt(Object* p, const uint8_t* pass, size_t pn)
{
    return boxed("PuttyPpk_decrypt", K_PPK, 0);
}
FAKE_EXPORT Box* PuttyPpk_encrypt(Object* p, const uint8_t* pass, size_t pn, Object* config)
{
    ++s_encryptCalls;
    return boxed("PuttyPpk_encrypt", K_PPK, 1);
}
FAKE_EXPORT Box* PuttyPpk_to_repr(Object* p, Writeable* w)
{
    return text("PuttyPpk_to_repr", w, "PuTTY-User-Key-File-3: ssh-ed25519\n");
}
FAKE_EXPORT Box* PuttyPpk_get_comment(Object* p, Writeable* w) { return text("PuttyPpk_get_comment", w, "fake"); }
FAKE_EXPORT Box* PuttyPpk_extract_putty_public_key(Object* p)
{
    return boxed("PuttyPpk_extract_putty_public_key", K_PPK_PUBLIC, 0);
}
FAKE_EXPORT void PuttyPpk_destroy(Object* p) { destroy(p, K_PPK); }
FAKE_EXPORT Box* PuttyPublicKey_to_repr(Object* k, Writeable* w) { return text("PuttyPublicKey_to_repr", w, kRfc4716); }
FAKE_EXPORT void PuttyPublicKey_destroy(Object* k) { destroy(k, K_PPK_PUBLIC); }
FAKE_EXPORT Object* PuttyPpkEncryptionConfig_default(void)
{
    return modeOf("PuttyPpkEncryptionConfig_default") == MODE_NULL_RESULT ? NULL : make(K_CONFIG, 0);
}
FAKE_EXPORT void PuttyPpkEncryptionConfig_destroy(Object* c) { destroy(c, K_CONFIG); }
FAKE_EXPORT void result_unit_box_SarvixError_destroy(Box* b) { destroyBox(b); }
FAKE_EXPORT void result_box_SshPrivateKey_box_SarvixError_destroy(Box* b) { destroyBox(b); }
FAKE_EXPORT void result_box_Pem_box_SarvixError_destroy(Box* b) { destroyBox(b); }
FAKE_EXPORT void result_box_PrivateKey_box_SarvixError_destroy(Box* b) { destroyBox(b); }
FAKE_EXPORT void result_box_PuttyPpk_box_SarvixError_destroy(Box* b) { destroyBox(b); }
FAKE_EXPORT void result_box_PuttyPublicKey_box_SarvixError_destroy(Box* b) { destroyBox(b); }
