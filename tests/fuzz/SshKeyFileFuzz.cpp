// The key files the key library reads: PEM armour, the openssh-key-v1 binary inside
// it and PuTTY private key files (versions 2 and 3). No passphrase is given, so an
// encrypted file stops before its key derivation, whose cost the file sets.
#include "FuzzTarget.h"

#include "PemBlock.h"
#include "PuttyKeyFile.h"
#include "SshKeyCodec.h"

#include <string_view>

namespace {

void decodeOpenSsh(const sarvix::Bytes& data)
{
    sarvix::PkeyPtr key;
    sarvix::Bytes comment;
    bool wasEncrypted = false;
    const sarvix::DecodeResult result = sarvix::decodeOpenSshKey(data, {}, key, comment, wasEncrypted);
    if ((result == sarvix::DecodeResult::ok) != (key != nullptr)) {
        fuzz::fail("openssh-key-v1: the result and the key disagree");
    }
    if (key && sarvix::publicBlob(key.get()).empty()) {
        fuzz::fail("openssh-key-v1: a key was read that has no public blob");
    }
}

} // namespace

QUENDUVAR_FUZZ_TARGET(ssh_key_file)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (const std::optional<sarvix::PemBlock> pem = sarvix::PemBlock::parse(text)) {
        const sarvix::Text written = pem->write();
        const std::optional<sarvix::PemBlock> again = sarvix::PemBlock::parse(std::string_view(written));
        if (!again || again->label != pem->label || again->data != pem->data) {
            fuzz::fail("PEM: a written block does not read back");
        }
        decodeOpenSsh(pem->data);
    }
    decodeOpenSsh(sarvix::Bytes(data, data + size));

    if (const std::optional<sarvix::PuttyKeyFile> ppk = sarvix::PuttyKeyFile::parse(text)) {
        (void)ppk->publicRepr();
        sarvix::Text written;
        if (ppk->write(written) && !sarvix::PuttyKeyFile::parse(std::string_view(written))) {
            fuzz::fail("PuTTY: a written file does not read back");
        }
    }
    return 0;
}
