#include "crypto/SarvixLibrary.h"

namespace {

template <typename Fn>
bool take(QLibrary& library, const char* name, Fn& out, QString& error)
{
    out = reinterpret_cast<Fn>(library.resolve(name));
    if (!out) {
        error = library.errorString();
    }
    return out != nullptr;
}

} // namespace

bool SarvixLibrary::resolve(QLibrary& library, QString& error)
{
    SarvixLibrary r;
    const bool ok = take(library, "SshPrivateKey_generate_ed25519", r.generateEd25519, error)
        && take(library, "SshPrivateKey_generate_ec", r.generateEc, error)
        && take(library, "SshPrivateKey_generate_rsa", r.generateRsa, error)
        && take(library, "SshPrivateKey_from_pem", r.sshPrivateKeyFromPem, error)
        && take(library, "SshPrivateKey_to_public_key", r.privateToPublic, error)
        && take(library, "SshPrivateKey_to_pem", r.privateToPem, error)
        && take(library, "SshPrivateKey_inner_key", r.sshPrivateKeyInnerKey, error)
        && take(library, "SshPrivateKey_get_comment", r.privateKeyGetComment, error)
        && take(library, "SshPrivateKey_destroy", r.destroyPrivateKey, error)
        && take(library, "SshPublicKey_to_repr", r.publicKeyToRepr, error)
        && take(library, "SshPublicKey_destroy", r.publicKeyDestroy, error)
        && take(library, "Pem_parse", r.pemParse, error) && take(library, "Pem_to_repr", r.pemToRepr, error)
        && take(library, "Pem_destroy", r.pemDestroy, error)
        && take(library, "PrivateKey_from_pem_str", r.privateKeyFromPemStr, error)
        && take(library, "PrivateKey_to_pem", r.privateKeyToPem, error)
        && take(library, "PrivateKey_destroy", r.privateKeyDestroy, error)
        && take(library, "PuttyPpk_generate_ed25519", r.puttyGenerateEd25519, error)
        && take(library, "PuttyPpk_generate_ec", r.puttyGenerateEc, error)
        && take(library, "PuttyPpk_generate_rsa", r.puttyGenerateRsa, error)
        && take(library, "PuttyPpk_parse", r.puttyParse, error)
        && take(library, "PuttyPpk_is_encrypted", r.puttyIsEncrypted, error)
        && take(library, "PuttyPpk_decrypt", r.puttyDecrypt, error)
        && take(library, "PuttyPpk_encrypt", r.puttyEncrypt, error)
        && take(library, "PuttyPpk_to_repr", r.puttyToRepr, error)
        && take(library, "PuttyPpk_get_comment", r.puttyGetComment, error)
        && take(library, "PuttyPpk_extract_putty_public_key", r.puttyExtractPuttyPublicKey, error)
        && take(library, "PuttyPpk_destroy", r.puttyDestroy, error)
        && take(library, "PuttyPublicKey_to_repr", r.puttyPublicKeyToRepr, error)
        && take(library, "PuttyPublicKey_destroy", r.puttyPublicKeyDestroy, error)
        && take(library, "PuttyPpkEncryptionConfig_default", r.puttyEncryptionConfigDefault, error)
        && take(library, "PuttyPpkEncryptionConfig_destroy", r.puttyEncryptionConfigDestroy, error)
        && take(library, "result_unit_box_SarvixError_destroy", r.destroyResultVoid, error)
        && take(library, "result_box_SshPrivateKey_box_SarvixError_destroy", r.destroyResultSshPrivateKey, error)
        && take(library, "result_box_Pem_box_SarvixError_destroy", r.destroyResultPem, error)
        && take(library, "result_box_PrivateKey_box_SarvixError_destroy", r.destroyResultPrivateKey, error)
        && take(library, "result_box_PuttyPpk_box_SarvixError_destroy", r.destroyResultPuttyPpk, error)
        && take(library, "result_box_PuttyPublicKey_box_SarvixError_destroy", r.destroyResultPuttyPublicKey, error);
    if (ok) {
        *this = r;
    }
    return ok;
}
