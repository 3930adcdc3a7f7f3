#include "crypto/CryptoLibrary.h"

namespace {

template <typename Fn>
bool take(QLibrary& library, const char* name, Fn& out)
{
    out = reinterpret_cast<Fn>(library.resolve(name));
    return out != nullptr;
}

} // namespace

bool CryptoLibrary::resolve(QLibrary& library)
{
    CryptoLibrary r;
    const bool ok = take(library, "GenerateKey", r.generateKey)
        && take(library, "EncryptSize", r.encryptSize) && take(library, "Encrypt", r.encrypt)
        && take(library, "Decrypt", r.decrypt)
        && take(library, "EncryptAsymmetricSize", r.encryptAsymmetricSize)
        && take(library, "EncryptAsymmetric", r.encryptAsymmetric)
        && take(library, "DecryptAsymmetric", r.decryptAsymmetric)
        && take(library, "GenerateKeyPairSize", r.generateKeyPairSize)
        && take(library, "GenerateKeyPair", r.generateKeyPair)
        && take(library, "DeriveKeyPbkdf2", r.deriveKeyPbkdf2)
        && take(library, "DeriveKeyArgon2", r.deriveKeyArgon2)
        && take(library, "GetDefaultArgon2ParametersSize", r.getDefaultArgon2ParametersSize)
        && take(library, "GetDefaultArgon2Parameters", r.getDefaultArgon2Parameters);
    if (ok) {
        *this = r;
    }
    return ok;
}
